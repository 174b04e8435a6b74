/*
 * Holds the fixed list that ties each property of the integrated file to its source path, its kind
 * and the function that reads it. DataManager walks the list to load the game's tables, and
 * FileDiet walks it to rebuild the file from the sources, so both follow the same order. Adding a
 * record to the game's data means adding a row here.
 */
#include "data/IntegratedEntries.h"

#include "data/ContainerData.h"
#include "data/CustomerData.h"
#include "data/DataManager.h"
#include "data/IceCreamData.h"
#include "data/SceneData.h"

namespace {

// Gives every record class the same function signature, returning the base pointer, so that the
// loaders fit the one function pointer type in IntegratedEntry.
template <class T>
std::shared_ptr<ObjectData> Load(const nlohmann::json& json) {
    return DataManager::LoadObjectDataFromJson<T>(json);
}

using Kind = IntegratedEntry::Kind;

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<IntegratedEntry>& IntegratedEntries() {
    // Flavours must stay ahead of the stages, because a stage is checked against the flavours
    // already filed. Each source path follows the layout SaveJsonData writes, folder, then
    // sTypeName, then sName: IceCream_DT, Straw_IceCreamData, Straw. FileDiet writes the property
    // names without quotes, so each must be usable as a bare key. The customer rows share one
    // class and are told apart by property and source.
    static const std::vector<IntegratedEntry> entries{
        {"Straw_IceCreamData", "DataTable/IceCream_DT/Straw_IceCreamData/Straw", Kind::Flavour,
         Load<Straw_IceCreamData>},
        {"Mango_IceCreamData", "DataTable/IceCream_DT/Mango_IceCreamData/Mango", Kind::Flavour,
         Load<Mango_IceCreamData>},
        {"Mint_IceCreamData", "DataTable/IceCream_DT/Mint_IceCreamData/Mint", Kind::Flavour,
         Load<Mint_IceCreamData>},
        {"Choco_IceCreamData", "DataTable/IceCream_DT/Choco_IceCreamData/Choco", Kind::Flavour,
         Load<Choco_IceCreamData>},
        {"GreenTea_IceCreamData", "DataTable/IceCream_DT/GreenTea_IceCreamData/GreenTea",
         Kind::Flavour, Load<GreenTea_IceCreamData>},
        {"Sherbet_IceCreamData", "DataTable/IceCream_DT/Sherbet_IceCreamData/Sherbet",
         Kind::Flavour, Load<Sherbet_IceCreamData>},
        {"Vanilla_IceCreamData", "DataTable/IceCream_DT/Vanilla_IceCreamData/Vanilla",
         Kind::Flavour, Load<Vanilla_IceCreamData>},
        {"Cheese_IceCreamData", "DataTable/IceCream_DT/Cheese_IceCreamData/Cheese", Kind::Flavour,
         Load<Cheese_IceCreamData>},
        {"Cherry_IceCreamData", "DataTable/IceCream_DT/Cherry_IceCreamData/Cherry", Kind::Flavour,
         Load<Cherry_IceCreamData>},
        {"Jew_IceCreamData", "DataTable/IceCream_DT/Jew_IceCreamData/Jew", Kind::Flavour,
         Load<Jew_IceCreamData>},
        {"Spicy_IceCreamData", "DataTable/IceCream_DT/Spicy_IceCreamData/Spicy", Kind::Flavour,
         Load<Spicy_IceCreamData>},
        {"Rainbow_IceCreamData", "DataTable/IceCream_DT/Rainbow_IceCreamData/Rainbow",
         Kind::Flavour, Load<Rainbow_IceCreamData>},
        {"Corn_ContainerData", "DataTable/Container_DT/Corn_ContainerData/Corn", Kind::Container,
         Load<Corn_ContainerData>},
        {"Cup_ContainerData", "DataTable/Container_DT/Cup_ContainerData/Cup", Kind::Container,
         Load<Cup_ContainerData>},
        {"Pint_ContainerData", "DataTable/Container_DT/Pint_ContainerData/Pint", Kind::Container,
         Load<Pint_ContainerData>},
        {"Customer01", "DataTable/Customer_DT/CustomerData/Customer01", Kind::Customer,
         Load<CustomerData>},
        {"Customer02", "DataTable/Customer_DT/CustomerData/Customer02", Kind::Customer,
         Load<CustomerData>},
        {"Customer03", "DataTable/Customer_DT/CustomerData/Customer03", Kind::Customer,
         Load<CustomerData>},
        {"Customer04", "DataTable/Customer_DT/CustomerData/Customer04", Kind::Customer,
         Load<CustomerData>},
        {"Stage1Data", "DataTable/Scene_DT/Stage1Data/Stage1", Kind::Stage, Load<Stage1Data>},
        {"Stage2Data", "DataTable/Scene_DT/Stage2Data/Stage2", Kind::Stage, Load<Stage2Data>},
        {"Stage3Data", "DataTable/Scene_DT/Stage3Data/Stage3", Kind::Stage, Load<Stage3Data>},
        {"Stage4Data", "DataTable/Scene_DT/Stage4Data/Stage4", Kind::Stage, Load<Stage4Data>},
        {"Stage5Data", "DataTable/Scene_DT/Stage5Data/Stage5", Kind::Stage, Load<Stage5Data>},
    };
    return entries;
}
