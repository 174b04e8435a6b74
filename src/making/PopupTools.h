#pragma once

#include "effects/ShakeObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

class IceCream_InteractionObject;
class IceCreamRackObject;
class Main_IceCreamObject;

// A flavour button of the craft popup: shows its flavour in the large tub.
class PopupIceCream_TouchObject : public TouchObjectBase {
public:
    engine::Ref<engine::SpriteRenderer> bucketRenderer;
    engine::Ref<engine::SpriteRenderer> iceCreamRenderer;

    void InteractionBegin() override;
    void Reflect(engine::Fields& f) override;
};

// The craft popup's big scoop or paddle: a tap selects it, a tap on the large tub scoops
// ("Anim_scoopup_01"), and a second tap on it drops the scoop into the popup's container
// ("Anim_drop_01"). The paddle serves pints, the scoop everything else. The picked-up tool
// glows; a tap on a tool that cannot serve the container shakes it "no" ("Refuse") with a
// soft sound, so a child sees why nothing happens.
class PopupIceCreamTool_Object : public TouchObjectBase {
public:
    enum class ToolState { ScoopIdle = 0, ScoopUpState = 1, ScoopDownState = 2 };

    engine::Ref<engine::SpriteRenderer> scoopIceCreamRenderer;
    engine::Ref<ShakeObject> shakeObject;
    bool isPaddle = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Main_IceCreamObject> mainIceCream;
    engine::Ref<IceCreamRackObject> craftRack;
    engine::Ref<IceCream_InteractionObject> iceCreamDataObject;
    engine::Ref<engine::GameObject> glow;
    ToolState toolState = ToolState::ScoopIdle;

    static constexpr const char* kRefuseSound = "tool_nope";

    // The large tub was tapped with this tool selected.
    void ScoopUpIceCream(IceCream_InteractionObject* tmpDataObject);
    // From "Anim_scoopup_01": the ice cream comes onto the tool.
    void SetScoopUp();
    // From "Anim_drop_01": it leaves the tool for the container.
    void SetScoopDown();
    bool IsRunning() const { return bool(routine); }

    void InteractionBegin() override;
    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void OnEnable() override;

private:
    void SelectScoop();
    void Refuse();
    void Glow(bool on);
    void FindParts();
    bool ServesThisContainer() const;
    engine::Routine ScoopUp();
    engine::Routine ScoopDown();

    engine::RoutineHandle routine;
};
