#pragma once

// Registers the motion and visual effect components by name, for scene files.
void RegisterEffectTypes();
