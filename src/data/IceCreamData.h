#pragma once

#include "data/ObjectData.h"

// A flavour.
class IceCreamData : public ObjectData {
public:
    static constexpr const char* ClassName = "IceCreamData";

    // Relative weight when an order draws a flavour among the stage's flavours.
    int appearanceWeight = 0;
    // A special flavour can only be an order's first scoop.
    bool isSpecial = false;

    void Reflect(engine::Fields& f) override {
        ObjectData::Reflect(f);
        f("appearanceWeight", appearanceWeight);
        f("isSpecial", isSpecial);
    }
};

// The twelve flavour classes differ only in the class name they carry.
#define ICECREAM_FLAVOUR_CLASS(Name)                    \
    class Name : public IceCreamData {                  \
    public:                                             \
        static constexpr const char* ClassName = #Name; \
        Name() { sTypeName = ClassName; }               \
    }

ICECREAM_FLAVOUR_CLASS(Straw_IceCreamData);
ICECREAM_FLAVOUR_CLASS(Mango_IceCreamData);
ICECREAM_FLAVOUR_CLASS(Mint_IceCreamData);
ICECREAM_FLAVOUR_CLASS(Choco_IceCreamData);
ICECREAM_FLAVOUR_CLASS(GreenTea_IceCreamData);
ICECREAM_FLAVOUR_CLASS(Sherbet_IceCreamData);
ICECREAM_FLAVOUR_CLASS(Vanilla_IceCreamData);
ICECREAM_FLAVOUR_CLASS(Cheese_IceCreamData);
ICECREAM_FLAVOUR_CLASS(Cherry_IceCreamData);
ICECREAM_FLAVOUR_CLASS(Jew_IceCreamData);
ICECREAM_FLAVOUR_CLASS(Spicy_IceCreamData);
ICECREAM_FLAVOUR_CLASS(Rainbow_IceCreamData);

#undef ICECREAM_FLAVOUR_CLASS
