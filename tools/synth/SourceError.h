#pragma once

#include <stdexcept>
#include <string>

namespace synth {

// A mistake in a sound source: what() reads "file:line: what is wrong".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& problem)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + problem),
          file_(file),
          line_(line) {}

    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

}  // namespace synth
