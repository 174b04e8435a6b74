/*
 * Builds the dropdown's option list at run time from plain UI objects and destroys it again.
 * Without columns, a click calls Show, which puts a click-catching blocker and the list under the
 * outermost canvas; pressing an item goes through SetValue and then Hide. With columns, LateUpdate
 * builds the list inside the dropdown itself whenever there is none. Both ways share AddItem and
 * list_, which is also what expanded() reads, so a list counts as open from the moment list_ is
 * set until Hide resets it.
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

// One option in the open list. It takes the press itself, so a list standing inside the
// dropdown does not hand the press to the dropdown around it.
class DropdownItem final : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    int index = 0;
    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerClick(const PointerEventData&) override {
        if (Dropdown* d = owner.get()) {
            d->SetValue(index);
            // Hide is called here and not in SetValue, so picking the option already chosen still
            // closes the list. A list in place stays.
            if (d->columns <= 0) d->Hide();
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
constexpr float kLabelPadding = 10;
// Room between the items of a list laid out in place.
constexpr float kItemGap = 12;
constexpr int kDefaultFontSize = 28;

// Keeps overwriting the result on the way up to the root, so the last canvas found, the outermost,
// wins. Null when the object is under no canvas.
Canvas* OutermostCanvas(const GameObject& go) {
    Canvas* found = nullptr;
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

// An index out of range is clamped: with 3 options, 7 becomes 2, and with no options everything
// becomes 0. An unchanged value returns early without an event. The caption and the highlight are
// updated before the event, so handlers see the dropdown in its new state.
void Dropdown::SetValue(int index) {
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    index = std::clamp(index, 0, last);
    if (index == value) return;
    value = index;
    RefreshShownValue();
    RefreshItems();
    InvokeEvent(*this, "onValueChanged", onValueChanged, onValueChangedHandlers);
}

// value and options are public and can be written directly, so the index is checked here again;
// one out of range gives an empty caption.
void Dropdown::RefreshShownValue() {
    Text* caption = captionText.get();
    if (!caption) return;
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
    // r.y is the dropdown's bottom edge in canvas units, measured from the canvas's bottom. At r.y
    // = 300 with items 60 tall, 4 options need 240 and fit below, while 6 need 360 and open above.
    const bool below = r.y - listHeight >= 0;
    const int layer = gameObject().layer();
    Transform& root = canvas->transform();

    // The blocker has to come before the list among the canvas's children: the raycast takes the
    // last graphic it visits, so the items win over the blocker.
    GameObject* blocker =
        MakeUIObject("Dropdown Blocker", root, layer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // Clear but still needed: pointer events only find raycast target graphics, and a fully
    // transparent one counts.
    blocker->AddComponent<Image>()->color = Color::Clear();
    blocker->AddComponent<DropdownBlocker>()->owner = this;

    // Anchored to the canvas's bottom-left corner, so the position is in canvas coordinates.
    // Below, the list's top-left pivot sits on the dropdown's bottom edge; above, its bottom-left
    // pivot sits on the top edge.
    GameObject* list =
        MakeUIObject("Dropdown List", root, layer, {0, 0}, {0, 0}, below ? Vec2{0, 1} : Vec2{0, 0},
                     below ? Vec2{r.x, r.y} : Vec2{r.x, r.y + r.height}, {r.width, listHeight});
    list->AddComponent<Image>()->color = kListColor;
    for (std::size_t i = 0; i < options.size(); ++i)
        AddItem(*list, static_cast<int>(i), {0, -itemHeight * static_cast<float>(i)},
                {0, itemHeight}, {0, 1});
    blocker_ = blocker;
    list_ = list;
}

// Called every frame by LateUpdate; the expanded() test makes it build only once. Dividing by
// columns relies on the caller having checked inPlace().
void Dropdown::ShowInPlace() {
    auto* own = GetComponent<RectTransform>();
    if (expanded() || options.empty() || !own) return;
    const Rect r = own->rect();
    const int count = static_cast<int>(options.size());
    // Rounds up, so a partly filled last row counts: 7 options in 3 columns give (7 + 2) / 3 = 3
    // rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 cell{r.width / static_cast<float>(columns), r.height / static_cast<float>(rows)};
    GameObject* list = MakeUIObject("Dropdown List", transform(), gameObject().layer(), {0, 0},
                                    {1, 1}, {0.5f, 0.5f}, {}, {});
    for (int i = 0; i < count; ++i) {
        const auto row = static_cast<float>(i / columns), column = static_cast<float>(i % columns);
        // Half the gap is left on each side of a cell. With cells of 100 x 50, the item in row 1,
        // column 2 is 88 x 38 at (206, -56), and neighbours stand 12 apart. y is negative because
        // rows go down from the list's top edge.
        AddItem(*list, i, {column * cell.x + kItemGap / 2, -row * cell.y - kItemGap / 2},
                {cell.x - kItemGap, cell.y - kItemGap}, {0, 1});
    }
    list_ = list;
}

void Dropdown::AddItem(GameObject& list, int index, Vec2 position, Vec2 size, Vec2 anchor) {
    const int layer = gameObject().layer();
    const std::string name = "Item " + std::to_string(index);
    // In place an item has its own width; in a drop-down list it spans the list.
    const Vec2 anchorMax = inPlace() ? anchor : Vec2{1, anchor.y};
    // A spanning item has its pivot at the top centre, so x = 0 centres it and a width of 0 in
    // size means exactly the list's width.
    GameObject* item = MakeUIObject(name.c_str(), list.transform(), layer, anchor, anchorMax,
                                    inPlace() ? Vec2{0, 1} : Vec2{0.5f, 1}, position, size);
    auto* picture = item->AddComponent<Image>();
    picture->sprite = itemSprite;
    picture->color = index == value ? chosenColor : kListColor;
    auto* handler = item->AddComponent<DropdownItem>();
    handler->owner = this;
    handler->index = index;

    // The negative width keeps kLabelPadding free on both the left and the right.
    GameObject* label = MakeUIObject("Label", item->transform(), layer, {0, 0}, {1, 1},
                                     {0.5f, 0.5f}, {}, {-2 * kLabelPadding, 0});
    auto* text = label->AddComponent<Text>();
    const Text* caption = captionText.get();
    text->text = options[static_cast<std::size_t>(index)];
    text->alignment = inPlace() ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    text->fontSize = caption ? caption->fontSize : kDefaultFontSize;
    if (caption) text->color = caption->color;
}

void Dropdown::RefreshItems() {
    GameObject* list = list_.get();
    if (!list) return;
    // Child i is option i, because items are added in option order and nothing else is put in the
    // list. Another kind of child would shift the highlight.
    for (int i = 0; i < list->transform().childCount(); ++i) {
        auto* picture = list->transform().GetChild(i)->gameObject().GetComponent<Image>();
        if (picture) picture->color = i == value ? chosenColor : kListColor;
    }
}

// Does nothing when no list is open. In place, the next LateUpdate builds a new list from the
// current options.
void Dropdown::Hide() {
    for (Ref<GameObject>* part : {&list_, &blocker_}) {
        if (GameObject* go = part->get()) {
            // An inactive object is skipped by drawing and raycasts at once, without depending on
            // when Destroy takes effect.
            go->SetActive(false);
            Destroy(go);
        }
        part->reset();
    }
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!interactable || inPlace()) return;
    if (expanded())
        Hide();
    else
        Show();
}

void Dropdown::LateUpdate() {
    Selectable::LateUpdate();
    if (inPlace()) ShowInPlace();
    // Repeated each frame so that direct writes to value, options or captionText show up too.
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // An open drop-down list hangs under the canvas, not under this object, so it would otherwise
    // stay on screen.
    Hide();
}

void Dropdown::Reflect(Fields& f) {
    Selectable::Reflect(f);
    f("options", options);
    f("value", value);
    f("captionText", captionText);
    f("columns", columns);
    f("itemSprite", itemSprite);
    f("chosenColor", chosenColor);
    f("onValueChanged", onValueChanged);
}

}  // namespace engine
