/*
 * Keeps the records for suspended coroutines and for method calls that are due later.
 */
#pragma once

#include <coroutine>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

namespace detail {

struct RoutineEntry {
    std::uint64_t id;
    Ref<Behaviour> owner;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::NextFrame;
    double wakeTime = 0;
    int waitFrame = 0;
    long waitFixedStep = 0;
    bool running = false;
    bool finished = false;

    ~RoutineEntry() {
        // The entry owns the root coroutine frame, so a copied entry would destroy that frame a
        // second time.
        if (root) root.destroy();
    }
};

struct InvokeEntry {
    Ref<Behaviour> target;
    std::string method;
    double due;
};

}  // namespace detail
}  // namespace engine
