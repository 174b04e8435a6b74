#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

// Drags a copy of a template out of this source: the copy hangs under the cursor, which
// follows the finger until the touch is released.
class DragObject : public DragDropObjectBase {
public:
    engine::Ref<engine::GameObject> DraggableObject;
    engine::Ref<engine::GameObject> cursorObject;
    engine::Ref<ObjectBase> instantObject;

    void InteractionBegin() override;
    void InteractionPlay() override;
    void InteractionEnd() override;

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveCursorToTouch();
};
