/*
 * Turns SDL touch, mouse and key events into per-frame touch states. HandleEvent only queues
 * changes as events arrive; BeginFrame then applies the queue to the touch list, holding back what
 * does not fit in this frame. Events handled after BeginFrame therefore show up a frame later. The
 * list the game reads leaves out fingers that were down while a cover was up. Input's static calls
 * forward to the current runtime's system, so a runtime must exist.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
InputSystem& system() { return Runtime::Current().input(); }
}  // namespace

int Input::touchCount() { return static_cast<int>(system().uncoveredTouches().size()); }

Vec2 Input::lastTouchPosition() { return system().lastTouchPosition(); }

Touch Input::GetTouch(int index) {
    const auto& touches = system().uncoveredTouches();
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[index];
}

bool Input::GetBackKeyDown() { return system().backKeyDown(); }

// SDL reports fingers as fractions with y running down, so y is flipped: 0.25 at height 720
// becomes 540.
Vec2 InputSystem::FromNormalized(float x, float y) const {
    // Snapped to 1/64 pixel, so a point sent as whole pixels comes back as whole pixels.
    const auto& r = Runtime::Current().render();
    auto snap = [](float v) { return std::round(v * 64.0f) / 64.0f; };
    return {snap(x * r.width()), snap((1.0f - y) * r.height())};
}

Vec2 InputSystem::FromWindow(int x, int y) const {
    const auto& r = Runtime::Current().render();
    return {static_cast<float>(x), static_cast<float>(r.height() - y)};
}

void InputSystem::Queue(Kind kind, int finger, Vec2 position) {
    pending_.push_back({kind, finger, position});
}

void InputSystem::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN:
            Queue(Kind::Down, static_cast<int>(e.tfinger.fingerId),
                  FromNormalized(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            Queue(Kind::Move, static_cast<int>(e.tfinger.fingerId),
                  FromNormalized(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            Queue(Kind::Up, static_cast<int>(e.tfinger.fingerId),
                  FromNormalized(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also sends mouse events made from touches; taking them would count one finger
            // twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            Queue(Kind::Down, kMouseFinger, FromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // A mouse moving with no button held is not a touch.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            Queue(Kind::Move, kMouseFinger, FromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = false;
            Queue(Kind::Up, kMouseFinger, FromWindow(e.button.x, e.button.y));
            break;
        case SDL_KEYDOWN:
            // Key repeat is skipped, so holding the key counts as one press.
            if (!e.key.repeat &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                backPending_ = true;
            break;
        case SDL_WINDOWEVENT:
            // Losing the window mid-press must not leave a finger stuck down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
            break;
        default:
            break;
    }
}

// Replays the queue over the live touches to find which fingers will still be down at its end, and
// cancels just those. A finger with a queued Up and then a Down gets one Cancel; one whose Cancel
// is already queued gets no second.
void InputSystem::CancelAll() {
    mouseDown_ = false;
    std::vector<int> down;
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            down.push_back(t.fingerId);
    for (const Event& ev : pending_) {
        if (ev.kind == Kind::Down)
            down.push_back(ev.finger);
        else if (ev.kind != Kind::Move)
            std::erase(down, ev.finger);
    }
    // The empty position is never read: BeginFrame handles Cancel before it uses positions.
    for (int finger : down) Queue(Kind::Cancel, finger, {});
}

void InputSystem::BeginFrame() {
    backKeyDown_ = std::exchange(backPending_, false);
    std::erase_if(touches_, [&](const Touch& t) {
        const bool gone = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // Forgetting the finger here lets its next press start uncovered.
        if (gone) std::erase(coveredFingers_, t.fingerId);
        return gone;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Each touch takes at most one phase change a frame; what is left waits for the next.
    std::vector<int> changed;
    std::deque<Event> later;
    for (const Event& ev : pending_) {
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == ev.finger; });
        const bool blocked = std::find(changed.begin(), changed.end(), ev.finger) != changed.end();
        if (ev.kind == Kind::Down) {
            // A new press waits until the finger's old touch has been reported as ended and
            // removed.
            if (it != touches_.end() || blocked) {
                later.push_back(ev);
                continue;
            }
            touches_.push_back({ev.finger, ev.position, {}, TouchPhase::Began});
            changed.push_back(ev.finger);
            continue;
        }
        if (it == touches_.end()) {
            if (blocked) later.push_back(ev);  // the touch began this frame
            continue;
        }
        // Later events of this finger wait too, which keeps their order. Down, Move and Up queued
        // together give Began now, then Move and Up both apply next frame, ending as Ended.
        if (it->phase == TouchPhase::Began || it->phase == TouchPhase::Ended ||
            it->phase == TouchPhase::Canceled) {
            later.push_back(ev);
            continue;
        }
        if (ev.kind == Kind::Cancel) {
            // The system takes the finger away; it is still where it was last seen.
            it->phase = TouchPhase::Canceled;
            changed.push_back(ev.finger);
            continue;
        }
        // Several moves in a frame add up: x going 10, 14, 20 gives a delta of 10. An Up adds its
        // last stretch as well.
        it->deltaPosition = it->deltaPosition + (ev.position - it->position);
        it->position = ev.position;
        if (ev.kind == Kind::Move) {
            // A move is not recorded as a change, so more moves or an Up can still apply this
            // frame.
            it->phase = TouchPhase::Moved;
        } else {
            it->phase = TouchPhase::Ended;
            changed.push_back(ev.finger);
        }
    }
    pending_ = std::move(later);
    coveredFrame_ = covers_ > 0;
    uncovered_.clear();
    for (const Touch& t : touches_) {
        const bool covered =
            std::find(coveredFingers_.begin(), coveredFingers_.end(), t.fingerId) !=
            coveredFingers_.end();
        // A finger seen during a covered frame stays hidden until its touch ends, even if the
        // cover goes first, so a press begun under a cover never reaches the game halfway through.
        if (coveredFrame_ && !covered) coveredFingers_.push_back(t.fingerId);
        if (!coveredFrame_ && !covered) uncovered_.push_back(t);
    }
    // Touches keep the order they began in, so the front one is the earliest.
    if (!uncovered_.empty()) lastTouchPosition_ = uncovered_.front().position;
}

}  // namespace engine
