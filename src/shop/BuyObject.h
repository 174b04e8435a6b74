#pragma once

#include <memory>
#include <string>

#include "data/AudioClipData.h"
#include "data/OrderData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "objects/ObjectBase.h"

class CustomerBase;

// The serving side of a customer: walks it in to its seat, shows the bubble, takes the
// finished ice cream, judges it against the order, reacts, leaves a coin and walks out.
class BuyObject : public TouchObjectBase {
public:
    enum class ReactionType { Sat1 = 0, Sat2 = 1, Cherry = 2, Jew = 3, Spicy = 4, Rainbow = 5 };

    // The order bubble; inactive until the customer is seated.
    engine::Ref<engine::GameObject> orderBox;
    engine::Ref<CustomerBase> customerBase;
    engine::Ref<AudioClipData> HeartSound;
    // The served container, once served.
    engine::Ref<engine::GameObject> iceCream;
    std::shared_ptr<OrderData> completed_Order_Data = std::make_shared<OrderData>();
    std::shared_ptr<OrderData> order = std::make_shared<OrderData>();
    // Served and reacting.
    bool isCoroutine_Playing = false;
    // The customer is walking in or out; a hand-over is refused meanwhile.
    bool isMove = false;

    // Returns true when the customer took the container, which then belongs to the customer;
    // on false nothing has changed and the caller puts the container back on the rack.
    virtual bool BuyIceCream(engine::GameObject* iceCream, std::shared_ptr<OrderData> orderData);

    // A served special flavour decides first; then container, scoop count, flavour
    // membership and spoons must all match for the full match.
    static ReactionType CompareOrder(const OrderData& order, const OrderData& completed_order);
    // The animation prefix of a reaction.
    static const char* ReactionAnimation(ReactionType reaction);
    // Where the socket sits for a container and character number ("1" to "9").
    static engine::Vec3 GeticeCreamSocket_LocalPosition(const std::string& container, int index);
    // Where the container sits inside the socket.
    static engine::Vec3 GeticeCream_LocalPosition(const std::string& container);

    void EnterCustomer();
    void SeatedCustomer();
    void LeaveCustomer();
    void RemoveCustomer();
    void InteractionBegin() override;

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    engine::Routine WaitCustomer(float seconds);
};
