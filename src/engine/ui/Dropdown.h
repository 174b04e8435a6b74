#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// A choice among options. A click opens a list of them over the canvas, below the
// dropdown (above it when there is no room below); choosing one sets value, closes the
// list and, when the value changed, runs onValueChanged's operations, then
// onValueChangedHandlers. A click outside the list closes it. captionText shows the choice.
// With `columns` set the options stand in the dropdown's own rect instead, always shown, in
// that many columns of equal rows (a list a small finger reads and taps without opening
// anything); the chosen one is highlighted and a tap on another chooses it.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    int value = 0;
    Ref<Text> captionText;
    int columns = 0;
    // The picture of each item, tinted white or, for the chosen one, `chosenColor`.
    std::shared_ptr<Sprite> itemSprite;
    Color chosenColor{0.85f, 0.85f, 0.85f, 1};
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
    bool inPlace() const { return columns > 0; }
    void ShowInPlace();
    void AddItem(GameObject& list, int index, Vec2 position, Vec2 size, Vec2 anchor);
    void RefreshItems();
    Ref<GameObject> blocker_, list_;
};

}  // namespace engine
