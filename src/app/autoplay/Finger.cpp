/*
 * Turns gestures into a queue of touch events that Pump hands to SDL one per call, so a gesture
 * added while another is playing starts after it.
 */
#include "app/autoplay/Finger.h"

void Finger::Tap(engine::Vec2 screen) {
    queue_.push_back({SDL_FINGERDOWN, screen});
    queue_.push_back({SDL_FINGERUP, screen});
}

void Finger::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    queue_.push_back({SDL_FINGERDOWN, from});
    // Counting from 1 makes the last motion land exactly on the target: with 4 frames the
    // fractions are 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= frames; ++i)
        queue_.push_back(
            {SDL_FINGERMOTION, engine::Vec2::Lerp(from, to, static_cast<float>(i) / frames)});
    queue_.push_back({SDL_FINGERUP, to});
}

void Finger::Stroke(const std::vector<engine::Vec2>& points, int frames, int rest) {
    if (points.empty()) return;
    queue_.push_back({SDL_FINGERDOWN, points.front()});
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        for (int i = 1; i <= frames; ++i)
            queue_.push_back(
                {SDL_FINGERMOTION,
                 engine::Vec2::Lerp(points[leg - 1], points[leg], static_cast<float>(i) / frames)});
        for (int i = 0; i < rest; ++i) queue_.push_back({kRest, points[leg]});
    }
    queue_.push_back({SDL_FINGERUP, points.back()});
}

void Finger::Pump(int width, int height) {
    if (queue_.empty()) return;
    const Event next = queue_.front();
    queue_.pop_front();
    // A rest uses up its frame without pushing anything, so the finger stays down where it was.
    if (next.type == kRest) return;
    SDL_Event e{};
    e.type = next.type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 0;
    e.tfinger.x = next.at.x / static_cast<float>(width);
    // SDL measures touches from 0 to 1 with y pointing down, so y is flipped: 200 pixels up on a
    // screen 800 high becomes 0.75.
    e.tfinger.y = 1.0f - next.at.y / static_cast<float>(height);
    e.tfinger.pressure = next.type == SDL_FINGERUP ? 0.0f : 1.0f;
    SDL_PushEvent(&e);
}
