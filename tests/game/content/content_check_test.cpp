#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "ContentCheck.h"
#include "app/GameTypes.h"
#include "engine/testing/Driver.h"
#include "game/data/DataFixture.h"

namespace {

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Content with one fault of each kind the checker looks for, beside flavour sheets that are
// one sprite short and misnamed, a silent clip and one that is not a sound.
class ContentCheck : public data_test::DataTest {
protected:
    void SetUp() override {
        RegisterGameTypes();
        std::filesystem::copy(engine::testing::FixturesFolder() / "content", dir.path(),
                              std::filesystem::copy_options::recursive);
        WriteSheet(Resources_Path::iceCreamObject_Imgs, 35, "Obj_ice_");
        WriteSheet(Resources_Path::menuIceCreamObject_Imgs, 12, "Obj_menu_ice_");
        const auto menuAtlas =
            dir.path() / "Resources" / (Resources_Path::menuIceCreamObject_Imgs + ".atlas.json");
        nlohmann::json atlas = engine::LenientJson::ParseFile(menuAtlas);
        atlas["sprites"][3]["name"] = "oops";
        render_test::WriteText(menuAtlas, atlas.dump());
        WriteSilentWav(dir.path() / "audio" / "hush.wav");
        render_test::WriteText(dir.path() / "audio" / "garbled.wav", "not a sound");
    }

    // A second of 16-bit mono zeros.
    static void WriteSilentWav(const std::filesystem::path& file) {
        const std::uint32_t rate = 44100, bytes = rate * 2;
        auto u32 = [](std::ostream& o, std::uint32_t v) {
            o.write(reinterpret_cast<char*>(&v), 4);
        };
        auto u16 = [](std::ostream& o, std::uint16_t v) {
            o.write(reinterpret_cast<char*>(&v), 2);
        };
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << "RIFF";
        u32(out, 36 + bytes);
        out << "WAVEfmt ";
        u32(out, 16);
        u16(out, 1);
        u16(out, 1);
        u32(out, rate);
        u32(out, rate * 2);
        u16(out, 2);
        u16(out, 16);
        out << "data";
        u32(out, bytes);
        out << std::string(bytes, '\0');
    }
};

TEST_F(ContentCheck, NamesEachFaultWithItsFileAndObject) {
    const std::string scene = (dir.path() / "scenes" / "Faults.scene.json").string();
    EXPECT_THAT(
        CheckContent({dir.path(), dir.path() / "built"}),
        UnorderedElementsAre(
            scene + ": object 'Bell': plays \"ding\", which the sound manager does not hold",
            scene + ": object 'Eyes': animation 'Blink' calls 'Blink', which no component here has",
            scene + ": object 'Canvas/Go': onClick calls 'Open', which Camera does not have",
            AllOf(HasSubstr("Unloadable.scene.json"), HasSubstr("Nowhere/ghost")),
            AllOf(HasSubstr("Obj_ice.atlas.json"), HasSubstr("35 sprites, the game needs 36")),
            AllOf(HasSubstr("Obj_menu_ice.atlas.json"),
                  HasSubstr("sprite 3 is 'oops', expected 'Obj_menu_ice_3'")),
            AllOf(HasSubstr("hush.wav"), HasSubstr("silent")), HasSubstr("garbled.wav")));
}

}  // namespace
