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
// the answer of a multiplication written in digits out of five. Only a right answer lets the
// waiting action run; closing the popup drops it. A wrong answer locks the gate for 30 s,
// shown as a calm waiting picture that fills up, closed or not; then the hold starts again,
// so random tapping passes about once in five tries, 30 s apart. The bundled portal page's
// own gate keeps the same rule.
class ParentalGate : public engine::Behaviour {
public:
    static constexpr float kHoldSeconds = 3.0f;
    static constexpr int kAnswers = 5;
    static constexpr float kLockSeconds = 30.0f;

    engine::Ref<engine::Button> holdButton;
    engine::Ref<engine::Image> holdProgress, waitProgress;
    engine::Ref<engine::GameObject> holdPanel, questionPanel, waitPanel;
    engine::Ref<engine::Text> question;
    std::array<engine::Ref<engine::Button>, kAnswers> answerButtons;

    // Opens the gate of the live ads manager for `action`; without one the action is refused.
    static void Ask(std::function<void()> action);

    // The two factors (2 to 9) and the answers offered, the right one among them.
    struct Question {
        int a = 0, b = 0;
        std::array<int, kAnswers> answers{};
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
    void ShowWait();
    bool Locked() const;
    void Answer(int index);

    std::function<void()> action_;
    Question current_;
    float held_ = 0;
    float lockedUntil_ = -1;  // unscaled time
};
