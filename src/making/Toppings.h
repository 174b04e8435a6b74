#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/AudioClipData.h"
#include "effects/SetLocalPositionSmooth_Object.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "objects/ObjectBase.h"

class IceCreamRackObject;
class ToppingProperty;

// A topping dispenser: a tap drops one topping of its kind on the top scoop on the rack.
class Topping_TouchObject : public TouchObjectBase {
public:
    static constexpr int kMaxChildren = 20;

    engine::Ref<AudioClipData> dropAudioClip;
    engine::Ref<ToppingProperty> toppingProperty;
    engine::Ref<IceCreamRackObject> iceCreamRack;

    // What the kind calls when its drop is over.
    void EndTopperAnim();

    void InteractionBegin() override;
    void Reflect(engine::Fields& f) override { f("dropAudioClip", dropAudioClip); }

protected:
    void Start() override;

private:
    void PlayTopperAnim(engine::GameObject* targetIceCream);
};

// A kind of topping and its dispenser's animation. Each drop ends with EndDropTopper, once.
class ToppingProperty : public engine::Behaviour {
public:
    std::function<void()> EndDropTopper;

    virtual void OnPlayFailTopperAnim() {}
    virtual void OnPlayTopperAnim(engine::GameObject* /*targetIceCream*/) {}

protected:
    // A drop cut short (the dispenser switched off) still lets go of the lock.
    void OnDisable() override { FinishDrop(); }
    void FinishDrop();
    // A copy of `prefab` under the scoop, its first child's renderer ordered `order`.
    static engine::GameObject* PlaceTopping(const engine::GameObject* prefab,
                                            engine::GameObject& scoop, int order,
                                            std::shared_ptr<engine::Sprite> sprite);
    static int ScoopOrder(const engine::GameObject& scoop);
};

// Candies on the scoop, each drawn above the scoop and the toppings before it, or sticks,
// each drawn behind them. Successive toppings on one scoop step through the looks.
class LayeredTopping : public ToppingProperty {
public:
    static constexpr float kDropTime = 0.5f;

    engine::Ref<engine::GameObject> topping_Prefab;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> iceCream;
    int index = 0;

    void OnPlayFailTopperAnim() override;
    void OnPlayTopperAnim(engine::GameObject* targetIceCream) override;
    void Reflect(engine::Fields& f) override;

protected:
    // Above (+1) or behind (-1) the scoop and the toppings on it.
    virtual int Side() const = 0;
    virtual void StartOnNewScoop() { index = 0; }

private:
    engine::Routine WaitForTopperAnim();
};

class CandyProperty : public LayeredTopping {
protected:
    int Side() const override { return 1; }
};

class StickProperty : public LayeredTopping {
protected:
    int Side() const override { return -1; }
    // Successive scoops start on the two first looks in turn.
    void StartOnNewScoop() override;
};

// A syrup bottle that moves over the scoop, pours a drip and goes back.
class SyrupProperty : public ToppingProperty {
public:
    static constexpr float kPourHeight = 0.3f;

    engine::Ref<engine::GameObject> topping_Prefab;
    bool isLowestSortOrder = false;
    engine::Ref<engine::GameObject> iceCream;
    engine::Ref<engine::Animator> animator;
    engine::Vec2 deltaPos;

    void OnPlayFailTopperAnim() override;
    void OnPlayTopperAnim(engine::GameObject* targetIceCream) override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine WaitForTopperAnim();
};

// On topping templates: glides the new topping into its place under the scoop.
class ToppingObject : public ObjectBase {
public:
    engine::Ref<SetLocalPositionSmooth_Object> setPosition;

protected:
    void Start() override;
};

// A topping that stops touches from reaching what lies under it.
class IceCreamTopping_Object : public DragDropObjectBase {};
