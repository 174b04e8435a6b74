/*
 * Writes trace lines to stdout while a process-wide switch, off at first, is on.
 */
#include "engine/core/Trace.h"

#include <cstdio>

namespace engine {

namespace {
bool enabled = false;
}

void SetTraceEnabled(bool on) { enabled = on; }
bool TraceEnabled() { return enabled; }

void Trace(std::string_view line) {
    if (!enabled) return;
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Flushed per line, so earlier lines survive a crash.
    std::fflush(stdout);
}

}  // namespace engine
