#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class BackgroundScroll_DragObject;

// Puts the map onto a store: by index, by the arrow buttons, or by snapping after a drag.
// Animated moves overshoot the store by almost two units, then settle on it.
class StoreFinder : public engine::Behaviour {
public:
    enum class DRAGSTATE { NONE = 0, LEFT = 1, RIGHT = 2 };

    engine::Ref<engine::GameObject> background_ScrollObject;
    // The stores from left to right, children of the background.
    std::vector<engine::Ref<engine::GameObject>> storeList;
    // Element 0 steps left, 1 right.
    std::vector<engine::Ref<engine::Button>> MoveButton;
    engine::Ref<BackgroundScroll_DragObject> backgroundScroll;
    int index = 0;
    engine::RoutineHandle MoveCoroutine;

    void MoveLeft();
    void MoveRight();
    void MoveIndex(int storeIndex, bool animation);
    void SetPosition(int storeIndex, bool animation);
    void DragStart();
    void DragEnd(DRAGSTATE state);
    int GetIndex() const { return index; }
    bool IsMoveAnimationing() const { return static_cast<bool>(MoveCoroutine); }

    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void Awake() override;

private:
    engine::Routine MoveMap(engine::Vec2 pos);
    void PutBackground(engine::Vec2 pos);
    engine::Vec2 BackgroundPosition() const;
    int StoreCount() const { return static_cast<int>(storeList.size()); }
};
