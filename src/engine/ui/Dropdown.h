#pragma once

#include <string>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// A choice among options. A click opens a list of them over the canvas, below the
// dropdown (above it when there is no room below); choosing one sets value, closes the
// list and, when the value changed, runs onValueChanged's operations, then
// onValueChangedHandlers. A click outside the list closes it. captionText shows the choice.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    int value = 0;
    Ref<Text> captionText;
    std::vector<PersistentCall> onValueChanged;
    Callbacks onValueChangedHandlers;

    // Sets the value, kept within the options; fires onValueChanged when it changed.
    void SetValue(int index);
    void Show();
    void Hide();
    bool expanded() const { return static_cast<bool>(list_); }
    void RefreshShownValue();

    void OnPointerClick(const PointerEventData& data) override;
    void Reflect(Fields& f) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Ref<GameObject> blocker_, list_;
};

}  // namespace engine
