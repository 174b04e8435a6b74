#pragma once

#include <SDL.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeOptions.h"
#include "engine/core/Scheduling.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Scene;
class RenderSystem;
class InputSystem;
class PhysicsWorld;
class AnimationSystem;
class AudioSystem;
class UISystem;
class Resources;
class Settings;
class Transform;

// The engine's main loop and the owner of every scene object. One frame runs, in order:
//  1. a pending scene load (old scene unloaded except kept objects; new objects get Awake
//     then OnEnable, object by object in file order);
//  2. input events, then UI pointer events;
//  3. Start of behaviours that have not started and are enabled;
//  4. due fixed steps (0.02 s each, at most kMaxFixedStepsPerFrame): FixedUpdate, the
//     physics step, routines waiting for the fixed step;
//  5. Update, routines waiting a frame or for seconds, due delayed calls, LateUpdate;
//  6. animators advance and fire their events;
//  7. world cameras render, then the UI;
//  8. routines waiting for the end of the frame; then the frame is shown;
//  9. objects destroyed during the frame are destroyed (their Refs read as dead) and the
//     settings store is written if it changed.
// Objects created during a frame get Awake/OnEnable at once and Start in the next frame.
// An exception escaping any callback is logged with the object's name and the frame goes on.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    void Frame();
    const RuntimeOptions& options() const { return options_; }

    // While paused (the window lost focus or was minimised) frames only show the picture:
    // game time, behaviours, routines, animations and sound all hold where they are.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    // Where the last frame's time went: drawing (world, UI, presenting) and the rest.
    struct FrameCost {
        double drawSeconds = 0;
        double engineSeconds = 0;
    };
    const FrameCost& lastFrameCost() const { return lastFrameCost_; }

    // Scenes. LoadScene takes effect at the start of the next frame (in a page, once the
    // scene's content is in).
    void LoadScene(const std::string& name);
    // Starts getting the content of a scene about to be loaded (a page fetches it meanwhile).
    void PrepareScene(const std::string& name);
    // Loads at once (start-up); throws ContentError when the scene file is broken.
    void LoadSceneNow(const std::string& name);
    void LoadSceneFileNow(const std::filesystem::path& file);
    Scene& activeScene() { return *active_; }
    Scene& keptScene() { return *kept_; }
    void DontDestroyOnLoad(GameObject& object);
    // Moves every root of `staging` (a scene that is not live) under `parent`, or to the
    // root of `target`, in order, and wakes them.
    void AdoptRoots(Scene& staging, Scene& target, Transform* parent);

    void Destroy(Object* object);

    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Behaviour& owner);
    void Invoke(Behaviour& target, std::string method, float seconds);
    void CancelInvoke(const Behaviour& target, const std::string* method);
    bool IsInvoking(const Behaviour& target, const std::string& method) const;

    RenderSystem& render() { return *render_; }
    InputSystem& input() { return *input_; }
    PhysicsWorld& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    AudioSystem& audio() { return *audio_; }
    UISystem& ui() { return *ui_; }
    Resources& resources() { return *resources_; }
    // The settings store of the data folder, written at the end of any frame that changed it.
    Settings& settings() { return *settings_; }

    // Called by components as they wake and are destroyed.
    void AddBehaviour(Behaviour& behaviour);
    void RemoveBehaviour(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);

    // Runs `call`, logging instead of propagating what it throws.
    template <class F>
    void Guard(const Object& where, const char* callback, F&& call) noexcept;

private:
    enum class ResumePoint { FixedStep, Update, EndOfFrame };

    void ApplyPendingScene();
    void Replace(std::unique_ptr<Scene> staged);
    void UnloadScene(Scene& scene);
    void PollEvents();
    void RunStarts();
    void RunFixedSteps();
    template <class F>
    void EachLiveBehaviour(F&& f);
    void ResumeRoutines(ResumePoint point);
    void ResumeEntry(detail::RoutineEntry& entry);
    void RunInvokes();
    void DestroyPending();
    void DestroyNow(Object& object);
    void CompactBehaviours();
    void LogFailure(const Object& where, const char* callback, const char* what) noexcept;

    RuntimeOptions options_;
    std::unique_ptr<Scene> active_, kept_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    bool paused_ = false;

    std::vector<Behaviour*> behaviours_;
    bool behavioursHaveGaps_ = false;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<std::unique_ptr<detail::RoutineEntry>> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::vector<detail::InvokeEntry> invokes_;

    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<UISystem> ui_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Settings> settings_;
    double lastRealSeconds_ = 0;
    FrameCost lastFrameCost_;
};

template <class F>
void Runtime::Guard(const Object& where, const char* callback, F&& call) noexcept {
    try {
        call();
    } catch (const std::exception& e) {
        LogFailure(where, callback, e.what());
    } catch (...) {
        LogFailure(where, callback, "unknown exception");
    }
}

// Unity-style shorthands for the current runtime.
void Destroy(Object* object);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
