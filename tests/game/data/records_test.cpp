/*
 * Checks the data records from construction to disk: the defaults their constructors set, how JSON
 * text is read into them, and how they are written back. Reading depends on sTypeName, which has
 * to match the class asked for, so the constructor tests support the loading ones. The committed
 * sources are then loaded and saved again to show that the two directions agree byte for byte. The
 * remaining tests cover refused names and missing or malformed files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/ContainerData.h"
#include "data/CustomerData.h"
#include "data/DataManager.h"
#include "data/IntegratedEntries.h"
#include "data/OrderData.h"
#include "game/data/DataFixture.h"
#include "support/TempDir.h"

namespace data_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The record is held through its base class, so the lists compared are the ones a derived
// constructor left in the SceneData fields.
struct StageDefaults {
    std::shared_ptr<SceneData> stage;
    const char* typeName;
    const char* name;
    std::vector<int> flavours, customers;
};

TEST(Records, StagesCarryTheirDefaultListsAndNames) {
    // From Stage2 on, a stage replaces one flavour of the stage before and keeps its slot: 8 for
    // 4, then 9 for 5, 10 for 6 and 11 for 7. Customer 4 joins at Stage3. The base class starts
    // with empty lists.
    const std::vector<StageDefaults> rows{
        {std::make_shared<SceneData>(), "SceneData", "", {}, {}},
        {std::make_shared<Stage1Data>(),
         "Stage1Data",
         "Stage1",
         {0, 1, 2, 3, 4, 5, 6, 7},
         {0, 1, 2, 3}},
        {std::make_shared<Stage2Data>(),
         "Stage2Data",
         "Stage2",
         {0, 1, 2, 3, 8, 5, 6, 7},
         {0, 1, 2, 3}},
        {std::make_shared<Stage3Data>(),
         "Stage3Data",
         "Stage3",
         {0, 1, 2, 3, 8, 9, 6, 7},
         {0, 1, 2, 3, 4}},
        {std::make_shared<Stage4Data>(),
         "Stage4Data",
         "Stage4",
         {0, 1, 2, 3, 8, 9, 10, 7},
         {0, 1, 2, 3, 4}},
        {std::make_shared<Stage5Data>(),
         "Stage5Data",
         "Stage5",
         {0, 1, 2, 3, 8, 9, 10, 11},
         {0, 1, 2, 3, 4}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typeName);
        EXPECT_EQ(row.stage->sTypeName, row.typeName);
        EXPECT_EQ(row.stage->sName, row.name);
        EXPECT_EQ(row.stage->iceCreamIndexList, row.flavours);
        EXPECT_EQ(row.stage->customerIndexList, row.customers);
        EXPECT_EQ(row.stage->customerTheme, CustomerTheme::Nomal);
    }
}

TEST(Records, ConstructorsNameTheirClass) {
    // SpriteData and IceCreamData leave the type name empty like ObjectData, while ContainerData,
    // CustomerData and OrderData name themselves even though the first also has derived classes in
    // this list.
    const std::vector<std::pair<std::shared_ptr<ObjectData>, const char*>> rows{
        {std::make_shared<ObjectData>(), ""},
        {std::make_shared<SpriteData>(), ""},
        {std::make_shared<IceCreamData>(), ""},
        {std::make_shared<Straw_IceCreamData>(), "Straw_IceCreamData"},
        {std::make_shared<Rainbow_IceCreamData>(), "Rainbow_IceCreamData"},
        {std::make_shared<ContainerData>(), "ContainerData"},
        {std::make_shared<Con_ContainerData>(), "Con_ContainerData"},
        {std::make_shared<Corn_ContainerData>(), "Corn_ContainerData"},
        {std::make_shared<CustomerData>(), "CustomerData"},
        {std::make_shared<OrderData>(), "OrderData"},
    };
    for (const auto& [record, typeName] : rows) EXPECT_EQ(record->sTypeName, typeName);
}

TEST(Records, ANewOrderIsEmpty) {
    // The index starts at -1, unlike the stage record below, whose index stays 0 when the text
    // doesn't give one.
    const OrderData order;
    EXPECT_EQ(order.index, -1);
    EXPECT_EQ(order.sName, "");
    EXPECT_EQ(order.container, "");
    EXPECT_TRUE(order.iceCreamList.empty());
    EXPECT_EQ(order.spoonCount, 0);
}

// The two raw strings join into one line of JSON without a break.
constexpr const char* kMint = R"({"index":2,"sName":"Mint","sTypeName":"Mint_IceCreamData",)"
                              R"("appearanceWeight":5,"isSpecial":false})";

TEST(Records, AFlavourIsReadOnlyAsItsOwnClass) {
    const auto mint = DataManager::LoadObjectData<Mint_IceCreamData>(kMint);
    ASSERT_TRUE(mint);
    EXPECT_EQ(mint->index, 2);
    EXPECT_EQ(mint->sName, "Mint");
    EXPECT_EQ(mint->appearanceWeight, 5);
    EXPECT_FALSE(mint->isSpecial);
    // A type name that doesn't match gives a null result and no exception. The base class is
    // refused as well: Mint is an IceCreamData in C++, but the names are compared, not the
    // inheritance.
    EXPECT_FALSE(DataManager::LoadObjectData<Mango_IceCreamData>(kMint));
    EXPECT_FALSE(DataManager::LoadObjectData<IceCreamData>(kMint));
}

TEST(Records, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
    // The keys are unquoted on purpose, which the lenient parser accepts. A list that is given
    // replaces the default and isn't appended to it: [4] leaves just 4, not 0, 1, 2, 3, 4 and
    // another 4.
    const auto stage = DataManager::LoadObjectData<Stage3Data>(
        R"({sName:"Stage3",sTypeName:"Stage3Data",price:12,customerIndexList:[4]})");
    ASSERT_TRUE(stage);
    EXPECT_THAT(stage->iceCreamIndexList, ElementsAre(0, 1, 2, 3, 8, 9, 6, 7));
    EXPECT_THAT(stage->customerIndexList, ElementsAre(4));
    EXPECT_EQ(stage->index, 0);
}

TEST(Records, AFieldOfTheWrongShapeIsNamed) {
    EXPECT_THAT(
        [] {
            // The type name matches, so the call can't return early with null for a foreign class.
            // The first element is a valid number, which makes the reported position [1] show that
            // elements are counted from zero.
            DataManager::LoadObjectData<Stage1Data>(
                R"({"sTypeName":"Stage1Data","iceCreamIndexList":[0,"Mint"]})");
        },
        ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("iceCreamIndexList[1]")));
}

TEST(Records, WrittenInDeclarationOrderBaseFirst) {
    Cherry_IceCreamData cherry;
    cherry.index = 8;
    cherry.sName = "Cherry";
    cherry.appearanceWeight = 4;
    cherry.isSpecial = true;
    // The text is compared whole, so field order, spacing and the form of booleans are part of
    // what is checked. Reordering the fields of a record would change the files it is saved to.
    EXPECT_EQ(WriteRecord(cherry),
              R"({"index":8,"sName":"Cherry","sTypeName":"Cherry_IceCreamData",)"
              R"("appearanceWeight":4,"isSpecial":true})");
    OrderData order;
    order.container = "Cup";
    order.iceCreamList = {"Mint", "Choco"};
    // Fields still at their defaults are written too: index -1, the empty sName and spoonCount 0
    // all appear.
    EXPECT_EQ(WriteRecord(order),
              R"({"index":-1,"sName":"","sTypeName":"OrderData",)"
              R"("container":"Cup","iceCreamList":["Mint","Choco"],"spoonCount":0})");
}

// Every committed source file is one record of its entry's class, exactly as SaveJsonData
// writes it at the same place.
TEST(Records, CommittedSourcesAreWhatSaveJsonDataWrites) {
    TempDir out;
    for (const IntegratedEntry& entry : IntegratedEntries()) {
        SCOPED_TRACE(entry.property);
        const auto source = kAssets / TextAsset::RelativeFile(entry.source);
        // The entry's own load function picks the record class, so a source whose sTypeName
        // belongs to another class gives null and stops at the assertion.
        const auto record = entry.load(engine::LenientJson::ParseFile(source));
        ASSERT_TRUE(record);
        // "DataTable/<folder>/<class>/<name>": the folder is what SaveJsonData takes.
        const std::string folder = std::next(std::filesystem::path(entry.source).begin())->string();
        DataManager::SaveJsonData(*record, folder, out.path());
        // Bytes are compared, so line endings and a final newline count as well.
        EXPECT_EQ(ReadBytes(out.path() / TextAsset::RelativeFile(entry.source)), ReadBytes(source));
    }
}

TEST(Records, SaveJsonDataKeepsRecordNamesInsideTheTables) {
    TempDir out;
    Straw_IceCreamData straw;
    // One name climbs out of its folder, one is empty and one is the parent folder itself.
    for (const char* name : {"../Straw", "", ".."}) {
        straw.sName = name;
        EXPECT_THROW(DataManager::SaveJsonData(straw, "IceCream_DT", out.path()),
                     engine::ContentError)
            << name;
    }
    straw.sName = "Straw";
    // The record name is valid again here, so the folder argument alone must cause the refusal.
    EXPECT_THROW(DataManager::SaveJsonData(straw, "../IceCream_DT", out.path()),
                 engine::ContentError);
    // Nothing may be left behind, so the checks have to come before any folder or file is created.
    EXPECT_TRUE(out.Names().empty());
}

TEST(Records, LoadJsonDataReadsAFileOrAnAssetAndGivesNoneWithout) {
    TempDir dir;
    WriteBytes(dir / "Mint.json", kMint);
    EXPECT_EQ(
        DataManager::LoadJsonData_FromPath<Mint_IceCreamData>(dir / "Mint.json")->appearanceWeight,
        5);
    // A missing file is an ordinary outcome and gives null, in contrast to the unreadable content
    // below, which throws.
    EXPECT_FALSE(DataManager::LoadJsonData_FromPath<Mint_IceCreamData>(dir / "none.json"));

    // The asset carries its text with it; a null asset pointer is accepted and gives null.
    const TextAsset asset{dir / "Mint.json", kMint};
    EXPECT_EQ(DataManager::LoadJsonData_FromAsset<Mint_IceCreamData>(&asset)->sName, "Mint");
    EXPECT_FALSE(DataManager::LoadJsonData_FromAsset<Mint_IceCreamData>(nullptr));

    // Valid JSON with a string where index needs a number. The message has to name the file, which
    // the text alone couldn't supply.
    WriteBytes(dir / "Bad.json", R"({"index":"two"})");
    EXPECT_THAT([&] { DataManager::LoadJsonData_FromPath<Mint_IceCreamData>(dir / "Bad.json"); },
                ::testing::ThrowsMessage<engine::ContentError>(HasSubstr("Bad.json")));
}

}  // namespace
}  // namespace data_test
