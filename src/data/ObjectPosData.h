#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// Where the pieces of a drawn ice cream go, by container kind ("Corn", "Cup", "Pint") and
// piece number: local positions in world units and spoon angles in degrees. The base gives
// zero for everything, so an object without a specialised table draws every piece at its
// parent's origin.
class ObjectPosData : public engine::Behaviour {
public:
    virtual engine::Vec2 GetContainer_LocalPos(const std::string& containerName);
    // `index` + 1 is the number of scoops.
    virtual engine::Vec2 GetContainer_LocalPos(const std::string& containerName, int index);
    // Scoop `index`, 0 at the bottom.
    virtual engine::Vec2 GetIceCream_LocalPos(const std::string& containerName, int index);
    virtual engine::Vec2 GetSpoon_LocalPos(const std::string& containerName, int index);
    virtual float GetSpoon_Angle(const std::string& containerName, int index);
    virtual engine::Vec2 GetTopping_LocalPos(const std::string& topping_Name, int index);
    virtual float GetTopping_Angle(const std::string& topping_Name, int index);
};

// The ice-cream rack, where the player builds the order.
class InGamePosData : public ObjectPosData {
public:
    using ObjectPosData::GetContainer_LocalPos;
    engine::Vec2 GetContainer_LocalPos(const std::string& containerName) override;
    // Any index past the five scoops gives the place of the sixth, which the rack drops.
    engine::Vec2 GetIceCream_LocalPos(const std::string& containerName, int index) override;
    engine::Vec2 GetSpoon_LocalPos(const std::string& containerName, int index) override;
    float GetSpoon_Angle(const std::string& containerName, int index) override;
};

// A customer's order bubble.
class InGameOrderPosData : public ObjectPosData {
public:
    using ObjectPosData::GetContainer_LocalPos;
    engine::Vec2 GetContainer_LocalPos(const std::string& containerName, int index) override;
    engine::Vec2 GetIceCream_LocalPos(const std::string& containerName, int index) override;
    engine::Vec2 GetSpoon_LocalPos(const std::string& containerName, int index) override;
    float GetSpoon_Angle(const std::string& containerName, int index) override;
};

// The craft popup's table: all zero.
class PopupPosData : public ObjectPosData {};
