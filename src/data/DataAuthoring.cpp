// The authoring-time operations: per-record source files and the integrated file built
// from them.
#include "data/DataManager.h"
#include "data/IntegratedEntries.h"
#include "engine/content/ContentError.h"
#include "engine/render/ResourcePath.h"
#include "framework/TaviDebugger.h"

namespace {

std::filesystem::path InAssets(const std::filesystem::path& assetsRoot, const std::string& path) {
    return assetsRoot / TextAsset::RelativeFile(path);
}

// A record's names become one folder and one file name each, never a path of their own.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

void DataManager::FileDiet(const std::filesystem::path& assetsRoot) {
    // Every source is read and checked before anything is written: a missing or broken one
    // would make a file the game cannot start from, so the old file stays.
    std::string text;
    for (const IntegratedEntry& entry : IntegratedEntries()) {
        text += text.empty() ? "{" : ",";
        text += entry.property;
        text += ':';
        const auto source = InAssets(assetsRoot, entry.source);
        if (!std::filesystem::exists(source))
            throw engine::ContentError(source.string(), std::string("missing: the source of ") +
                                                            entry.property +
                                                            "; the integrated file is unchanged");
        const std::string record = ReadTextFile(source);
        if (!engine::LenientJson::Parse(record, source.string()).is_object())
            throw engine::ContentError(source.string(),
                                       "not a record object; the integrated "
                                       "file is unchanged");
        text += record;
    }
    text += '}';
    WriteTextFile(InAssets(assetsRoot, integratedDataPath), text);
}

void DataManager::SaveJsonData(ObjectData& _pData, const std::string& _Path,
                               const std::filesystem::path& assetsRoot) {
    const std::string relative = "DataTable/" + _Path + "/" + _pData.sTypeName + "/" + _pData.sName;
    if (!engine::StaysInside(_Path) || !IsPlainName(_pData.sTypeName) || !IsPlainName(_pData.sName))
        throw engine::ContentError(relative, "not a source file path inside the data tables");
    WriteTextFile(InAssets(assetsRoot, relative), WriteRecord(_pData));
}

std::optional<nlohmann::json> DataManager::ReadSourceFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        TaviDebugger::Log("파일 없음");
        return std::nullopt;
    }
    return engine::LenientJson::Parse(ReadTextFile(file), file.string());
}

std::optional<nlohmann::json> DataManager::ReadSourceAsset(const TextAsset* asset) {
    if (!asset) {
        TaviDebugger::Log("파일 없음");
        return std::nullopt;
    }
    return engine::LenientJson::Parse(asset->text, asset->file.string());
}

void DataManager::FailInFile(const std::filesystem::path& file, const std::exception& e) {
    throw engine::ContentError(file.string(), e.what());
}
