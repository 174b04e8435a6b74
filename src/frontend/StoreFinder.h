#pragma once

#include "engine/core/Behaviour.h"

// The map's positioning onto stores. (Its scrolling arrives with the map.)
class StoreFinder : public engine::Behaviour {
public:
    int index = 0;
    void MoveIndex(int storeIndex, bool animate);
};
