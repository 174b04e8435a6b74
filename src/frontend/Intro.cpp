/*
 * Plays the opening sequence: touching the house zooms in on it, touching the closed picture runs
 * its opening frames, and touching the open one loads the first stage. Each coroutine ends by
 * hiding its own object and showing the next. Both share curCoroutine, which blocks further
 * touches while an animation runs.
 */
#include "frontend/Intro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/CoroutineAPI.h"

using TaviAPI::CoroutineAPI;

void Intro::OnTouchHouse() {
    if (curCoroutine) return;
    if (StartButton) StartButton->SetActive(false);
    curCoroutine = StartCoroutine(HouseAction());
}

engine::Routine Intro::HouseAction() {
    co_await engine::NextFrame();  // the handle is stored before the routine goes on
    if (House) {
        if (auto* button = House->GetComponent<engine::Button>()) button->interactable = false;
        auto* rect = House->GetComponent<engine::RectTransform>();
        engine::Vec3 scale{1, 1, 1};
        const engine::Vec2 start = rect ? rect->pivot : engine::Vec2{0.5f, 0.5f};
        // One thirtieth of the way to the end pivot. Growing from 1 past 5 in sixths takes about
        // 25 steps, a little over three seconds, so the pivot stops short of that end point.
        const engine::Vec2 step = (engine::Vec2{0.52f, 0.3f} - start) * (1.0f / 30.0f);
        engine::Vec2 pivot = start;
        while (scale.x <= 5) {
            scale = {scale.x + 1.0f / 6.0f, scale.y + 1.0f / 6.0f, 1};
            pivot = pivot + step;
            if (House) House->transform().SetLocalScale(scale);
            // The rect belongs to House, which may disappear during a wait, so House is tested
            // again before the pointer is used.
            if (rect && House) rect->pivot = pivot;
            co_await CoroutineAPI::WaitForSeconds(0.13f);
        }
    }
    // Cleared before Close appears; otherwise OnTouchClose would ignore the touch.
    curCoroutine = {};
    if (House) House->SetActive(false);
    if (Close) Close->SetActive(true);
}

void Intro::OnTouchClose() {
    if (curCoroutine) return;
    curCoroutine = StartCoroutine(OpenAction());
}

engine::Routine Intro::OpenAction() {
    co_await engine::NextFrame();
    if (Close) {
        if (auto* button = Close->GetComponent<engine::Button>()) button->interactable = false;
        // Each frame stays for 0.13 seconds. An empty list goes straight on to the open picture.
        for (const auto& frame : OpenImages) {
            if (Close)
                if (auto* image = Close->GetComponent<engine::Image>()) image->sprite = frame;
            co_await CoroutineAPI::WaitForSeconds(0.13f);
        }
    }
    curCoroutine = {};
    if (Close) Close->SetActive(false);
    if (Open) Open->SetActive(true);
}

void Intro::OnTouchOpen() { engine::Runtime::Current().LoadScene("Stage1"); }

void Intro::Reflect(engine::Fields& f) {
    f("OpenImages", OpenImages);
    f("StartButton", StartButton);
    f("House", House);
    f("Close", Close);
    f("Open", Open);
}

void Intro::Methods(engine::MethodTable& m) {
    m("OnTouchHouse", &Intro::OnTouchHouse);
    m("OnTouchClose", &Intro::OnTouchClose);
    m("OnTouchOpen", &Intro::OnTouchOpen);
}
