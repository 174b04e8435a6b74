#pragma once

#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A press-and-release on the button (or its children) while it is interactable runs the
// operations bound in onClick, then the code's onClickHandlers.
class Button final : public Selectable, public IPointerClickHandler {
public:
    std::vector<PersistentCall> onClick;
    Callbacks onClickHandlers;

    void OnPointerClick(const PointerEventData& data) override;
    void Reflect(Fields& f) override;
};

}  // namespace engine
