#pragma once

#include "objects/ObjectBase.h"

// Marks the scene object under the finger; the input manager moves it, it does nothing itself.
class CursorObject : public ObjectBase {};
