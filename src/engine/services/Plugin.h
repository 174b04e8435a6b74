#pragma once

#include <functional>
#include <string>

namespace engine {

// Opens one of the engine's plugins, the shared libraries it loads only when a feature is
// first used: `fileName` in lib/icecream beside the installed program, else in
// DevelopmentPlugins() (a developer build's). `read` turns the library's `entry` symbol into
// its table, null when it is not a plugin of this engine. Every failure is logged under
// `what`; null when no candidate loads. A plugin that loads stays loaded.
const void* OpenPlugin(const char* what, const std::string& fileName, const char* entry,
                       const std::function<const void*(void* symbol)>& read);

// The same for a plugin whose entry is `const Table* entry(void)` and whose table starts
// with its ABI number, which must be `abi`.
template <typename Table>
const Table* OpenPlugin(const char* what, const std::string& fileName, const char* entry, int abi) {
    return static_cast<const Table*>(
        OpenPlugin(what, fileName, entry, [abi](void* symbol) -> const void* {
            const Table* table = reinterpret_cast<const Table* (*)()>(symbol)();
            return table && table->abi == abi ? table : nullptr;
        }));
}

}  // namespace engine
