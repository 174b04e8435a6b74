#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

// The stage-clear popup: lines the stage's customers up in its sockets.
class PopupInit : public ObjectBase {
public:
    // A customer stands this far above its socket, on its pad.
    static constexpr float kSeatUp = 1.57f;
    // Where its ice cream stands: beside the feet, on the pad, at this scale.
    static constexpr float kServedBeside = 1.25f, kServedUp = 0.3f, kServedScale = 0.6f;

    // Its direct children are the sockets.
    engine::Ref<engine::GameObject> socket_Customers;
    std::vector<engine::Ref<engine::GameObject>> socketList;

    // Seats `customer` in socket `index`; the first socket's customer faces the other way.
    void AddPopupCustomer(engine::GameObject* customer, int index);

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;
};
