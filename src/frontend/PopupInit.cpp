/*
 * Start gathers the children of socket_Customers in child order, and AddPopupCustomer later uses
 * that order as the socket index, so customers can be seated only after Start has run.
 */
#include "frontend/PopupInit.h"

#include <string>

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
    // Also catches a list still empty before Start and a socket whose object is gone.
    if (index < 0 || index >= static_cast<int>(socketList.size()) || !socketList[index])
        throw std::out_of_range("the stage-clear popup has no socket " + std::to_string(index));
    engine::Transform& t = customer->transform();
    // The parent is set first because the local position that follows is measured from the socket.
    t.SetParent(&socketList[static_cast<std::size_t>(index)]->transform(), true);
    t.SetLocalPosition({0, 1.57f, 0});
    if (index == 0) t.SetLocalScale({-1, 1, 1});
}
