#pragma once

#include <SDL_rect.h>

#include <vector>

namespace art {

struct SheetLayout {
    int width = 0, height = 0;
    std::vector<SDL_Rect> rects;  // in the order of the sizes given
};

// Places pictures of the given sizes on shelves, tallest first, in a roughly square sheet,
// with `padding` transparent pixels between them and around the edge.
SheetLayout LayOutSheet(const std::vector<SDL_Point>& sizes, int padding);

}  // namespace art
