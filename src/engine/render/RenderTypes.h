#pragma once

namespace engine {

// Makes the render components nameable in content: SpriteRenderer, Camera,
// PostProcessVolume, BlurEffect. Safe to call more than once.
void RegisterRenderTypes();

}  // namespace engine
