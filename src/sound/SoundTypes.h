#pragma once

// Makes the sound behaviours nameable in scene files.
void RegisterSoundTypes();
