#pragma once

#include "engine/core/Behaviour.h"

// While the camera glides into a chosen store, keeps its view on the map's picture: the glide
// aims low and the zoom shrinks the view only step by step, which would otherwise show the
// bare background below the map for a moment. On the main camera of the map.
class KeepZoomOnMap : public engine::Behaviour {
public:
    // The map picture's lowest and highest world y.
    float mapBottom = -5.4f;
    float mapTop = 5.4f;

    // The camera y nearest to `y` whose view of half height `halfHeight` stays on the map.
    static float Clamp(float y, float halfHeight, float mapBottom, float mapTop);

    void Reflect(engine::Fields& f) override;

protected:
    void LateUpdate() override;
};
