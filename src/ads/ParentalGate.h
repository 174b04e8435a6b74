#pragma once

#include <array>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// What stands between a child and the browser: hold a button for three seconds, then pick
// the answer of a multiplication written in digits out of three. Only a right answer lets
// the waiting action run; a wrong one, or closing the popup, drops it.
class ParentalGate : public engine::Behaviour {
public:
    static constexpr float kHoldSeconds = 3.0f;

    engine::Ref<engine::Button> holdButton;
    engine::Ref<engine::Image> holdProgress;
    engine::Ref<engine::GameObject> holdPanel, questionPanel;
    engine::Ref<engine::Text> question;
    std::array<engine::Ref<engine::Button>, 3> answerButtons;

    // Opens the gate of the live ads manager for `action`; without one the action is refused.
    static void Ask(std::function<void()> action);

    // The two factors (2 to 9) and the three answers offered, the right one among them.
    struct Question {
        int a = 0, b = 0;
        std::array<int, 3> answers{};
        int right = 0;  // index into answers
    };
    static Question MakeQuestion();

    void Open(std::function<void()> action);
    void Close();

    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowHold();
    void Answer(int index);

    std::function<void()> action_;
    Question current_;
    float held_ = 0;
};
