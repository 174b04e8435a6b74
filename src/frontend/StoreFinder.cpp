#include "frontend/StoreFinder.h"

void StoreFinder::MoveIndex(int storeIndex, bool) { index = storeIndex; }
