#pragma once

#include <exception>
#include <utility>

#include "engine/core/Behaviour.h"

class InteractionObjectBase;

// Base of the passive game objects: the object registry, not the engine, drives them.
class ObjectBase : public engine::Behaviour {
public:
    // The whole scene object is destroyed at the registry's next purge.
    bool isGameObjectDead = false;
    // This behaviour alone is destroyed at the registry's next purge.
    bool isDead = false;

    virtual void PassiveUpdate() {}
    virtual void PassiveFixedUpdate() {}
    // This object as an interaction object, or null; the registry asks every fixed step, and a
    // cast would search the class tree each time.
    virtual InteractionObjectBase* AsInteraction() { return nullptr; }
    // Flags every ObjectBase of this scene object (not its children) for the purge.
    virtual void SelfDestroy();
    // Flags this behaviour alone for the purge.
    virtual void SelfDestroyOnlyScript();
    virtual bool IsDestroy() const { return isGameObjectDead || isDead; }
    // What an effect calls when its own work fails.
    virtual void ExceptionHandling() { SelfDestroyOnlyScript(); }

protected:
    // Registers with the object manager when one exists; subclasses call the base first.
    void Awake() override;

    // Runs an effect's own work. When it fails (its target, moved object or renderer is gone)
    // the failure is logged and the effect ends itself, so it fails once, not every step.
    // False when it failed.
    template <class Work>
    bool WorkOrEnd(Work&& work) {
        try {
            std::forward<Work>(work)();
            return true;
        } catch (const std::exception& e) {
            LogFailure(e);
            ExceptionHandling();
            return false;
        }
    }

private:
    void LogFailure(const std::exception& e) const;
};

// The interaction contract that input and the registry share.
class InteractionObjectBase : public ObjectBase {
public:
    bool interactionActive() const { return interactionActive_; }
    void SetInteractionActive(bool active) { interactionActive_ = active; }

    virtual void InteractionBegin() { interactionActive_ = true; }
    virtual void InteractionPlay() {}
    virtual void InteractionEnd() { interactionActive_ = false; }
    InteractionObjectBase* AsInteraction() override { return this; }
    void SelfDestroy() override;
    void SelfDestroyOnlyScript() override;

private:
    bool interactionActive_ = false;
};

// Reached by a tap.
class TouchObjectBase : public InteractionObjectBase {};
// Reached by a drag.
class DragDropObjectBase : public InteractionObjectBase {};
