#pragma once

#include <string>

namespace engine {

// A system library the engine loads at run time rather than links, so that a run that never
// needs it never maps it (nor the libraries it brings). Opened bound lazily: a missing library
// still fails here, and only the functions called are ever resolved. A library left open stays
// open for the life of the program, as code on other threads may run in it.
class SystemLibrary {
public:
    explicit SystemLibrary(const char* name);

    // Fills `function` with the library's `symbol`, or null, noting the first symbol missing
    // in error().
    template <typename Function>
    SystemLibrary& Resolve(const char* symbol, Function& function) {
        function = reinterpret_cast<Function>(Find(symbol));
        return *this;
    }
    // Closes it when a function was missing, so nothing half-bound is ever used.
    void CloseUnlessComplete();
    // Empty while the library is open with every function asked for.
    const std::string& error() const { return error_; }

private:
    void* Find(const char* symbol);

    std::string name_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace engine
