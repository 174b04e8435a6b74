#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/IceCreamData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

// The flavour that lies in a tub: its record, its three sprites (0 in a container, 1 on the
// scoop tool, 2 on the paddle) and the tub's hole. It is never dragged itself.
class IceCream_InteractionObject : public DragDropObjectBase {
public:
    virtual std::shared_ptr<IceCreamData> GetIceCreamData() const { return nullptr; }
    virtual std::shared_ptr<engine::Sprite> GetSprite(int /*index*/) const { return nullptr; }
    virtual engine::SpriteRenderer* GetIceCreamHole() const { return nullptr; }
    // Shows the dent a scoop leaves, when the tub has a hole behaviour.
    void ActiveIceCreamHole();
};

// One flavour, by its key and record class; the twelve differ in nothing else.
template <class Record>
class FlavourObject : public IceCream_InteractionObject {
public:
    engine::Ref<engine::SpriteRenderer> iceCreamHole;
    std::shared_ptr<Record> pData;
    std::vector<std::shared_ptr<engine::Sprite>> iceCreamSprites;

    std::shared_ptr<IceCreamData> GetIceCreamData() const override { return pData; }
    std::shared_ptr<engine::Sprite> GetSprite(int index) const override;
    engine::SpriteRenderer* GetIceCreamHole() const override { return iceCreamHole.get(); }

    void Reflect(engine::Fields& f) override { f("iceCreamHole", iceCreamHole); }

protected:
    void Start() override;
    virtual const char* FlavourKey() const = 0;
};

#define ICECREAM_FLAVOUR_OBJECT(Key)                                        \
    class Key##_IceCreamObject : public FlavourObject<Key##_IceCreamData> { \
    protected:                                                              \
        const char* FlavourKey() const override { return #Key; }            \
    }
ICECREAM_FLAVOUR_OBJECT(Straw);
ICECREAM_FLAVOUR_OBJECT(Mango);
ICECREAM_FLAVOUR_OBJECT(Mint);
ICECREAM_FLAVOUR_OBJECT(Choco);
ICECREAM_FLAVOUR_OBJECT(GreenTea);
ICECREAM_FLAVOUR_OBJECT(Sherbet);
ICECREAM_FLAVOUR_OBJECT(Vanilla);
ICECREAM_FLAVOUR_OBJECT(Cheese);
ICECREAM_FLAVOUR_OBJECT(Cherry);
ICECREAM_FLAVOUR_OBJECT(Jew);
ICECREAM_FLAVOUR_OBJECT(Spicy);
ICECREAM_FLAVOUR_OBJECT(Rainbow);
#undef ICECREAM_FLAVOUR_OBJECT

// Registers the twelve flavour classes under their names.
void RegisterFlavourTypes();
