#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/core/Types.h"
#include "framework/SceneInstanceBase.h"

// A scene class: knows its engine scene, what to do when it becomes current, and which phase
// runs in it. Scene classes live on the game instance's object.
class SceneBase : public engine::Behaviour {
public:
    engine::Ref<SceneInstanceBase> sceneInstance;

    virtual void LoadScene() {}
    virtual void Init() {}
    virtual void SceneUpdate() {}
    virtual void FixedSceneUpdate() {}
    virtual std::optional<std::string> GetSceneName() const { return std::nullopt; }
    virtual void End() {}
    virtual SceneInstanceBase* GetCurrentInstance() { return nullptr; }

    // Replaces the phase: the old one ends and is destroyed, the new one is attached to this
    // scene class's object and initialised.
    template <class T>
    T* ChangeInstance() {
        if (SceneInstanceBase* old = sceneInstance.get()) {
            old->End();
            engine::Destroy(old);
        }
        T* phase = gameObject().AddComponent<T>();
        sceneInstance = engine::Ref<SceneInstanceBase>(phase);
        engine::Trace("phase " + engine::Types::NameOf(*phase));
        phase->Init();
        return phase;
    }
};
