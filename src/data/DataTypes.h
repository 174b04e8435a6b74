#pragma once

// Makes the data folder's behaviours nameable in scene files.
void RegisterDataTypes();
