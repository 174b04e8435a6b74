#pragma once

#include <memory>
#include <vector>

#include "data/AudioClipData.h"
#include "data/IceCreamData.h"
#include "effects/SetPosition_Object.h"
#include "effects/SmoothRotate_Object.h"
#include "effects/SwitchSprite.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

class IceCream_InteractionObject;

enum class ToolState { None = 0, Pick = 1, Wait = 2, Move = 3, Done = 4 };

// The cycle the scoop tool and the paddle share: fly to the tub, dig ("Move"), fly over the
// container, drop ("Drop"), then serve the tub asked for meanwhile or go home. The two tools
// differ only in the points of Traits. A tap on the tool itself does nothing.
class ToolCycle : public TouchObjectBase {
public:
    static constexpr float kRecallDelay = 1.0f;

    engine::Ref<SmoothRotate_Object> smoothRotate;
    engine::Ref<engine::SpriteRenderer> iceCreamOnScoop;
    std::vector<engine::Ref<AudioClipData>> scoopUpClips;
    engine::Ref<AudioClipData> pickClip;
    engine::Ref<AudioClipData> dropClip;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> targetIceCream;
    engine::Ref<engine::Transform> originPoint;
    engine::Ref<IceCream_InteractionObject> iceCream_object;
    std::shared_ptr<engine::Sprite> loaded_IceCreamSprite;
    std::shared_ptr<IceCreamData> iceCreamData;
    engine::Ref<engine::GameObject> iceCream_GameObject;
    bool isPickTool = false;
    engine::Ref<SetPosition_Object> setPosition;
    ToolState state = ToolState::None;

    // A tub asks for a scoop; `target` is the tub's point for this tool. A request while the
    // tool is busy waits, and a later one replaces it.
    void RequestScoop(engine::Transform* target);
    // From the "Move" clip, over the tub: takes the flavour under the tool.
    bool TryToAddIceCream();
    // From the "Drop" clip, over the container: the scoop leaves the tool.
    void DropIceCreamSprite();

    void InteractionBegin() override {}
    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    struct Traits {
        const char* originName;
        float restTilt;
        int spriteIndex;
        // How far above the scoop's slot the tool stops to drop it.
        float dropLift;
        // The scoop tool takes the lock again when it reaches the tub; the paddle does not.
        bool lockOnArrival;
        // The paddle's animator rests while it carries the scoop.
        bool animatorOffWhileCarrying;
    };
    virtual const Traits& traits() const = 0;
    // The tool's own looks back to their first variant.
    virtual void ResetLooks() {}

    void Start() override;

private:
    void MoveToIceCream();
    void ActiveInteraction();
    void AddIceCream();
    void CompeleteEffect();
    // The end of a drop, or of a dig that came back empty: the next tub, or home.
    void FinishCycle();
    void ReturnToOrigin();
    void SetNone();
    void SetAnimatorOn(bool on);
    void SetScooping(bool on);
    void DigFromAnimation() { TryToAddIceCream(); }
    engine::Routine WaitForScoop();
    engine::Routine WaitForDrop();
    engine::Routine delayToRecall(float delayTime);

    engine::RoutineHandle recall;
};

// The scoop tool, tagged "Scoop": fills every container but the pint.
class Scoop_DragObject : public ToolCycle {
public:
    engine::Ref<SwitchSprite> switchSprite;

    void OnPickIceCreamTool(engine::Transform* target) { RequestScoop(target); }

protected:
    const Traits& traits() const override;
    void ResetLooks() override;
    void Start() override;
};

// The paddle, tagged "Paddle": fills pints.
class Paddle_TouchObject : public ToolCycle {
public:
    static constexpr float kDropLift = 0.432f;

    void PickIceCreamTool(engine::Transform* target) { RequestScoop(target); }

protected:
    const Traits& traits() const override;
};
