#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

// The making test table is not a stage, so no play phase runs it: this drives the customer,
// input and object managers in the play phase's order, each frame and fixed step.
class MakingTable : public engine::Behaviour {
protected:
    void Update() override;
    void FixedUpdate() override;
};

// The making table's stand-in for the screens' object switches: "ActiveScript", or a tap on
// it, shows the objects in `show` and hides those in `hide`. A tap is refused while the shop
// works (a scoop, a topping or a sale under way), so the craft popup never opens over it.
class MakingTableSwitch : public TouchObjectBase {
public:
    std::vector<engine::Ref<engine::GameObject>> show;
    std::vector<engine::Ref<engine::GameObject>> hide;

    void ActiveScript();
    void InteractionBegin() override;
    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;
};
