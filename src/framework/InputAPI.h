#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace TaviAPI {

// Touch phases and positions, and hit tests of screen points against the scene's 2D colliders.
// `button` is a touch number.
class InputAPI {
public:
    // None when fewer than button + 1 touches are down.
    static InputType GetCurrentInputType(int button);
    static bool CheckInputBegin(int button);
    // Touch 0's screen position whatever `button` is; where the last touch was seen when
    // none is down.
    static engine::Vec2 GetInputPos(int button);

    // The screen point as a world point of the main camera, depth dropped; none without one.
    static std::optional<engine::Vec2> ScreenToWorld(engine::Vec2 screen);

    // The first hit at the screen point whose object carries `tag`, or an empty hit.
    static engine::RaycastHit2D SearchHitWithVec2(engine::Vec2 v2pos, std::string_view tag);

    // The first hit at the screen point whose object has a T and, unless `layer_sName` is
    // empty, lies on that layer; or an empty hit.
    template <class T>
    static engine::RaycastHit2D SearchHitWithVec2_IncludingComponent(engine::Vec2 v2pos,
                                                                     std::string_view layer_sName) {
        const int layer = layer_sName.empty() ? -1 : engine::NameToLayer(layer_sName);
        for (engine::RaycastHit2D& hit : HitsAt(v2pos)) {
            const engine::GameObject& object = hit.collider->gameObject();
            if (!object.GetComponent<T>()) continue;
            if (!layer_sName.empty() && object.layer() != layer) continue;
            return hit;
        }
        return {};
    }

private:
    // Every collider at the screen point, in the order the physics query reports them.
    static std::vector<engine::RaycastHit2D> HitsAt(engine::Vec2 v2pos);
};

}  // namespace TaviAPI
