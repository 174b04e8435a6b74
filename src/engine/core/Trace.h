#pragma once

#include <string_view>

namespace engine {

// One line on stdout per notable step (scene loads, game phases) when tracing is on.
void SetTraceEnabled(bool enabled);
bool TraceEnabled();
void Trace(std::string_view line);

}  // namespace engine
