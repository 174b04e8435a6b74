#pragma once

// Makes the launcher's behaviours nameable in scene and template files.
void RegisterLauncherTypes();
