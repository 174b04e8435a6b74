// Alone in its file, so a program that defines these functions itself never links the build
// tree's paths.
#include "engine/core/RuntimeOptions.h"

namespace engine {

std::filesystem::path DevelopmentAssets() { return ICECREAM_DEFAULT_ASSETS; }
std::filesystem::path DevelopmentBuiltAssets() { return ICECREAM_BUILT_ASSETS; }
#ifdef ICECREAM_BUILT_PLUGINS
std::filesystem::path DevelopmentPlugins() { return ICECREAM_BUILT_PLUGINS; }
#else
std::filesystem::path DevelopmentPlugins() { return {}; }  // a page links its plugins in
#endif

}  // namespace engine
