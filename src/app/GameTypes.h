#pragma once

// Makes every game behaviour nameable in scene files.
void RegisterGameTypes();
