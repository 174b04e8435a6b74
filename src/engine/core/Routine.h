#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// A timed routine: a C++20 coroutine that waits with
//   co_await WaitForSeconds(0.5f);   co_await WaitForEndOfFrame();
//   co_await WaitForFixedUpdate();   co_await NextFrame();   co_await OtherRoutine();
// Routines are started by Behaviour::StartCoroutine and run on the main thread.
class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Resume {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(
                    std::coroutine_handle<promise_type> h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Resume{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it to its end inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    Handle handle_;
};

// Identifies a started routine, for StopCoroutine. Zero is no routine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { NextFrame, Seconds, EndOfFrame, FixedUpdate };

namespace detail {
// Records the wait of the innermost running routine; the scheduler resumes it when due.
void SuspendOn(std::coroutine_handle<> leaf, WaitKind kind, float seconds);

struct WaitAwaiter {
    WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { SuspendOn(h, kind, seconds); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes after this many seconds of game time. It holds no state, so one instance may be
// shared by every routine that waits the same time.
struct WaitForSeconds {
    float seconds;
    explicit constexpr WaitForSeconds(float s) : seconds(s) {}
    detail::WaitAwaiter operator co_await() const { return {WaitKind::Seconds, seconds}; }
};
// Resumes after rendering, at the end of the current frame.
struct WaitForEndOfFrame {
    detail::WaitAwaiter operator co_await() const { return {WaitKind::EndOfFrame, 0}; }
};
// Resumes after the next fixed step's physics.
struct WaitForFixedUpdate {
    detail::WaitAwaiter operator co_await() const { return {WaitKind::FixedUpdate, 0}; }
};
// Resumes in the next frame, after Update.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {WaitKind::NextFrame, 0}; }
};

}  // namespace engine
