/*
 * Each late update, looks through the StoreFinder's stores and, once one is chosen, moves its own
 * camera vertically so the view stays between mapBottom and mapTop. x and z are left alone.
 */
#include "frontend/KeepZoomOnMap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "frontend/LoadScene_TouchObject.h"
#include "frontend/StoreFinder.h"

namespace {
bool AStoreIsChosen() {
    engine::GameObject* go = engine::GameObject::Find("StoreFinder");
    auto* finder = go ? go->GetComponent<StoreFinder>() : nullptr;
    if (!finder) return false;
    for (const auto& store : finder->storeList)
        if (auto* touch = store ? store->GetComponent<LoadScene_TouchObject>() : nullptr)
            if (touch->interactionActive()) return true;
    return false;
}
}  // namespace

float KeepZoomOnMap::Clamp(float y, float halfHeight, float mapBottom, float mapTop) {
    // A view as tall as the map or taller is centred; this also keeps the clamp's lower bound
    // below its upper one. With the map at -5.4 to 5.4 and half height 3, y = -4 becomes -2.4.
    if (mapTop - mapBottom <= 2 * halfHeight) return (mapTop + mapBottom) / 2;
    return std::clamp(y, mapBottom + halfHeight, mapTop - halfHeight);
}

void KeepZoomOnMap::LateUpdate() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera || !AStoreIsChosen()) return;
    engine::Vec3 p = transform().position();
    p.y = Clamp(p.y, camera->orthographicSize, mapBottom, mapTop);
    transform().SetPosition(p);
}

void KeepZoomOnMap::Reflect(engine::Fields& f) {
    f("mapBottom", mapBottom);
    f("mapTop", mapTop);
}
