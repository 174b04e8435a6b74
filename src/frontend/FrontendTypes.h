#pragma once

// Registers the front end's behaviours by name, for scene files.
void RegisterFrontendTypes();
