#pragma once

#include <string>

#include "data/DataEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "framework/ISingletonInstance.h"
#include "framework/ManagerBase.h"
#include "objects/ObjectBase.h"

// Touch 0 turned into the interaction calls of game objects: the first move beyond
// kDragDistance begins a drag on the draggable object under the finger and the release ends
// it; a release within kTapDistance of the start taps the touchable object there. It also
// keeps the cursor object under the finger, for dragged things to hang from.
class InputManager : public ManagerBase, public ISingletonInstance {
public:
    static constexpr float kDragDistance = 5;
    static constexpr float kTapDistance = 10;

    engine::Vec2 startPos;
    engine::Vec2 inputPos;
    InputType currentInputType = InputType::None;
    engine::RaycastHit2D hit;
    engine::Ref<DragDropObjectBase> dragObject;
    engine::Ref<TouchObjectBase> touchObject;
    std::string inputLayer = "Default";
    bool isDragActive = false;

    // The scene object tagged "InputCursor", or null.
    engine::GameObject* cursorObject() const { return cursorObject_.get(); }

    void PassiveUpdate() override;
    void PassiveFixedUpdate() override;

    engine::Vec2 GetInputPos() const { return inputPos; }
    void SetInputLayer(std::string layerName) { inputLayer = std::move(layerName); }

    void SingletonInit() override {}
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void TouchBegan();
    void TouchMoved();
    void TouchEnded();
    // The alive T under touch 0 on inputLayer, or null; the UI takes the touch first.
    template <class T>
    T* FindObjectUnderTouch();

    engine::Ref<engine::GameObject> cursorObject_;
};
