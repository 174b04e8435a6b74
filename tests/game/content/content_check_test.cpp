/*
 * Runs the content checker over a temporary asset folder that is broken on purpose and compares
 * the strings it returns, one for each problem. The fixture fills the folder with stored content
 * and then damages a few files, so each test starts from the same set of faults. The first test
 * accounts for the full list of problems, while the second adds a scene and a stage record that
 * disagree and looks at what is said about that pair.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentCheck.h"
#include "app/GameTypes.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/testing/Driver.h"
#include "game/data/DataFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Content with one fault of each kind the checker looks for, beside flavour sheets that are
// one sprite short and misnamed, a silent clip and one that is not a sound, and a scene whose
// managers register after its scene manager.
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
        // The sheet keeps its full 12 sprites, so the complaint about it comes from the name at
        // position 3 and not from the count.
        atlas["sprites"][3]["name"] = "oops";
        render_test::WriteText(menuAtlas, atlas.dump());
        audio_test::WriteToneWav(dir.path() / "audio" / "hush.wav", 1, 0);  // 0 Hz: silence
        render_test::WriteText(dir.path() / "audio" / "garbled.wav", "not a sound");
    }
};

TEST_F(ContentCheck, NamesEachFaultWithItsFileAndObject) {
    const std::string scene = (dir.path() / "scenes" / "Faults.scene.json").string();
    const std::string late = (dir.path() / "scenes" / "LateManagers.scene.json").string();
    const auto registersLate = [&](const std::string& object, const std::string& type) {
        return late + ": object '" + object + "': " + type +
               " registers after the SceneInstanceManager of object 'Managers'; the scene "
               "manager must be the scene's last manager";
    };
    // Each problem must pair with exactly one of the 12 matchers, in whatever order the checker
    // reports them. A new fault in the fixture content therefore fails this test until it is
    // listed here.
    EXPECT_THAT(
        CheckContent(),
        UnorderedElementsAre(
            scene + ": object 'Bell': plays \"ding\", which the sound manager does not hold",
            scene + ": object 'Eyes': animation 'Blink' calls 'Blink', which no component here has",
            scene + ": object 'Canvas/Go': onClick calls 'Open', which Camera does not have",
            AllOf(HasSubstr("Unloadable.scene.json"), HasSubstr("Nowhere/ghost")),
            AllOf(HasSubstr("Obj_ice.atlas.json"), HasSubstr("35 sprites, the game needs 36")),
            AllOf(HasSubstr("Obj_menu_ice.atlas.json"),
                  HasSubstr("sprite 3 is 'oops', expected 'Obj_menu_ice_3'")),
            AllOf(HasSubstr("hush.wav"), HasSubstr("silent")), HasSubstr("garbled.wav"),
            registersLate("Managers", "ObjectManager"),
            registersLate("Managers/Input", "InputManager"),
            registersLate("Game", "TaviGameInstance"), registersLate("Dormant", "DataManager")));
}

TEST_F(ContentCheck, NamesAStageWhoseLineUpReachesPastItsCustomerTemplates) {
    // Gives the path "Prefabs/Guest" a template to resolve to. The manager lists it twice, which
    // counts as two templates, so the customer numbers in range are 0 and 1.
    render_test::WriteText(dir.path() / "Resources" / "Prefabs" / "Guest.prefab.json",
                           R"({"name": "Guest"})");
    const auto scene = dir.path() / "scenes" / "Parlour.scene.json";
    render_test::WriteText(scene, R"({"objects": [{"name": "Managers", "components": [
        {"type": "CustomerManager", "AllCustomerPrefabs": ["Prefabs/Guest", "Prefabs/Guest"]}]}]})");
    // The explicit std::string picks the text overload of WriteData, as a bare literal would
    // convert equally well to JSON. In the list 0, 1, 2, 1 only the third entry is out of range.
    WriteData(std::string(R"({Parlour_Data: {"index": 1, "sName": "Parlour",
        "sTypeName": "Stage1Data", "customerIndexList": [0, 1, 2, 1]}})"));

    // The fixture's own faults are still in the folder and are reported too, so only problems that
    // mention this stage are kept.
    std::vector<std::string> aboutParlour;
    for (const auto& problem : CheckContent())
        if (problem.find("Parlour") != std::string::npos) aboutParlour.push_back(problem);
    EXPECT_THAT(
        aboutParlour,
        ElementsAre(scene.string() + ": the stage record's customer number 2 is past the customer "
                                     "manager's 2 AllCustomerPrefabs"));
}

}  // namespace
