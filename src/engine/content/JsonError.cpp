/*
 * Builds the exception's text and keeps its parts, so a catcher can word its own report.
 */
#include "engine/content/JsonError.h"

#include <utility>

namespace engine {
namespace {

std::string Describe(const std::string& source, int line, int column, const std::string& message) {
    if (line == 0) return source + ": " + message;
    return source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

}  // namespace

// The base class is initialised first, so Describe reads the strings before they are moved from.
JsonError::JsonError(std::string source, int line, int column, std::string message)
    : std::runtime_error(Describe(source, line, column, message)),
      source_(std::move(source)),
      line_(line),
      column_(column),
      message_(std::move(message)) {}

}  // namespace engine
