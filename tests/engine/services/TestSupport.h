/*
 * Gives the service tests a guard that changes environment variables and undoes the changes when
 * it is destroyed. Each change records the current value before applying the new one, so the saved
 * list is an undo log replayed at scope exit.
 */
#pragma once

#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace services_test {

// Sets or clears environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        // Undone newest first, so a name set twice ends at its original: A to B to C saves A, B
        // and restores B, then A.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Apply(it->name, it->value);
    }

    void Set(const std::string& name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name.c_str());
        // Copied before Apply runs, because a later setenv may invalidate the pointer getenv
        // returned. Null means unset, which is kept apart from an empty value.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        Apply(name, value);
    }

private:
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::vector<Saved> saved_;
};

}  // namespace services_test
