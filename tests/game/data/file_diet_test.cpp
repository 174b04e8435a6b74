/*
 * Breaks one flavour's source file in three ways and checks that DataManager::FileDiet, run on a
 * copied resource tree, throws an error naming both the source and the problem. After a failed run
 * the integrated file must still hold its old text. The source is restored between cases, so one
 * breakage can't leak into the next, and a last run on the mended tree must reproduce the
 * committed integrated file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "data/DataManager.h"
#include "game/data/DataFixture.h"
#include "support/TempDir.h"

namespace data_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A copy of the committed sources with an integrated file that must survive a failed rebuild.
class FileDiet : public ::testing::Test {
protected:
    FileDiet() {
        fs::create_directories(dir.path() / "Resources");
        fs::copy(kAssets / "Resources" / "DataTable", dir.path() / "Resources" / "DataTable",
                 fs::copy_options::recursive);
        // This text is no real build result, so a rebuild that touches the file before failing
        // shows up in the comparison.
        render_test::WriteText(IntegratedFile(dir.path()), kBefore);
    }
    fs::path Source(const std::string& path) const {
        return dir.path() / TextAsset::RelativeFile(path);
    }

    static constexpr const char* kBefore = "{the file as it was}";
    TempDir dir;
};

TEST_F(FileDiet, ABrokenSourceFailsNamingItAndKeepsTheFile) {
    const struct {
        const char* name;
        std::function<void(const fs::path& mint)> breakIt;
        const char* problem;
    } cases[] = {
        {"missing", [](const fs::path& mint) { fs::remove(mint); },
         "missing: the source of Mint_IceCreamData"},
        {"not JSON", [](const fs::path& mint) { render_test::WriteText(mint, "{index:2,"); },
         "Mint.json:1:"},
        {"not a record", [](const fs::path& mint) { render_test::WriteText(mint, "[2]"); },
         "not a record object"},
    };
    const fs::path mint = Source("DataTable/IceCream_DT/Mint_IceCreamData/Mint");
    // Read before the first case, which deletes the file.
    const std::string original = ReadTextFile(mint);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakIt(mint);
        try {
            DataManager::FileDiet(dir.path());
            // ADD_FAILURE records and carries on, so the source is still restored for the next
            // case.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr("Mint_IceCreamData/Mint.json"));
            EXPECT_THAT(e.what(), HasSubstr(c.problem));
        }
        EXPECT_EQ(ReadTextFile(IntegratedFile(dir.path())), kBefore);
        render_test::WriteText(mint, original);
    }
    DataManager::FileDiet(dir.path());
    EXPECT_EQ(ReadTextFile(IntegratedFile(dir.path())), ReadTextFile(IntegratedFile(kAssets)))
        << "mended, it builds the committed file";
}

}  // namespace
}  // namespace data_test
