#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "objects/PawnBase.h"

// A customer's character: its animations (every state named prefix + "_" + its number), the
// socket that takes the served ice cream, and its move into the stage-clear popup.
class CustomerBase : public PawnBase {
public:
    // The character's number as text, "1" to "9".
    std::string customerData_Index;
    engine::Ref<engine::Animator> animator;
    // Holds the served ice cream; its parent stays inactive until the customer is served.
    engine::Ref<engine::GameObject> iceCream_Socket;
    // Root of the drawn body.
    engine::Ref<engine::GameObject> customerSprite_GameObject;
    // The customer's number, written into every template by the customer manager.
    int sortOrder = 0;

    void PlayAnimation(const std::string& animName_WithoutTag);
    bool IsCurrentAnimName(const std::string& animName) const;
    float GetCurrentAnimTime(int layer = 0) const;
    void CompleteCustomer();

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void MoveServedIceCreamUp();
};
