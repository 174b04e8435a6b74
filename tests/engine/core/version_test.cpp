#include <gtest/gtest.h>

#include "engine/core/Version.h"

TEST(Version, HasName) { EXPECT_STREQ(engine::kEngineName, "icecream-engine"); }
