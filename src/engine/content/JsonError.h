#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A content file that could not be read. what() is "<source>:<line>:<column>: <message>", or
// "<source>: <message>" when the file itself could not be opened (line and column are 0).
// Line and column are 1-based; the column counts UTF-8 characters, not bytes.
class JsonError : public std::runtime_error {
public:
    JsonError(std::string source, int line, int column, std::string message);

    const std::string& source() const { return source_; }
    int line() const { return line_; }
    int column() const { return column_; }
    const std::string& message() const { return message_; }

private:
    std::string source_;
    int line_;
    int column_;
    std::string message_;
};

}  // namespace engine
