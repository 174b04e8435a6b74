/*
 * Builds a dropdown's open list on demand from ordinary UI objects under the outermost canvas, and
 * removes them on closing. Show makes the blocker first and the list after it, since a canvas
 * draws in hierarchy order and the list has to end up in front. Items and blocker hold a Ref back
 * to the dropdown: an item's click calls SetValue and then Hide, the blocker's only Hide. Whether
 * the list is open is judged by list_ alone.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// One option in the open list.
class DropdownItem final : public Component, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    int index = 0;
    void OnPointerClick(const PointerEventData&) override {
        // The dropdown may be gone by the time of the click, in which case nothing happens.
        if (Dropdown* d = owner.get()) {
            d->SetValue(index);
            d->Hide();
        }
    }
};

// Covers the canvas behind the open list: a click anywhere else closes it.
class DropdownBlocker final : public Component, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    void OnPointerClick(const PointerEventData&) override {
        if (Dropdown* d = owner.get()) d->Hide();
    }
};

constexpr Color kListColor = Color::White();
constexpr Color kChosenColor{0.85f, 0.85f, 0.85f, 1};
constexpr float kLabelPadding = 10;
constexpr int kDefaultFontSize = 28;

Canvas* OutermostCanvas(const GameObject& go) {
    Canvas* found = nullptr;
    // The walk goes on to the root and overwrites earlier finds, so the last canvas met, the
    // outermost, is returned, or null when there is none.
    for (const GameObject* g = &go; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) found = c;
    return found;
}

GameObject* MakeUIObject(const char* name, Transform& parent, int layer, Vec2 anchorMin,
                         Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    GameObject* go = GameObject::Create(name, &parent);
    go->SetLayer(layer);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = anchoredPosition;
    rt->sizeDelta = sizeDelta;
    return go;
}

}  // namespace

void Dropdown::SetValue(int index) {
    // Without options `last` is 0, which keeps the clamp's range valid and makes the value 0. With
    // three options, SetValue(7) gives 2.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    index = std::clamp(index, 0, last);
    if (index == value) return;
    // Value and caption change before the event, so the handlers already see the new choice.
    value = index;
    RefreshShownValue();
    InvokeEvent(*this, "onValueChanged", onValueChanged, onValueChangedHandlers);
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.get();
    if (!caption) return;
    // `value` is public and can be set without SetValue's clamp; outside the options the caption
    // is blank.
    const bool valid = value >= 0 && value < static_cast<int>(options.size());
    caption->text = valid ? options[value] : std::string();
}

void Dropdown::Show() {
    if (expanded() || options.empty()) return;
    Canvas* canvas = OutermostCanvas(gameObject());
    if (!canvas) return;
    const Rect r = LayoutNode::Of(gameObject()).rect;
    const float itemHeight = r.height;
    const float listHeight = itemHeight * static_cast<float>(options.size());
    // The list hangs below if its bottom edge stays on the canvas: at y = 200, three items of 60
    // leave 200 - 180 = 20, but a fourth gives -40 and the list opens upwards.
    const bool below = r.y - listHeight >= 0;
    const int layer = gameObject().layer();
    Transform& root = canvas->transform();

    GameObject* blocker =
        MakeUIObject("Dropdown Blocker", root, layer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // Transparent, but still a raycast target by default, so it catches clicks meant for what lies
    // behind it.
    blocker->AddComponent<Image>()->color = Color::Clear();
    blocker->AddComponent<DropdownBlocker>()->owner = this;

    // The pivot is the list's top-left corner when it hangs below and its bottom-left when it
    // opens upwards, so it meets the dropdown's lower or upper edge.
    GameObject* list =
        MakeUIObject("Dropdown List", root, layer, {0, 0}, {0, 0}, below ? Vec2{0, 1} : Vec2{0, 0},
                     below ? Vec2{r.x, r.y} : Vec2{r.x, r.y + r.height}, {r.width, listHeight});
    list->AddComponent<Image>()->color = kListColor;

    const Text* caption = captionText.get();
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string name = "Item " + std::to_string(i);
        // Items span the list's width and stack down from its top: with a height of 60, item 2
        // sits at y = -120.
        GameObject* item =
            MakeUIObject(name.c_str(), list->transform(), layer, {0, 1}, {1, 1}, {0.5f, 1},
                         {0, -itemHeight * static_cast<float>(i)}, {0, itemHeight});
        item->AddComponent<Image>()->color =
            static_cast<int>(i) == value ? kChosenColor : kListColor;
        auto* handler = item->AddComponent<DropdownItem>();
        handler->owner = this;
        handler->index = static_cast<int>(i);

        // With stretched anchors, a sizeDelta of -20 leaves 10 units of padding on each side.
        GameObject* label = MakeUIObject("Label", item->transform(), layer, {0, 0}, {1, 1},
                                         {0.5f, 0.5f}, {}, {-2 * kLabelPadding, 0});
        auto* text = label->AddComponent<Text>();
        text->text = options[i];
        text->alignment = TextAnchor::MiddleLeft;
        text->raycastTarget = false;
        text->fontSize = caption ? caption->fontSize : kDefaultFontSize;
        if (caption) text->color = caption->color;
    }
    blocker_ = blocker;
    list_ = list;
}

void Dropdown::Hide() {
    for (Ref<GameObject>* part : {&list_, &blocker_}) {
        if (GameObject* go = part->get()) {
            // Deactivating first takes the object out of play at once, whenever Destroy gets to
            // removing it.
            go->SetActive(false);
            Destroy(go);
        }
        part->reset();
    }
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!interactable) return;
    if (expanded())
        Hide();
    else
        Show();
}

void Dropdown::LateUpdate() {
    Selectable::LateUpdate();
    // Repeated each frame to pick up changes made directly to `value`, `options` or `captionText`.
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list and blocker hang under the canvas, not under the dropdown, so they have to be
    // closed explicitly here.
    Hide();
}

void Dropdown::Reflect(Fields& f) {
    Selectable::Reflect(f);
    f("options", options);
    f("value", value);
    f("captionText", captionText);
    f("onValueChanged", onValueChanged);
}

}  // namespace engine
