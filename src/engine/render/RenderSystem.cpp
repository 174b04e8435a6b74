#include "engine/render/RenderSystem.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <stdexcept>
#include <string>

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
    const Uint32 rflags = options.headless ? SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE
                                           : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                 SDL_RENDERER_TARGETTEXTURE;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_ && !options.headless)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

RenderSystem::~RenderSystem() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void RenderSystem::OnWindowEvent(const SDL_WindowEvent& e) {
    if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        width_ = e.data1;
        height_ = e.data2;
    }
}

void RenderSystem::RenderWorld() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void RenderSystem::Present() {
    if (!screenshot_.empty()) {
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
        if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, screenshot_.c_str()) == 0)
            spdlog::info("screenshot saved to {}", screenshot_.string());
        else
            spdlog::error("screenshot {} could not be saved: {}", screenshot_.string(), SDL_GetError());
        SDL_FreeSurface(shot);
        screenshot_.clear();
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
