#pragma once

#include <string>
#include <vector>

#include "data/ObjectData.h"

// An ice-cream order: what a customer asks for, or what the player has built so far.
class OrderData : public ObjectData {
public:
    static constexpr const char* ClassName = "OrderData";

    // "Corn", "Cup" or "Pint"; empty while none is chosen.
    std::string container;
    // Flavour names of the scoops, bottom first.
    std::vector<std::string> iceCreamList;
    int spoonCount = 0;

    OrderData() {
        sTypeName = ClassName;
        index = -1;
    }

    void Reflect(engine::Fields& f) override {
        ObjectData::Reflect(f);
        f("container", container);
        f("iceCreamList", iceCreamList);
        f("spoonCount", spoonCount);
    }
};
