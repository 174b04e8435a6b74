#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/IceCreamData.h"
#include "data/ObjectData.h"
#include "data/RecordJson.h"
#include "data/SceneData.h"
#include "data/TextAsset.h"
#include "engine/content/LenientJson.h"
#include "framework/ISingletonInstance.h"
#include "framework/ManagerBase.h"

namespace engine {
class Sprite;
}
struct IntegratedEntry;

// Built-in resource paths of the flavour sheets.
struct Resources_Path {
    static inline const std::string interaction_Img = "Image/InteractionObject_Img/";
    static inline const std::string iceCream_Img = interaction_Img + "IceCream_Img/";
    static inline const std::string iceCreamObject_Imgs = iceCream_Img + "Obj_ice";
    static inline const std::string menu_Img = "Image/menu_img/";
    static inline const std::string menuIceCreamObject_Imgs = menu_Img + "Obj_menu_ice";
};

// The game's data tables, read once per registration from the integrated data file.
// Loading errors are engine::ContentError (or engine::JsonError for text that is not JSON)
// naming the file and the entry.
class DataManager : public ManagerBase, public ISingletonInstance {
public:
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;
    template <class V>
    using NameTable = std::map<std::string, std::shared_ptr<V>>;
    template <class V>
    using IndexTable = std::map<int, std::shared_ptr<V>>;

    // The integrated data file, a built-in text resource.
    static inline const std::string integratedDataPath =
        "DataTable/IntergratedData/IntergratedData";

    const NameTable<ObjectData>& objectDataDic() const { return objectDataDic_; }
    const IndexTable<IceCreamData>& iceCreamDataDic() const { return iceCreamDataDic_; }
    const NameTable<SceneData>& sceneDataDic() const { return sceneDataDic_; }
    // Per flavour name: 0 in a container, 1 on the scoop and popup tools, 2 on the paddle.
    const std::map<std::string, SpriteList>& spriteDic() const { return spriteDic_; }
    // Per flavour name: its picture in an order bubble.
    const std::map<std::string, SpriteList>& menuSpriteDic() const { return menuSpriteDic_; }
    // The current stage's flavours by their position in its list.
    const IndexTable<IceCreamData>& stageIceCreamDataDic() const { return stageIceCreamDataDic_; }

    void SingletonInit() override;
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;

    void RegistAllJson();
    void RegistSprites();
    void OnSetStageIceCream(const std::string& stageName);

    // The record in `sJsonData` as a T, or null when its sTypeName names another class.
    // Throws engine::JsonError for text that is not JSON, std::runtime_error naming the field
    // for a field of the wrong shape.
    template <class T>
    static std::shared_ptr<T> LoadObjectData(const std::string& sJsonData) {
        return LoadObjectDataFromJson<T>(engine::LenientJson::Parse(sJsonData));
    }
    // The same for a record already parsed.
    template <class T>
    static std::shared_ptr<T> LoadObjectDataFromJson(const nlohmann::json& json) {
        ObjectData plain;
        ReadRecord(json, plain);
        if (plain.sTypeName != T::ClassName) return nullptr;
        auto record = std::make_shared<T>();
        ReadRecord(json, *record);
        return record;
    }

    // Authoring: the asset folder holds Resources/DataTable/... as the game reads it.
    // Rebuilds the integrated file from the per-record source files.
    static void FileDiet(const std::filesystem::path& assetsRoot);
    // Writes a record as its source file Resources/DataTable/<_Path>/<sTypeName>/<sName>.json.
    static void SaveJsonData(ObjectData& _pData, const std::string& _Path,
                             const std::filesystem::path& assetsRoot);
    // Null, after telling the debug sink, when there is no file or asset; errors in the text
    // throw engine::ContentError or engine::JsonError naming the file.
    template <class T>
    static std::shared_ptr<T> LoadJsonData_FromPath(const std::filesystem::path& sPath) {
        const auto json = ReadSourceFile(sPath);
        return json ? LoadRecordOf<T>(*json, sPath) : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> LoadJsonData_FromAsset(const TextAsset* pAsset) {
        const auto json = ReadSourceAsset(pAsset);
        return json ? LoadRecordOf<T>(*json, pAsset->file) : nullptr;
    }

protected:
    void Awake() override;

private:
    static std::optional<nlohmann::json> ReadSourceFile(const std::filesystem::path& file);
    static std::optional<nlohmann::json> ReadSourceAsset(const TextAsset* asset);
    [[noreturn]] static void FailInFile(const std::filesystem::path& file, const std::exception& e);
    template <class T>
    static std::shared_ptr<T> LoadRecordOf(const nlohmann::json& json,
                                           const std::filesystem::path& file) {
        try {
            return LoadObjectDataFromJson<T>(json);
        } catch (const std::runtime_error& e) {
            FailInFile(file, e);
        }
    }

    void File(const IntegratedEntry& entry, std::shared_ptr<ObjectData> record);
    void CheckStage(const std::string& where, const SceneData& stage) const;
    [[noreturn]] void Fail(const std::string& problem) const;

    std::string dataFile_ = TextAsset::RelativeFile(integratedDataPath).string();
    NameTable<ObjectData> objectDataDic_;
    IndexTable<IceCreamData> iceCreamDataDic_;
    NameTable<SceneData> sceneDataDic_;
    std::map<std::string, SpriteList> spriteDic_, menuSpriteDic_;
    IndexTable<IceCreamData> stageIceCreamDataDic_;
};
