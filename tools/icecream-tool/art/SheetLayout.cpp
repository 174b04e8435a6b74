/*
 * Packs rectangles on shelves: it derives a shelf width from the total padded area, fills shelves
 * from the tallest picture down, and stores each rectangle at its input index.
 */
#include "art/SheetLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace art {

SheetLayout LayOutSheet(const std::vector<SDL_Point>& sizes, int padding) {
    SheetLayout layout;
    layout.rects.resize(sizes.size());
    if (sizes.empty()) return layout;

    double area = 0;
    int widest = 0;
    for (const SDL_Point& s : sizes) {
        area += double(s.x + padding) * (s.y + padding);
        widest = std::max(widest, s.x);
    }
    // The first term lets the widest picture fit on a shelf. Four pictures of 10 x 10 with padding
    // 2 give sqrt(576) + 2 = 26, so two fit on each shelf.
    const int shelfWidth =
        std::max(widest + 2 * padding, int(std::ceil(std::sqrt(area))) + padding);

    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].y > sizes[b].y; });

    int x = padding, y = padding, shelfHeight = 0;
    for (const std::size_t i : order) {
        const SDL_Point& s = sizes[i];
        // The first picture on a shelf never wraps, so no shelf stays empty.
        if (x > padding && x + s.x + padding > shelfWidth) {
            y += shelfHeight + padding;
            x = padding;
            shelfHeight = 0;
        }
        layout.rects[i] = {x, y, s.x, s.y};
        layout.width = std::max(layout.width, x + s.x + padding);
        x += s.x + padding;
        shelfHeight = std::max(shelfHeight, s.y);
    }
    layout.height = y + shelfHeight + padding;
    return layout;
}

}  // namespace art
