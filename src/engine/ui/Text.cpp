/*
 * Draws a label from a texture that is kept between frames. Draw gathers everything the picture
 * depends on into a Key and calls Rebuild when it differs from the last one; position, local scale
 * and colour are applied at each draw. The component owns the texture and destroys it before
 * making another.
 */
#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// The anchors are numbered row by row: MiddleRight is 5, so column 2 and row 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }
}  // namespace

Text::Text() { color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

Text::~Text() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void Text::Rebuild(SDL_Renderer* renderer, Key key) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    // Stored before the drawing, so that an empty or failed result also counts as up to date.
    key_ = std::move(key);
    try {
        const auto& fonts = Runtime::Current().ui().fonts().At(key_.pixelSize);
        // The cast relies on columns 0, 1 and 2 matching Left, Center and Right.
        Surface block = RenderTextBlock(key_.text, fonts, key_.wrapWidth,
                                        static_cast<HorizontalAlign>(key_.align));
        if (!block) return;
        texture_ = SDL_CreateTextureFromSurface(renderer, block.get());
        if (!texture_) throw std::runtime_error(SDL_GetError());
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        textureWidth_ = block->w;
        textureHeight_ = block->h;
    } catch (const std::exception& e) {
        // Logged once: the same text is not tried again until something changes.
        spdlog::error("{}: text could not be drawn: {}", name(), e.what());
    }
}

void Text::Draw(SDL_Renderer* renderer, const DrawArea& area) {
    // The size in pixels without local scales, so animating a scale does not change the key.
    const float unscaledWidth = area.size.x * area.canvasScale;
    const float unscaledHeight = area.size.y * area.canvasScale;
    // At least 1, so the first Draw always differs from the 0 in the initial key. A font size of
    // 14 at scale 1.5 gives 21.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * area.canvasScale)));
    const int wrapWidth = std::max(0, static_cast<int>(std::lround(unscaledWidth)));
    const int generation = Runtime::Current().ui().fonts().generation();
    if (text != key_.text || pixelSize != key_.pixelSize || wrapWidth != key_.wrapWidth ||
        Column(alignment) != key_.align || generation != key_.fontGeneration)
        Rebuild(renderer, {text, pixelSize, wrapWidth, Column(alignment), generation});
    if (!texture_) return;

    // Local scales (pop-up effects) stretch the picture rather than redraw it.
    const float sx = unscaledWidth > 0 ? area.dst.w / unscaledWidth : 1;
    const float sy = unscaledHeight > 0 ? area.dst.h / unscaledHeight : 1;
    const float w = textureWidth_ * sx, h = textureHeight_ * sy;
    // Column and row over 2 give none, half or all of the spare room: an 80 pixel picture centred
    // in 200 starts 60 in. The position is rounded so that unscaled text falls on whole pixels.
    const SDL_FRect dst{std::round(area.dst.x + (area.dst.w - w) * Column(alignment) / 2.0f),
                        std::round(area.dst.y + (area.dst.h - h) * Row(alignment) / 2.0f), w, h};
    const Color c = drawColor();
    SDL_SetTextureColorMod(texture_, ColorByte(c.r), ColorByte(c.g), ColorByte(c.b));
    SDL_SetTextureAlphaMod(texture_, ColorByte(c.a));
    SDL_RenderCopyF(renderer, texture_, nullptr, &dst);
}

void Text::Reflect(Fields& f) {
    Graphic::Reflect(f);
    f("text", text);
    f("fontSize", fontSize);
    f("alignment", alignment);
}

}  // namespace engine
