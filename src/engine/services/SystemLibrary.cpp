/*
 * Wraps dlopen and dlsym and keeps the first failure as text in error_, which later decides
 * whether CloseUnlessComplete closes the handle.
 */
#include "engine/services/SystemLibrary.h"

#include <dlfcn.h>

namespace engine {

SystemLibrary::SystemLibrary(const char* name) : name_(name) {
    handle_ = dlopen(name, RTLD_LAZY | RTLD_LOCAL);
    if (handle_) return;
    const char* reason = dlerror();
    error_ = "cannot load " + name_ + ": " + (reason ? reason : "");
}

void* SystemLibrary::Find(const char* symbol) {
    // The load error already stands in error_ and is kept.
    if (!handle_) return nullptr;
    void* found = dlsym(handle_, symbol);
    if (!found && error_.empty()) error_ = name_ + " has no " + symbol;
    return found;
}

void SystemLibrary::CloseUnlessComplete() {
    if (!handle_ || error_.empty()) return;
    dlclose(handle_);
    handle_ = nullptr;
}

}  // namespace engine
