#pragma once

#include <SDL.h>

#include <filesystem>

#include "engine/core/RuntimeOptions.h"

namespace engine {

// The window and its renderer. Headless runs use SDL's dummy video driver with the software
// renderer, which still renders and reads back pixels.
class RenderSystem {
public:
    explicit RenderSystem(const RuntimeOptions& options);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void OnWindowEvent(const SDL_WindowEvent& e);
    void RenderWorld();
    void Present();
    // Saves the next presented frame as a PNG file.
    void RequestScreenshot(std::filesystem::path file) { screenshot_ = std::move(file); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_, height_;
    std::filesystem::path screenshot_;
};

}  // namespace engine
