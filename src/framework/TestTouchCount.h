#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

// The debug label on the main camera.
class TestTouchCount : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textMesh;

    void SetText(const std::string& text);
    void Reflect(engine::Fields& f) override { f("textMesh", textMesh); }
};
