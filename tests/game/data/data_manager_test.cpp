/*
 * Exercises the data manager's loading of the integrated JSON file, its cutting of the two flavour
 * sheets and its choice of a stage's flavours. Most cases take the committed data, edit a copy in
 * memory and write it to the test's temporary folder. They then either add the manager to an
 * active object, which loads everything at once, or use a dormant one and call the load steps by
 * hand. By hand, RegistAllJson comes before RegistSprites, because the sheets are cut by the
 * flavours already filed. Errors reach the caller in the manual path, whereas registration turns
 * them into a quit request with a stored reason.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "data/DataManager.h"
#include "engine/render/Sprite.h"
#include "engine/services/Application.h"
#include "framework/TaviSingleton.h"
#include "game/data/DataFixture.h"

namespace data_test {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Lists names in the table's iteration order, which the callers compare as ascending key order.
std::vector<std::string> Names(const DataManager::IndexTable<IceCreamData>& table) {
    std::vector<std::string> names;
    for (const auto& [key, flavour] : table) names.push_back(flavour->sName);
    return names;
}

std::vector<std::string> SpriteNames(const DataManager::SpriteList& sprites) {
    std::vector<std::string> names;
    for (const auto& s : sprites) names.push_back(s->name());
    return names;
}

TEST_F(DataTest, RegistrationLoadsTheCommittedTablesAndCutsTheSheets) {
    WriteData(RealData());
    // Both sheets must exist before the component is added below, because adding it triggers the
    // load.
    WriteBothSheets();
    auto* go = engine::GameObject::Create("Data");
    auto* data = go->AddComponent<DataManager>();
    ASSERT_EQ(TaviSingleton::FindInstance<DataManager>(), data);

    // Flavours, containers and customers share this one table, keyed by name: 12, 3 and 4 records.
    EXPECT_EQ(data->objectDataDic().size(), 12u + 3u + 4u);
    EXPECT_EQ(data->sceneDataDic().size(), 5u);
    ASSERT_EQ(data->iceCreamDataDic().size(), 12u);
    EXPECT_THAT(Names(data->iceCreamDataDic()),
                ElementsAre("Straw", "Mango", "Mint", "Choco", "GreenTea", "Sherbet", "Vanilla",
                            "Cheese", "Cherry", "Jew", "Spicy", "Rainbow"));
    for (const char* name : {"Corn", "Cup", "Pint", "Customer01", "Customer04"})
        EXPECT_TRUE(data->objectDataDic().count(name)) << name;

    // The four special flavours, and only they, are rarer than every plain one.
    int rarestPlain = INT_MAX, commonestSpecial = 0;
    // Indices 8 to 11 are the special flavours. The loop keeps the largest special weight and the
    // smallest plain one, so the single comparison after it covers every pairing.
    for (const auto& [index, flavour] : data->iceCreamDataDic()) {
        EXPECT_EQ(flavour->isSpecial, index >= 8) << flavour->sName;
        EXPECT_GT(flavour->appearanceWeight, 0) << flavour->sName;
        if (flavour->isSpecial)
            commonestSpecial = std::max(commonestSpecial, flavour->appearanceWeight);
        else
            rarestPlain = std::min(rarestPlain, flavour->appearanceWeight);
    }
    EXPECT_LT(commonestSpecial, rarestPlain);

    // The fixture's sprite names hold no flavour, so this shows that the slices are taken by
    // index: 2 gives ice6 to ice8 and menu2.
    EXPECT_THAT(SpriteNames(data->spriteDic().at("Mint")), ElementsAre("ice6", "ice7", "ice8"));
    EXPECT_THAT(SpriteNames(data->menuSpriteDic().at("Mint")), ElementsAre("menu2"));
    EXPECT_THAT(SpriteNames(data->spriteDic().at("Rainbow")),
                ElementsAre("ice33", "ice34", "ice35"));
    // The stage table stays empty after loading, until a stage is selected.
    EXPECT_TRUE(data->stageIceCreamDataDic().empty());
}

// A registration that cannot load stops the game with the reason rather than playing on
// half a table.
TEST_F(DataTest, ARegistrationThatCannotLoadStopsTheGameNamingTheSheetAndFlavour) {
    WriteData(RealData());
    // No sheet was written. The JSON step succeeds first, so 12 flavours are filed, and the
    // missing object sheet then counts as having 0 sprites, which already fails Straw. The error
    // does not escape from AddComponent, and the manager can still be found.
    auto* data = engine::GameObject::Create("Data")->AddComponent<DataManager>();
    ASSERT_EQ(TaviSingleton::FindInstance<DataManager>(), data);
    EXPECT_EQ(data->iceCreamDataDic().size(), 12u);
    EXPECT_TRUE(data->spriteDic().empty());
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_THAT(engine::Application::failure(), HasSubstr("Obj_ice.atlas.json"));
    EXPECT_THAT(engine::Application::failure(),
                HasSubstr("'Straw' needs sprites 0 to 2, the sheet has 0"));
}

TEST_F(DataTest, ASheetTooShortStopsAtTheFirstFlavourThatLacksSprites) {
    WriteData(RealData());
    // Twenty sprites are numbered 0 to 19. Flavours 0 to 5 use up 0 to 17, and Vanilla, at index
    // 6, needs 18 to 20, one more than there is.
    WriteSheet(Resources_Path::iceCreamObject_Imgs, 20, "ice");
    WriteSheet(Resources_Path::menuIceCreamObject_Imgs, 12, "menu");
    DataManager& data = Dormant();
    data.RegistAllJson();
    try {
        data.RegistSprites();
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("'Vanilla' needs sprites 18 to 20, the sheet has 20"));
    }
    // The six flavours cut before the error stay filed. The menu sheet is long enough but is cut
    // after the object sheet, so nothing of it has been filed.
    EXPECT_EQ(data.spriteDic().size(), 6u);
    EXPECT_TRUE(data.menuSpriteDic().empty());
}

// One way for the JSON step to fail. The text is built by a function, so the committed file is
// read when the case runs and not when the table of cases is made.
struct LoadFailure {
    const char* name;
    std::function<std::string()> text;  // null: no file at all
    std::vector<std::string> message;   // parts of the error, besides the file name
    // Flavours are filed one by one and are not rolled back on an error, so this count shows how
    // far the load got.
    std::size_t flavoursFiled;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it, a failing case would be printed as raw bytes.
void PrintTo(const LoadFailure& c, std::ostream* os) { *os << c.name; }

class LoadFailures : public DataTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(LoadFailures, StopWithAnErrorNamingTheFileAndTheEntry) {
    const LoadFailure& c = GetParam();
    // With no text the integrated file is never written, which is the missing-file case.
    if (c.text) WriteData(c.text());
    DataManager& data = Dormant();
    try {
        data.RegistAllJson();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("DataTable/IntergratedData/IntergratedData.json"));
        for (const auto& part : c.message) EXPECT_THAT(e.what(), HasSubstr(part));
    }
    EXPECT_EQ(data.iceCreamDataDic().size(), c.flavoursFiled);
    // Holds for the stage cases as well: they all break Stage1Data, and a stage that fails its
    // checks is not filed.
    EXPECT_TRUE(data.sceneDataDic().empty());
}

// Works on a fresh copy of the committed data, so edits never carry over from one case to another.
json Edited(const std::function<void(json&)>& edit) {
    json data = RealData();
    edit(data);
    return data;
}

// The last number of each case follows from the load order, flavours by index and then the other
// records. A fault at Mint, index 2, leaves 2 flavours filed; one in a container or a stage leaves
// all 12, unless the case also takes a flavour away.
INSTANTIATE_TEST_SUITE_P(
    DataManager, LoadFailures,
    ::testing::Values(
        LoadFailure{"MissingFile", nullptr, {"no such file"}, 0},
        LoadFailure{
            "NotJson", [] { return std::string("{Straw_IceCreamData:{\"index\":0,"); }, {":1:"}, 0},
        LoadFailure{"NotAnObject",
                    [] { return std::string("[1,2]"); },
                    {"expected an object of records"},
                    0},
        LoadFailure{"MissingEntry",
                    [] { return Edited([](json& d) { d.erase("Mint_IceCreamData"); }).dump(); },
                    {"entry Mint_IceCreamData: missing"},
                    2},
        LoadFailure{"EntryNotARecord",
                    [] { return Edited([](json& d) { d["Cup_ContainerData"] = 3; }).dump(); },
                    {"entry Cup_ContainerData: expected a record object"},
                    12},
        LoadFailure{
            "DuplicateName",
            [] {
                // Straw is filed first, so the clash is reported against Mango, with 1 flavour in
                // the table.
                return Edited([](json& d) { d["Mango_IceCreamData"]["sName"] = "Straw"; }).dump();
            },
            {"entry Mango_IceCreamData: a record named 'Straw' is already filed"},
            1},
        LoadFailure{
            "DuplicateIndex",
            [] { return Edited([](json& d) { d["Choco_IceCreamData"]["index"] = 2; }).dump(); },
            {"entry Choco_IceCreamData: flavour index 2 is already filed by 'Mint'"},
            3},
        LoadFailure{"NegativeWeight",
                    [] {
                        return Edited(
                                   [](json& d) { d["Mint_IceCreamData"]["appearanceWeight"] = -5; })
                            .dump();
                    },
                    {"entry Mint_IceCreamData: appearanceWeight -5 is negative"},
                    2},
        LoadFailure{"StageNamesAnUnloadedFlavour",
                    [] {
                        return Edited([](json& d) {
                                   // Index 0 is loaded and passes, so the error is about 14 alone.
                                   d["Stage1Data"]["iceCreamIndexList"] = {0, 14, 1};
                               })
                            .dump();
                    },
                    {"entry Stage1Data: iceCreamIndexList names flavour index 14, which is "
                     "not loaded"},
                    12},
        LoadFailure{"StageNamesAFlavourOfAnotherClass",
                    [] {
                        return Edited([](json& d) {
                                   // A record whose sTypeName differs from its entry's class is
                                   // skipped without an error. That leaves 11 flavours, and the
                                   // stage's reference to index 9 then has no target.
                                   d["Jew_IceCreamData"]["sTypeName"] = "Spicy_IceCreamData";
                                   d["Stage1Data"]["iceCreamIndexList"] = {0, 9};
                               })
                            .dump();
                    },
                    {"entry Stage1Data: iceCreamIndexList names flavour index 9"},
                    11},
        LoadFailure{"StageWhoseFlavoursAllWeighNothing",
                    [] {
                        return Edited([](json& d) {
                                   // A single weight of 0 is accepted. The stage is refused
                                   // because the four flavours it lists add up to nothing that
                                   // could be drawn.
                                   for (const char* f : {"Straw", "Mango", "Mint", "Choco"})
                                       d[std::string(f) + "_IceCreamData"]["appearanceWeight"] = 0;
                                   d["Stage1Data"]["iceCreamIndexList"] = {3, 2, 1, 0};
                               })
                            .dump();
                    },
                    {"entry Stage1Data: no flavour of iceCreamIndexList has an appearanceWeight "
                     "above 0"},
                    12},
        LoadFailure{"StageWithoutFlavours",
                    [] {
                        return Edited([](json& d) {
                                   // An explicit array is needed, as empty braces would store
                                   // null. An empty list fails the same check as one whose weights
                                   // are all 0.
                                   d["Stage1Data"]["iceCreamIndexList"] = json::array();
                               })
                            .dump();
                    },
                    {"entry Stage1Data: no flavour of iceCreamIndexList"},
                    12},
        LoadFailure{"StageWithANegativeCustomer",
                    [] {
                        return Edited([](json& d) {
                                   d["Stage1Data"]["customerIndexList"] = {0, -1};
                               })
                            .dump();
                    },
                    {"entry Stage1Data: customerIndexList holds -1, which is no customer number"},
                    12},
        LoadFailure{
            "FieldOfTheWrongShape",
            [] { return Edited([](json& d) { d["Straw_IceCreamData"]["isSpecial"] = 1; }).dump(); },
            {"entry Straw_IceCreamData: field 'isSpecial'"},
            0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataTest, RecordsOfAnotherClassAreSkipped) {
    WriteData(Edited([](json& d) {
        // The stages are retyped along with Jew because a stage that still listed index 9 would
        // stop the load, as the failure cases above show.
        for (int n = 1; n <= 5; ++n)
            d["Stage" + std::to_string(n) + "Data"]["sTypeName"] = "SceneData";
        d["Jew_IceCreamData"]["sTypeName"] = "Spicy_IceCreamData";
    }));
    DataManager& data = Dormant();
    data.RegistAllJson();
    EXPECT_TRUE(data.sceneDataDic().empty());
    EXPECT_EQ(data.iceCreamDataDic().count(9), 0u);
    EXPECT_EQ(data.objectDataDic().count("Jew"), 0u);

    // With no stage record filed, selecting one is harmless and leaves the table empty.
    data.OnSetStageIceCream("Stage1");
    EXPECT_TRUE(data.stageIceCreamDataDic().empty());
}

// A change to the committed data, the stages to select one after another, and the flavours
// expected after the last of them.
struct StageSelection {
    const char* name;
    std::function<void(json&)> edit;
    std::vector<std::string> stages;  // selected in this order
    std::vector<std::string> flavours;
};
void PrintTo(const StageSelection& c, std::ostream* os) { *os << c.name; }

class StageSelections : public DataTest, public ::testing::WithParamInterface<StageSelection> {};

TEST_P(StageSelections, KeyTheStageFlavoursInListOrder) {
    const StageSelection& c = GetParam();
    WriteData(Edited(c.edit));
    DataManager& data = Dormant();
    data.RegistAllJson();
    for (const auto& stage : c.stages) data.OnSetStageIceCream(stage);
    EXPECT_THAT(Names(data.stageIceCreamDataDic()), ::testing::ElementsAreArray(c.flavours));
    int expectedKey = 0;
    // Keys are places in the stage's list, counted from 0 without gaps, and not flavour indices.
    // For the list 11, 0, key 0 is Rainbow and key 1 is Straw.
    for (const auto& [key, flavour] : data.stageIceCreamDataDic()) EXPECT_EQ(key, expectedKey++);
}

// Selecting a known stage replaces the previous table instead of adding to it: after Stage1 and
// then Stage3 there are still 8 flavours. An unknown name such as Stage9 leaves the table as it
// was.
INSTANTIATE_TEST_SUITE_P(
    DataManager, StageSelections,
    ::testing::Values(
        StageSelection{
            "Stage1",
            [](json&) {},
            {"Stage1"},
            {"Straw", "Mango", "Mint", "Choco", "GreenTea", "Sherbet", "Vanilla", "Cheese"}},
        StageSelection{"Stage3AfterStage1",
                       [](json&) {},
                       {"Stage1", "Stage3"},
                       {"Straw", "Mango", "Mint", "Choco", "Cherry", "Jew", "Vanilla", "Cheese"}},
        StageSelection{"UnknownStageKeepsThePrevious",
                       [](json&) {},
                       {"Stage5", "Stage9"},
                       {"Straw", "Mango", "Mint", "Choco", "Cherry", "Jew", "Spicy", "Rainbow"}},
        StageSelection{
            "ListMissingTakesTheClassDefault",
            [](json& d) { d["Stage2Data"].erase("iceCreamIndexList"); },
            {"Stage2"},
            {"Straw", "Mango", "Mint", "Choco", "Cherry", "Sherbet", "Vanilla", "Cheese"}},
        StageSelection{"AuthoredListWins",
                       [](json& d) {
                           d["Stage4Data"]["iceCreamIndexList"] = {11, 0};
                       },
                       {"Stage4"},
                       {"Rainbow", "Straw"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataTest, AFlavourThatWeighsNothingIsNeverDrawnButLoads) {
    // Zero is the lowest weight the load accepts, where -5 is refused. The stages that list Mint
    // still load because other flavours in their lists weigh more than 0.
    WriteData(Edited([](json& d) { d["Mint_IceCreamData"]["appearanceWeight"] = 0; }));
    DataManager& data = Dormant();
    data.RegistAllJson();
    EXPECT_EQ(data.iceCreamDataDic().at(2)->appearanceWeight, 0);
    EXPECT_EQ(data.sceneDataDic().size(), 5u);
}

}  // namespace
}  // namespace data_test
