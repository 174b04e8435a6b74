/*
 * Overwrites the level without comparing it, so callers must check beforehand that it rises.
 */
#include "framework/UserLevel.h"

#include "engine/core/Runtime.h"
#include "engine/services/OfferWall.h"
#include "engine/settings/Settings.h"

void SetUserLevel(int level) {
    engine::OfferWall::Current().SetUserLevel(level);
    engine::Runtime::Current().settings().SetInt("USER_LEVEL", level);
}
