#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

class StoreFinder;

// The map's background under the finger: it trails the drag (up to two units past either
// end) and, on release, hands the swipe to the store finder to snap onto a store.
class BackgroundScroll_DragObject : public DragDropObjectBase {
public:
    float lerpSpeed = 1;
    float sensitivity = 1;
    // The x that shows the first store and the x that shows the last; minX is the larger.
    float minX = 0, maxX = 0;
    engine::Vec2 inputPos, lastPos, deltaPos, newPos;
    float correctedValue = 0;
    engine::Ref<StoreFinder> storeFinder;

    void InteractionBegin() override;
    void InteractionPlay() override {}
    void InteractionEnd() override;
    void PassiveUpdate() override;

    void Reflect(engine::Fields& f) override;

private:
    static engine::Vec2 TouchWorld();
};
