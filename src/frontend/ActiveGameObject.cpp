#include "frontend/ActiveGameObject.h"

namespace {
void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}
}  // namespace

void ActiveGameObject::Reflect(engine::Fields& f) {
    f("enableObjects", enableObjects);
    f("disableObjects", disableObjects);
}

void ActiveGameObject::ActiveScript() {
    SetAll(enableObjects, true);
    SetAll(disableObjects, false);
}

void ActiveGameObject::ActiveScriptReverse() {
    SetAll(enableObjects, false);
    SetAll(disableObjects, true);
}
