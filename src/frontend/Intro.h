#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

// A stand-alone intro: the house zooms in, its door opens, and the open door leads into the
// first stage. A touch while one of its moves runs is ignored.
class Intro : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> OpenImages;
    engine::Ref<engine::GameObject> StartButton, House, Close, Open;
    engine::RoutineHandle curCoroutine;

    void OnTouchHouse();
    void OnTouchClose();
    void OnTouchOpen();

    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

private:
    engine::Routine HouseAction();
    engine::Routine OpenAction();
};
