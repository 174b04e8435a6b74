// Timed routines and delayed calls of the runtime.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// The entry being resumed right now, or null. SuspendOn needs it because an awaiter knows only its
// coroutine handle, not the entry it belongs to.
detail::RoutineEntry* running = nullptr;
}

namespace detail {
void SuspendOn(std::coroutine_handle<> leaf, WaitKind kind, float seconds) {
    auto* e = running;
    if (!e) return;
    const auto& t = timeState();
    // With nested routines this is the innermost one, so the next resume continues there and not
    // at the root. A 0.5 s wait begun at time 2.0 gets wakeTime 2.5.
    e->leaf = leaf;
    e->wait = kind;
    e->wakeTime = Time::timeAsDouble() + seconds;
    e->waitFrame = t.frameCount;
    e->waitFixedStep = t.fixedStepCount;
}
}  // namespace detail

RoutineHandle Runtime::StartRoutine(Behaviour& owner, Routine routine) {
    // From here the Routine no longer destroys the coroutine; an empty one yields the zero handle.
    auto handle = routine.release();
    if (!handle) return {};
    auto entry = std::make_unique<detail::RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = Ref<Behaviour>(&owner);
    entry->root = handle;
    entry->leaf = handle;
    // Entries live on the heap, so this reference survives routines_ growing while the routine
    // runs.
    detail::RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    ResumeEntry(e);
    return {e.id};
}

void Runtime::ResumeEntry(detail::RoutineEntry& e) {
    // A routine may start another one, so the outer entry is put back once the inner one waits or
    // ends.
    detail::RoutineEntry* outer = running;
    running = &e;
    e.running = true;
    e.leaf.resume();
    e.running = false;
    running = outer;
    if (e.root.done()) {
        e.finished = true;
        // The promise stored the exception, so resume() itself did not throw; a nested routine's
        // error gets here only if its awaiting parents let it through.
        if (auto error = e.root.promise().error) {
            Guard(*e.owner.get(), "routine", [&] { std::rethrow_exception(error); });
        }
    }
}

void Runtime::ResumeRoutines(ResumePoint point) {
    const auto& t = detail::timeState();
    const double now = Time::timeAsDouble();
    // Routines started while resuming wait for the next resume point.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::RoutineEntry& e = *routines_[i];
        if (e.finished || !e.owner) continue;
        bool due = false;
        switch (e.wait) {
            case WaitKind::NextFrame:
                // The frame test holds back a routine that began waiting earlier in this same
                // frame, so even WaitForSeconds(0) skips to the next one.
                due = point == ResumePoint::Update && e.waitFrame < t.frameCount;
                break;
            case WaitKind::Seconds:
                due = point == ResumePoint::Update && e.waitFrame < t.frameCount &&
                      now + 1e-6 >= e.wakeTime;
                break;
            case WaitKind::EndOfFrame:
                // Needs no frame test: each entry is visited once per walk, so waiting again from
                // here lasts until the next frame.
                due = point == ResumePoint::EndOfFrame;
                break;
            case WaitKind::FixedUpdate:
                due = point == ResumePoint::FixedStep && e.waitFixedStep < t.fixedStepCount;
                break;
        }
        if (due) ResumeEntry(e);
    }
    // A coroutine still on the call stack must not be freed, hence the running test.
    std::erase_if(routines_,
                  [](const auto& e) { return (e->finished || !e->owner) && !e->running; });
}

// Stopping only marks: the list may be mid-walk. Marked routines are dropped after the walk.
void Runtime::StopRoutine(RoutineHandle handle) {
    for (auto& e : routines_)
        if (e->id == handle.id) e->finished = true;
}

void Runtime::StopRoutinesOf(const Behaviour& owner) {
    for (auto& e : routines_)
        if (e->owner.get() == &owner) e->finished = true;
}

void Runtime::Invoke(Behaviour& target, std::string method, float seconds) {
    invokes_.push_back(
        {Ref<Behaviour>(&target), std::move(method), Time::timeAsDouble() + seconds});
}

void Runtime::CancelInvoke(const Behaviour& target, const std::string* method) {
    // A null method matches every call on the target. Clearing the Ref is enough, since RunInvokes
    // drops entries without a target.
    for (auto& inv : invokes_)
        if (inv.target.get() == &target && (!method || inv.method == *method)) inv.target.reset();
}

bool Runtime::IsInvoking(const Behaviour& target, const std::string& method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const detail::InvokeEntry& inv) {
        return inv.target.get() == &target && inv.method == method;
    });
}

void Runtime::RunInvokes() {
    const double now = Time::timeAsDouble();
    // Due calls leave invokes_ before any of them runs, because a called method may use Invoke and
    // grow that list; such new calls wait for the next frame.
    std::vector<detail::InvokeEntry> due;
    for (auto& inv : invokes_)
        if (inv.target && now + 1e-6 >= inv.due) {
            due.push_back(inv);
            inv.target.reset();
        }
    std::erase_if(invokes_, [](const detail::InvokeEntry& inv) { return !inv.target; });
    // Calls run by due time, ties in the order they were made: after Invoke of A in 0.3 s and then
    // B in 0.1 s, a late frame finding both due runs B first.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due < b.due; });
    for (auto& inv : due)
        if (Behaviour* b = inv.target.get())
            Guard(*b, "Invoke", [&] { b->CallMethod(inv.method); });
}

}  // namespace engine
