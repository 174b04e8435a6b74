/*
 * Collects the popup's sockets in Start, then moves customers into them one at a time.
 * AddPopupCustomer depends on that list: until Start has run it is empty, and an index of any
 * value throws.
 */
#include "frontend/PopupInit.h"

#include <string>

#include "making/IceCreamContainer.h"

void PopupInit::Reflect(engine::Fields& f) {
    ObjectBase::Reflect(f);
    f("socket_Customers", socket_Customers);
}

void PopupInit::Start() {
    const engine::Transform& sockets = socket_Customers->transform();
    for (int i = 0; i < sockets.childCount(); ++i)
        socketList.emplace_back(&sockets.GetChild(i)->gameObject());
}

void PopupInit::AddPopupCustomer(engine::GameObject* customer, int index) {
    if (index < 0 || index >= static_cast<int>(socketList.size()) || !socketList[index])
        throw std::out_of_range("the stage-clear popup has no socket " + std::to_string(index));
    engine::Transform& seat = socketList[static_cast<std::size_t>(index)]->transform();
    engine::Transform& t = customer->transform();
    t.SetParent(&seat, true);
    t.SetLocalPosition({0, kSeatUp, 0});
    if (index == 0) t.SetLocalScale({-1, 1, 1});
    // Held up in the hand, an ice cream would cover its neighbour's face: it stands on the
    // pad beside its customer's feet instead, smaller.
    if (auto* served = customer->GetComponentInChildren<IceCreamContainer_DraggableObject>()) {
        engine::Transform& c = served->transform();
        // Its parent becomes the socket, not the customer, so the mirroring of the first socket's
        // customer flips neither the ice cream nor its offset. Its height comes to 1.57 + 0.3 =
        // 1.87 above the socket.
        c.SetParent(&seat, false);
        c.SetLocalRotation(0);
        c.SetLocalScale({kServedScale, kServedScale, 1});
        c.SetLocalPosition({kServedBeside, kSeatUp + kServedUp, 0});
    }
}
