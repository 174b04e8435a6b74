#pragma once

// Registers the advertising behaviours by name, for scene files.
void RegisterAdsTypes();
