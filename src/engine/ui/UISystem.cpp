#include "engine/ui/UISystem.h"

namespace engine {

UISystem::UISystem() {}
UISystem::~UISystem() = default;
void UISystem::ProcessPointer() {}
void UISystem::Render() {}

}  // namespace engine
