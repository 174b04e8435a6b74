// Alone in its file, so a program that defines these functions itself never links the build
// tree's paths.
#include "engine/core/RuntimeOptions.h"

namespace engine {

std::filesystem::path DevelopmentAssets() { return ICECREAM_DEFAULT_ASSETS; }
std::filesystem::path DevelopmentBuiltAssets() { return ICECREAM_BUILT_ASSETS; }

}  // namespace engine
