/* The floor the game's start-up and memory are measured against: a bare SDL program that
 * opens a 1280x720 window on the software renderer, decodes the PNG sprites named on its
 * command line with SDL_image, draws 300 of them turned, presents FRAMES frames (default
 * 1) and exits. Run with SDL_VIDEODRIVER=dummy, as the game's headless runs are. */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

enum { kWidth = 1280, kHeight = 720, kDrawn = 300, kMaxSprites = 64 };

int main(int argc, char** argv) {
    const char* frames_text = getenv("FRAMES");
    const int frames = frames_text ? atoi(frames_text) : 1;
    const int count = argc - 1 < kMaxSprites ? argc - 1 : kMaxSprites;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) {
        fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : NULL;
    if (!renderer) {
        fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* sprites[kMaxSprites];
    for (int i = 0; i < count; ++i) {
        sprites[i] = IMG_LoadTexture(renderer, argv[i + 1]);
        if (!sprites[i]) {
            fprintf(stderr, "bare_sdl: %s: %s\n", argv[i + 1], IMG_GetError());
            return 1;
        }
        SDL_SetTextureBlendMode(sprites[i], SDL_BLENDMODE_BLEND);
    }
    unsigned seed = 12345;
    for (int f = 0; f < frames; ++f) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 250, 230, 240, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; count > 0 && i < kDrawn; ++i) {
            SDL_Texture* t = sprites[i % count];
            int w, h;
            SDL_QueryTexture(t, NULL, NULL, &w, &h);
            seed = seed * 1103515245u + 12345u;
            const SDL_Rect at = {(int)(seed >> 8) % kWidth - w / 2,
                                 (int)(seed >> 4) % kHeight - h / 2, w, h};
            SDL_RenderCopyEx(renderer, t, NULL, &at, (double)(seed % 360), NULL, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer);
    }
    for (int i = 0; i < count; ++i) SDL_DestroyTexture(sprites[i]);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
