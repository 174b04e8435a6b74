/*
 * Opens the UI's font files through SDL_ttf and hands them out as a fallback list, one CJK face
 * followed by the Thai one. At asks Sized for both; Sized starts the library and opens a face on
 * first need, and later only resizes it. SetLanguage swaps the CJK face and closes the old one, so
 * at most two fonts are open at a time.
 */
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

// Indexed by CjkFace, so the entries must keep the enum's order. Their addresses serve as the keys
// of open_.
const Fonts::Face Fonts::kCjk[] = {{kCjkFile, kCjkPackage, kJapanese},
                                   {kCjkFile, kCjkPackage, kKorean},
                                   {kCjkFile, kCjkPackage, kSimplifiedChinese},
                                   {kCjkFile, kCjkPackage, kTraditionalChinese}};
const Fonts::Face Fonts::kThai{kThaiFile, kThaiPackage, 0};

Fonts::Fonts() : cjkIndex_(kKorean) {}

Fonts::~Fonts() {
    // Fonts must be closed before the library quits, and Quit is called only if Init succeeded.
    for (auto& [face, open] : open_) Ttf().CloseFont(open.font);
    if (ttfStarted_) Ttf().Quit();
}

void Fonts::SetLanguage(SystemLanguage language) {
    // Languages not listed below share the Korean face, so switching between two of them returns
    // early and keeps the generation.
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
    // The other region's face is not drawn with again until the language changes back.
    if (auto it = open_.find(&kCjk[cjkIndex_]); it != open_.end()) {
        Ttf().CloseFont(it->second.font);
        open_.erase(it);
    }
    cjkIndex_ = index;
    // The list may still hold the font just closed, so it is emptied until At fills it again.
    list_.clear();
    ++generation_;
}

const std::vector<TTF_Font*>& Fonts::At(int pixelSize) {
    // Both entries are shared fonts resized in place: after asking for 20 px and then 40 px, the
    // fonts from the first call are at 40 too.
    list_ = {Sized(kCjk[cjkIndex_], pixelSize), Sized(kThai, pixelSize)};
    return list_;
}

TTF_Font* Fonts::Sized(const Face& face, int pixelSize) {
    if (auto it = open_.find(&face); it != open_.end()) {
        OpenFont& open = it->second;
        // Setting a size makes SDL_ttf drop its cached glyphs, so an unchanged size skips the
        // call.
        if (open.pixelSize != pixelSize) {
            if (Ttf().SetFontSize(open.font, pixelSize) != 0)
                throw std::runtime_error(std::string("UI font ") + face.file +
                                         " cannot be sized to " + std::to_string(pixelSize) +
                                         " px: " + SDL_GetError());
            // Recorded only once the resize has worked, so a failed one is tried again next time.
            open.pixelSize = pixelSize;
        }
        return open.font;
    }
    if (!ttfStarted_) {
        if (Ttf().Init() != 0)
            throw std::runtime_error(std::string("SDL_ttf could not start: ") + SDL_GetError());
        ttfStarted_ = true;
    }
    std::error_code ec;
    // With an error_code the check does not throw; a path that cannot be examined counts as
    // missing.
    if (!std::filesystem::exists(face.file, ec))
        throw std::runtime_error(std::string("UI font missing: ") + face.file +
                                 " (install the Debian package " + face.package + ")");
    TTF_Font* font = Ttf().OpenFontIndex(face.file, pixelSize, face.index);
    if (!font)
        throw std::runtime_error(std::string("UI font unreadable: ") + face.file + ": " +
                                 SDL_GetError());
    open_.emplace(&face, OpenFont{font, pixelSize});
    return font;
}

}  // namespace engine
