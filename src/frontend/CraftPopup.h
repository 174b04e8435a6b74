#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

class DrawOrderObject;
class IceCreamRackObject;

// The close-up craft popup: each time it opens it shows the container on the main rack, with
// its scoops, on its own rack, with the order being made, and takes the touches for itself.
class InitCraftPopup : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> containerList;
    engine::Ref<IceCreamRackObject> craftRack;
    // The order of the customer at the counter, drawn beside the work; may be unset.
    engine::Ref<DrawOrderObject> drawOrder;
    // The bubble the order is drawn in: shown only with an order drawn in it, never empty.
    engine::Ref<engine::GameObject> orderCard;
    engine::Ref<engine::GameObject> container;

    // True when it also drew the order in the popup.
    bool AddContainer();
    void DeleteContainer();
    // The template showing the container kind of the craft record, or null.
    engine::GameObject* GetContainer_GameObject() const;

    void Reflect(engine::Fields& f) override;

protected:
    void OnEnable() override;
};

// The craft popup's close button: what was made in the popup goes back to the main rack and
// the touches go back to the shop.
class ExitUI : public TouchObjectBase {
public:
    void CopyAndPast_IceCream();
    void InteractionBegin() override;
};

// Registers the craft popup's behaviours under their names.
void RegisterCraftPopupTypes();
