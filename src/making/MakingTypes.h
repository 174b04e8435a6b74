#pragma once

// Registers the making behaviours under their names, for content to use.
void RegisterMakingTypes();
