/*
 * Copies the sorting layer of the container above a nested sprite onto that sprite at each passive
 * update. The container is looked up at start and, while none is known, again at fixed updates.
 */
#include "making/FollowContainerLayerObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "making/IceCreamContainer.h"

void FollowContainerLayerObject::Reflect(engine::Fields& f) {
    f("spriteRenderer", spriteRenderer);
    f("parentLevel", parentLevel);
}

void FollowContainerLayerObject::FindContainer() {
    engine::Transform* t = &transform();
    // Level 0 climbs one parent, level 2 climbs three. Running out of parents leaves container
    // unset for a later try.
    for (int i = 0; i <= parentLevel; ++i) {
        t = t->parent();
        if (!t) return;
    }
    container = t->GetComponent<IceCreamContainer_DraggableObject>();
}

void FollowContainerLayerObject::PassiveUpdate() {
    if (!container || !spriteRenderer) return;
    const int layer = container->GetSpritesLayer();
    // The index is -1 when the container has no first renderer; the sprite then keeps its layer.
    if (layer >= 0) spriteRenderer->sortingLayerName = engine::kSortingLayers[layer];
}

void FollowContainerLayerObject::PassiveFixedUpdate() {
    if (!container) FindContainer();
}
