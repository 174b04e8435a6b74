#pragma once

// Makes the framework's behaviours nameable in scene files.
void RegisterFrameworkTypes();
