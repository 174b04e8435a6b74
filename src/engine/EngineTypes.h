#pragma once

namespace engine {

// Makes every engine component nameable in content. The runtime calls it; safe to repeat.
void RegisterEngineTypes();

}  // namespace engine
