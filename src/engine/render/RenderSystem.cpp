#include "engine/render/RenderSystem.h"

#include <stdexcept>
#include <string>

#include "engine/services/Screen.h"

namespace engine {

RenderSystem::RenderSystem(const RuntimeOptions& options)
    : width_(options.width), height_(options.height) {
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("video could not start: ") + SDL_GetError());
    const Uint32 flags = options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow("Ice-cream shop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width_, height_, flags);
    if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    // Many sprites from one sheet become few GPU calls only with batching on.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 rflags = options.headless ? SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE
                                           : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                 SDL_RENDERER_TARGETTEXTURE;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_ && !options.headless)
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    life_ = std::make_shared<int>(0);
    UpdateSize();
}

RenderSystem::~RenderSystem() {
    // The renderer frees every texture it made; handles still held elsewhere must know.
    life_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void RenderSystem::UpdateSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        width_ = w;
        height_ = h;
    }
    Screen::SetSize(width_, height_);
}

void RenderSystem::OnWindowEvent(const SDL_WindowEvent& e) {
    if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
}

void RenderSystem::RenderWorld() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void RenderSystem::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
