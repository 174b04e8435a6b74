#pragma once

#include "objects/ObjectBase.h"

// The rack where one container at a time is filled. (Its containers, scoops and spoons arrive
// with the making; until then a sale has nothing to let go of.)
class IceCreamRackObject : public ObjectBase {
public:
    // Lets go of the container after a sale without destroying it: the customer holds it now.
    void ClearIceCreamRack();
};
