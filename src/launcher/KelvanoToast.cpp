/*
 * Builds a toast out of engine UI objects and removes it when its time is up. Show replaces any
 * earlier toast, creates a root with a panel and a label under it, and puts the Bounded text in
 * the label. Update on the root then counts down and destroys the whole tree.
 */
#include "launcher/KelvanoToast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Anchors the box to the bottom centre of its parent, so position is an offset from that point.
engine::RectTransform* Box(engine::GameObject& go, engine::Vec2 size, engine::Vec2 position) {
    auto* rt = go.AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.0f};
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return rt;
}

}  // namespace

std::string KelvanoToast::Bounded(const std::string& message) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        // UTF-8 continuation bytes look like 10xxxxxx; any other byte starts a character. A text
        // of 200 characters comes back whole, while the start of a 201st cuts just before it,
        // never inside a character.
        const bool starts = (static_cast<unsigned char>(message[i]) & 0xC0) != 0x80;
        if (starts && characters++ == kMaxCharacters) return message.substr(0, i) + "…";
    }
    return message;
}

void KelvanoToast::Show(const std::string& message) {
    if (!engine::Runtime::Exists()) return;
    // Looked up before the new root exists, as both carry the same name.
    if (engine::GameObject* old = engine::GameObject::Find(kObjectName)) engine::Destroy(old);
    auto* root = engine::GameObject::Create(kObjectName);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->sortingOrder = 32000;
    root->AddComponent<KelvanoToast>();
    engine::DontDestroyOnLoad(root);

    auto* panel = engine::GameObject::Create("Panel", &root->transform());
    Box(*panel, {1200, 110}, {0, 150});
    panel->AddComponent<engine::Image>()->color = {0.35f, 0.23f, 0.13f, 0.88f};

    auto* label = engine::GameObject::Create("Label", &panel->transform());
    Box(*label, {1160, 100}, {0, 50});
    auto* text = label->AddComponent<engine::Text>();
    text->text = Bounded(message);
    text->fontSize = 44;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color::White();
}

void KelvanoToast::Update() {
    // Unscaled time lets the toast expire even while the game's time scale is zero.
    timeLeft -= engine::Time::unscaledDeltaTime();
    if (timeLeft <= 0) engine::Destroy(&gameObject());
}
