#include "framework/TaviDebugger.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/TestTouchCount.h"

// At debug level: the engine log does not show it unless asked to.
void TaviDebugger::Log(const std::string& text) { spdlog::debug("{}", text); }

void TaviDebugger::SetTestText(const std::string& text) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (auto* label = camera->GetComponent<TestTouchCount>()) label->SetText(text);
}

void TestTouchCount::SetText(const std::string& text) {
    if (textMesh) textMesh->text = text;
}
