/*
 * Redraws an order bubble from an OrderData: the container picture, the scoops and the spoons,
 * placed by the ObjectPosData on the same object. DrawOrder can run repeatedly on one card, so it
 * first returns scoops and spoons to a blank state and then fills in what the new order holds.
 * Scoop pictures come from the DataManager's menu sprites, looked up by flavour.
 */
#include "shop/DrawOrderObject.h"

#include "data/DataManager.h"
#include "framework/TaviSingleton.h"

void DrawOrderObject::Reflect(engine::Fields& f) {
    ObjectBase::Reflect(f);
    f("containerSprites", containerSprites);
    f("container_SpriteRenderer", container_SpriteRenderer);
    f("iceCream_SpriteRenderers", iceCream_SpriteRenderers);
    f("spoon_GameObject", spoon_GameObject);
}

void DrawOrderObject::DrawOrder(std::shared_ptr<OrderData> order) {
    orderData = std::move(order);
    posData = gameObject().GetComponent<ObjectPosData>();
    const OrderData& o = *orderData;
    // A container other than "Corn" and "Cup" gets the pint picture.
    const std::size_t picture = o.container == "Corn" ? 0 : o.container == "Cup" ? 1 : 2;
    const int scoops = static_cast<int>(o.iceCreamList.size());
    const engine::Vec2 at = posData->GetContainer_LocalPos(o.container, scoops - 1);
    container_SpriteRenderer->transform().SetLocalPosition({at.x, at.y, 0});
    container_SpriteRenderer->sprite = containerSprites.at(picture);

    // The craft popup draws a new order over the last one: clear what this one lacks, and
    // put back the scale and order the last one changed.
    if (scoopLooks_.empty())
        for (const auto& scoop : iceCream_SpriteRenderers)
            scoopLooks_.push_back(scoop ? ScoopLook{scoop->transform().localScale(),
                                                    scoop->sortingOrder}
                                        : ScoopLook{});
    // scoopLooks_ has one entry per renderer, a default one where the renderer is missing, so both
    // lists share the index i. Without this reset a "Corn" drawn after a "Cup" would keep scoops
    // at 0.78.
    for (std::size_t i = 0; i < iceCream_SpriteRenderers.size(); ++i) {
        engine::SpriteRenderer* scoop = iceCream_SpriteRenderers[i].get();
        if (!scoop) continue;
        scoop->sprite.reset();
        scoop->transform().SetLocalScale(scoopLooks_[i].scale);
        scoop->sortingOrder = scoopLooks_[i].sortingOrder;
    }
    for (const auto& spoon : spoon_GameObject)
        if (spoon) spoon->SetActive(false);

    auto* data = TaviSingleton::FindInstance<DataManager>();
    for (int i = 0; i < scoops; ++i) {
        const std::string& flavour = o.iceCreamList[static_cast<std::size_t>(i)];
        // An empty name leaves its slot blank, while the scoops after it keep their own positions.
        if (flavour.empty()) continue;
        engine::SpriteRenderer& scoop = *iceCream_SpriteRenderers.at(static_cast<std::size_t>(i));
        const engine::Vec2 p = posData->GetIceCream_LocalPos(o.container, i);
        scoop.transform().SetLocalPosition({p.x, p.y, 0});
        // Tested inside the loop, so an order without scoops can be drawn with no data manager.
        if (!data) throw engine::MissingReference("no data manager for the bubble's flavours");
        scoop.sprite = data->menuSpriteDic().at(flavour).at(0);
        // Replaces the card's own scale and does not multiply it.
        if (o.container == "Cup") scoop.transform().SetLocalScale({0.78f, 0.78f, 1});
        if (o.container == "Pint" && i == 1) iceCream_SpriteRenderers.at(1)->sortingOrder = 4;
    }
    // The spoons were hidden above, so just the first spoonCount come back: a count of 1 shows
    // spoon 0. A count beyond the list makes at() throw.
    for (int i = 0; i < o.spoonCount; ++i) {
        engine::GameObject& spoon = *spoon_GameObject.at(static_cast<std::size_t>(i));
        const engine::Vec2 p = posData->GetSpoon_LocalPos(o.container, i);
        spoon.transform().SetLocalPosition({p.x, p.y, 0});
        spoon.transform().SetLocalRotation(posData->GetSpoon_Angle(o.container, i));
        spoon.SetActive(true);
    }
}
