#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// Unity's TextAnchor, with its numbers: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// A label: UTF-8 text wrapped to the rect's width and placed in the rect by alignment;
// lines that do not fit run past its top or bottom. Drawn with the UI fonts (see Fonts)
// at fontSize canvas units. The picture is kept until the text, size, width or fonts
// change; the colour only tints it.
class Text final : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    Text();
    ~Text() override;

    void Draw(SDL_Renderer* renderer, const DrawArea& area) override;
    void Reflect(Fields& f) override;

private:
    // What the picture was drawn from.
    struct Key {
        std::string text;
        int pixelSize = 0, wrapWidth = 0, align = 0, fontGeneration = 0;
    };
    void Rebuild(SDL_Renderer* renderer, Key key);

    Key key_;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
};

}  // namespace engine
