#pragma once

// Makes the shop floor's behaviours (and the stage-clear popup's) nameable in content.
void RegisterShopTypes();
