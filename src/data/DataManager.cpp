/*
 * Loads the integrated data file into lookup tables and refuses the whole load at the first
 * problem found. SingletonInit runs the two steps in order: RegistAllJson parses each entry and
 * hands it to File, which checks it and files it by name or index, then RegistSprites cuts the
 * flavour sheets using the flavours just filed. Errors travel up as exceptions carrying the data
 * file's path and end in Application::Fail. After loading, OnSetStageIceCream selects one stage's
 * flavours from these tables.
 */
#include "data/DataManager.h"

#include "data/IntegratedEntries.h"
#include "engine/content/ContentError.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteSheet.h"
#include "engine/services/Application.h"
#include "framework/TaviSingleton.h"

void DataManager::Awake() { TaviSingleton::MakeSingleton<DataManager>(this); }
void DataManager::SelfDestroy() { engine::Destroy(this); }

void DataManager::SingletonInit() {
    try {
        RegistAllJson();
        // Must follow RegistAllJson: the sheets are cut by walking iceCreamDataDic_, and with an
        // empty table nothing would be cut.
        RegistSprites();
    } catch (const std::exception& e) {
        // Play on half a table would go wrong in odd places later; stop and say why.
        engine::Application::Fail(std::string("The game's data could not be loaded: ") + e.what());
    }
}

void DataManager::Fail(const std::string& problem) const {
    throw engine::ContentError(dataFile_, problem);
}

// Expects empty tables. Nothing is cleared here, so running it again on a filled manager stops at
// the first name already filed.
void DataManager::RegistAllJson() {
    const auto asset = TextAsset::Load(integratedDataPath);
    if (!asset) Fail("no such file in the assets");
    // From here on, error messages name the file actually loaded instead of the default path.
    dataFile_ = asset->file.string();
    const nlohmann::json all = engine::LenientJson::Parse(asset->text, dataFile_);
    if (!all.is_object())
        Fail("expected an object of records, got " + std::string(all.type_name()));

    // Walks the fixed entry list, not the file's properties, so an extra property in the file is
    // ignored and a missing one is an error.
    for (const IntegratedEntry& entry : IntegratedEntries()) {
        const std::string where = std::string("entry ") + entry.property;
        const auto value = all.find(entry.property);
        if (value == all.end()) Fail(where + ": missing");
        if (!value->is_object()) Fail(where + ": expected a record object, got " + value->dump());
        std::shared_ptr<ObjectData> record;
        try {
            record = entry.load(*value);
        } catch (const std::runtime_error& e) {
            // Adds the entry's name to a field error, which by itself does not say which record it
            // came from.
            Fail(where + ": " + e.what());
        }
        // A null record means its sTypeName names another class. It is skipped without an error
        // here, but a stage listing a skipped flavour then fails in CheckStage.
        if (record) File(entry, std::move(record));
    }
}

void DataManager::File(const IntegratedEntry& entry, std::shared_ptr<ObjectData> record) {
    const std::string where = std::string("entry ") + entry.property;
    const std::string name = record->sName;
    // Stages have a table of their own, so a stage may share its name with a flavour, container or
    // customer.
    if (entry.kind == IntegratedEntry::Kind::Stage) {
        if (sceneDataDic_.count(name))
            Fail(where + ": a stage named '" + name + "' is already filed");
        // The cast is unchecked: an entry's kind must agree with the class its load function
        // creates.
        auto stage = std::static_pointer_cast<SceneData>(record);
        CheckStage(where, *stage);
        sceneDataDic_[name] = std::move(stage);
        return;
    }
    if (objectDataDic_.count(name))
        Fail(where + ": a record named '" + name + "' is already filed");
    if (entry.kind == IntegratedEntry::Kind::Flavour) {
        auto flavour = std::static_pointer_cast<IceCreamData>(record);
        if (flavour->appearanceWeight < 0)
            Fail(where + ": appearanceWeight " + std::to_string(flavour->appearanceWeight) +
                 " is negative; 0 means the flavour is never drawn");
        if (const auto it = iceCreamDataDic_.find(flavour->index); it != iceCreamDataDic_.end())
            Fail(where + ": flavour index " + std::to_string(flavour->index) +
                 " is already filed by '" + it->second->sName + "'");
        // Both tables share the one flavour record, found here by index and below by name.
        iceCreamDataDic_[flavour->index] = flavour;
    }
    objectDataDic_[name] = std::move(record);
}

// A stage that would play wrong is refused with the tables, not when it is entered: every
// flavour it offers is loaded and some can be drawn, and no customer number is negative.
// (Whether a customer number has a template is the stage scene's business.)
void DataManager::CheckStage(const std::string& where, const SceneData& stage) const {
    // Negative weights were refused in File, so the sum is zero only when every listed weight is
    // zero or the list is empty. Weights 0, 5, 0 give 5 and pass. The wide type keeps large int
    // weights from overflowing the sum.
    long long weights = 0;
    for (const int index : stage.iceCreamIndexList) {
        // Only flavours filed so far are found, so the flavour entries have to come before the
        // stages.
        const auto flavour = iceCreamDataDic_.find(index);
        if (flavour == iceCreamDataDic_.end())
            Fail(where + ": iceCreamIndexList names flavour index " + std::to_string(index) +
                 ", which is not loaded");
        weights += flavour->second->appearanceWeight;
    }
    if (weights == 0)
        Fail(where + ": no flavour of iceCreamIndexList has an appearanceWeight above 0, so " +
             "no order can be drawn");
    for (const int customer : stage.customerIndexList)
        if (customer < 0)
            Fail(where + ": customerIndexList holds " + std::to_string(customer) +
                 ", which is no customer number");
}

namespace {

// Files `perFlavour` consecutive sprites of `sheetPath` per flavour, in index order.
void CutSheet(const std::string& sheetPath, std::size_t perFlavour,
              const DataManager::IndexTable<IceCreamData>& flavours,
              std::map<std::string, DataManager::SpriteList>& into, const std::string& dataFile) {
    std::shared_ptr<engine::SpriteSheet> sheet;
    std::string file = "Resources/" + sheetPath + ".atlas.json", missing;
    try {
        sheet = engine::SpriteSheet::Load(sheetPath);
        file = sheet->file();
    } catch (const engine::ContentError& e) {
        // The load error is kept, not thrown at once: the count stays 0, so the first flavour's
        // range check fails and reports this reason along with the sprites it needed.
        missing = " (" + e.problem() + ")";
    }
    const std::size_t count = sheet ? sheet->size() : 0;
    // Keys are unique, so finding every k below the table size proves the indices have no gaps.
    // With indices 0, 1 and 3 the size is 3, and k = 2 is reported as missing.
    for (std::size_t k = 0; k < flavours.size(); ++k) {
        const auto flavour = flavours.find(static_cast<int>(k));
        if (flavour == flavours.end())
            throw engine::ContentError(dataFile, "no flavour has index " + std::to_string(k) +
                                                     ": flavour indices must run 0 to " +
                                                     std::to_string(flavours.size() - 1));
        // With three sprites per flavour, index 2 takes sprites 6 to 8, so the sheet must hold at
        // least nine.
        const std::size_t first = k * perFlavour;
        if (first + perFlavour > count)
            throw engine::ContentError(
                file, "flavour '" + flavour->second->sName + "' needs sprites " +
                          std::to_string(first) + " to " + std::to_string(first + perFlavour - 1) +
                          ", the sheet has " + std::to_string(count) + missing);
        DataManager::SpriteList sprites;
        for (std::size_t i = first; i < first + perFlavour; ++i) sprites.push_back(sheet->at(i));
        into[flavour->second->sName] = std::move(sprites);
    }
}

}  // namespace

void DataManager::RegistSprites() {
    CutSheet(Resources_Path::iceCreamObject_Imgs, 3, iceCreamDataDic_, spriteDic_, dataFile_);
    CutSheet(Resources_Path::menuIceCreamObject_Imgs, 1, iceCreamDataDic_, menuSpriteDic_,
             dataFile_);
}

void DataManager::OnSetStageIceCream(const std::string& stageName) {
    const auto stage = sceneDataDic_.find(stageName);
    // An unknown stage name leaves the previous stage's flavours in place.
    if (stage == sceneDataDic_.end()) return;
    stageIceCreamDataDic_.clear();
    // Keys become list positions, not flavour indices: a list of 4, 0, 7 files flavour 4 under 0,
    // flavour 0 under 1 and flavour 7 under 2.
    const auto& list = stage->second->iceCreamIndexList;
    // Every index was checked when the stage was filed.
    for (std::size_t p = 0; p < list.size(); ++p)
        stageIceCreamDataDic_[static_cast<int>(p)] = iceCreamDataDic_.at(list[p]);
}
