#include "engine/ui/Fonts.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/ui/TtfLibrary.h"

namespace engine {

// Every font file the UI uses, and the Debian package that installs it.
struct Fonts::Face {
    const char* file;
    const char* package;
    int index;  // face inside a collection
};

namespace {

constexpr const char* kCjkFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCjkPackage = "fonts-noto-cjk";
constexpr const char* kThaiFile = "/usr/share/fonts/truetype/tlwg/Loma.ttf";
constexpr const char* kThaiPackage = "fonts-tlwg-loma-ttf";

// Face indices of NotoSansCJK-Regular.ttc (fc-query): the same glyph set with each
// region's Han forms.
enum CjkFace { kJapanese = 0, kKorean = 1, kSimplifiedChinese = 2, kTraditionalChinese = 3 };

}  // namespace

Fonts::Fonts() : cjkIndex_(kKorean) {}

Fonts::~Fonts() {
    for (auto& [key, font] : open_) Ttf().CloseFont(font);
    if (ttfStarted_) Ttf().Quit();
}

void Fonts::SetLanguage(SystemLanguage language) {
    int index = kKorean;
    switch (language) {
        case SystemLanguage::Japanese:
            index = kJapanese;
            break;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            index = kSimplifiedChinese;
            break;
        case SystemLanguage::ChineseTraditional:
            index = kTraditionalChinese;
            break;
        default:
            break;
    }
    if (index == cjkIndex_) return;
    cjkIndex_ = index;
    lists_.clear();
    ++generation_;
}

const std::vector<TTF_Font*>& Fonts::At(int pixelSize) {
    if (auto it = lists_.find(pixelSize); it != lists_.end()) return it->second;
    static const Face cjk[] = {{kCjkFile, kCjkPackage, kJapanese},
                               {kCjkFile, kCjkPackage, kKorean},
                               {kCjkFile, kCjkPackage, kSimplifiedChinese},
                               {kCjkFile, kCjkPackage, kTraditionalChinese}};
    static const Face thai{kThaiFile, kThaiPackage, 0};
    std::vector<TTF_Font*> list{Open(cjk[cjkIndex_], pixelSize), Open(thai, pixelSize)};
    return lists_.emplace(pixelSize, std::move(list)).first->second;
}

TTF_Font* Fonts::Open(const Face& face, int pixelSize) {
    if (auto it = open_.find({&face, pixelSize}); it != open_.end()) return it->second;
    if (!ttfStarted_) {
        if (Ttf().Init() != 0)
            throw std::runtime_error(std::string("SDL_ttf could not start: ") + SDL_GetError());
        ttfStarted_ = true;
    }
    std::error_code ec;
    if (!std::filesystem::exists(face.file, ec))
        throw std::runtime_error(std::string("UI font missing: ") + face.file +
                                 " (install the Debian package " + face.package + ")");
    TTF_Font* font = Ttf().OpenFontIndex(face.file, pixelSize, face.index);
    if (!font)
        throw std::runtime_error(std::string("UI font unreadable: ") + face.file + ": " +
                                 SDL_GetError());
    open_.emplace(std::make_pair(&face, pixelSize), font);
    return font;
}

}  // namespace engine
