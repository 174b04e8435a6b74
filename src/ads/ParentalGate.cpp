/*
 * Puts a wait, a held button and a multiplication between a request and the action it asks for.
 * Ask hands the action to the live manager's gate, Open stores it, Update turns a long enough hold
 * into a question, and Answer either runs the action or starts the lock. At most one action is
 * pending, and it goes when the popup is deactivated. The lock end time stays in the object, so
 * closing and reopening the popup does not shorten the wait.
 */
#include "ads/ParentalGate.h"

#include <algorithm>
#include <string>

#include "ads/AdvertiseManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kAnswerFields[ParentalGate::kAnswers] = {"answer0", "answer1", "answer2",
                                                               "answer3", "answer4"};
}  // namespace

void ParentalGate::Ask(std::function<void()> action) {
    AdvertiseManager* manager = AdvertiseManager::adManager;
    // With no manager, no gate, or another popup already open, the action is dropped, not queued.
    ParentalGate* gate = manager ? manager->parentalGate.get() : nullptr;
    if (gate && !manager->AnyPopupActive()) gate->Open(std::move(action));
}

ParentalGate::Question ParentalGate::MakeQuestion() {
    Question q;
    q.a = engine::Random::Range(2, 10);
    q.b = engine::Random::Range(2, 10);
    const int product = q.a * q.b;
    // Wrong answers near the right one, each different, none below 1.
    std::array<int, kAnswers> offered{product};
    // Only the first k entries are compared, because the rest of the array is still zero. k grows
    // only when a candidate is accepted. The smallest product is 4, where 1, 2, 3, 5, 6 and 7 are
    // all within reach, so the loop can always find its four wrong answers.
    for (int k = 1; k < kAnswers;) {
        // The offset is 1 to 3, up or down, sometimes times the first factor. For 6 × 7 = 42 that
        // gives 39 to 45, or neighbours in the table such as 36 and 48.
        const int delta = engine::Random::Range(1, 4) * (engine::Random::Range(0, 2) ? 1 : -1) *
                          (engine::Random::Range(0, 2) ? q.a : 1);
        const int wrong = product + delta;
        if (wrong < 1 ||
            std::find(offered.begin(), offered.begin() + k, wrong) != offered.begin() + k)
            continue;
        offered[k++] = wrong;
    }
    q.right = engine::Random::Range(0, kAnswers);
    // The right answer was built at index 0. With right = 3 it trades places with the wrong answer
    // at 3.
    std::swap(offered[0], offered[q.right]);
    q.answers = offered;
    return q;
}

void ParentalGate::Start() {
    for (int i = 0; i < kAnswers; ++i)
        if (engine::Button* button = answerButtons[i].get())
            button->onClickHandlers += [this, i] { Answer(i); };
}

void ParentalGate::Open(std::function<void()> action) {
    action_ = std::move(action);
    gameObject().SetActive(true);
    if (Locked())
        ShowWait();
    else
        ShowHold();
}

void ParentalGate::ShowHold() {
    // Starting from zero means an earlier hold cannot count towards the next question.
    held_ = 0;
    if (auto* panel = holdPanel.get()) panel->SetActive(true);
    if (auto* panel = questionPanel.get()) panel->SetActive(false);
    if (auto* panel = waitPanel.get()) panel->SetActive(false);
}

void ParentalGate::ShowWait() {
    if (auto* panel = holdPanel.get()) panel->SetActive(false);
    if (auto* panel = questionPanel.get()) panel->SetActive(false);
    if (auto* panel = waitPanel.get()) panel->SetActive(true);
}

bool ParentalGate::Locked() const { return engine::Time::unscaledTime() < lockedUntil_; }

void ParentalGate::Update() {
    if (engine::GameObject* wait = waitPanel.get(); wait && wait->activeSelf()) {
        const float left = lockedUntil_ - engine::Time::unscaledTime();
        // With 7.5 s of the 30 left the bar stands at 1 - 0.25 = 0.75.
        if (auto* bar = waitProgress.get())
            bar->transform().SetLocalScale({std::clamp(1 - left / kLockSeconds, 0.0f, 1.0f), 1, 1});
        if (left <= 0) ShowHold();
        return;
    }
    engine::Button* button = holdButton.get();
    engine::GameObject* panel = holdPanel.get();
    if (!button || !panel || !panel->activeInHierarchy()) return;
    // Letting go resets the count, so the three seconds must be one unbroken press. Unscaled time
    // keeps it running while the game is paused.
    held_ = button->pressed() ? held_ + engine::Time::unscaledDeltaTime() : 0;
    if (auto* bar = holdProgress.get())
        bar->transform().SetLocalScale({std::min(held_ / kHoldSeconds, 1.0f), 1, 1});
    if (held_ < kHoldSeconds) return;

    current_ = MakeQuestion();
    panel->SetActive(false);
    if (auto* q = questionPanel.get()) q->SetActive(true);
    if (auto* text = question.get())
        text->text = std::to_string(current_.a) + " × " + std::to_string(current_.b) + " = ?";
    for (int i = 0; i < kAnswers; ++i)
        if (engine::Button* answer = answerButtons[i].get())
            if (auto* label = answer->gameObject().GetComponentInChildren<engine::Text>(true))
                label->text = std::to_string(current_.answers[i]);
}

void ParentalGate::Answer(int index) {
    // After a wrong answer the question panel is hidden, so a second tap cannot answer the same
    // question again.
    if (engine::GameObject* panel = questionPanel.get(); !panel || !panel->activeSelf()) return;
    if (index != current_.right) {
        lockedUntil_ = engine::Time::unscaledTime() + kLockSeconds;
        ShowWait();
        return;
    }
    // The action is moved out first because Close deactivates the object and OnDisable clears
    // action_. It runs last, when the popup is already closed.
    auto action = std::move(action_);
    action_ = nullptr;
    Close();
    if (action) action();
}

void ParentalGate::Close() { gameObject().SetActive(false); }

void ParentalGate::OnDisable() {
    action_ = nullptr;
    held_ = 0;
}

void ParentalGate::Reflect(engine::Fields& f) {
    f("holdButton", holdButton);
    f("holdProgress", holdProgress);
    f("holdPanel", holdPanel);
    f("questionPanel", questionPanel);
    f("question", question);
    for (int i = 0; i < kAnswers; ++i) f(kAnswerFields[i], answerButtons[i]);
    f("waitPanel", waitPanel);
    f("waitProgress", waitProgress);
}

void ParentalGate::Methods(engine::MethodTable& m) { m("Close", &ParentalGate::Close); }
