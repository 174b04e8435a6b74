#include "framework/TaviDebugger.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/TestTouchCount.h"

void TaviDebugger::Log(const std::string&) {}

void TaviDebugger::SetTestText(const std::string& text) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (auto* label = camera->GetComponent<TestTouchCount>()) label->SetText(text);
}

void TestTouchCount::SetText(const std::string& text) {
    if (textMesh) textMesh->text = text;
}
