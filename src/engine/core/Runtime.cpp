/*
 * Runs the engine's single live instance: it builds the subsystems, drives them frame by frame,
 * swaps scenes and destroys objects. Requests made by game code are queued and take effect at
 * fixed points of Frame: a scene change before input is read, destruction after the picture is
 * presented. Behaviours sit in a list that each one indexes by its own slot; removal leaves a null
 * gap, so a walk in progress stays valid, and the gaps are closed at the end of the frame. Scenes
 * own their root objects, so moving an object between scenes means handing over its unique_ptr.
 */
#include "engine/core/Runtime.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "engine/EngineTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Application.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Platform.h"
#include "engine/services/Random.h"
#include "engine/services/WebView.h"
#include "engine/settings/Settings.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// Set early in the constructor and cleared last in the destructor, so callbacks run during
// teardown can still reach the runtime.
Runtime* current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no engine runtime is running");
    return *current;
}

bool Runtime::Exists() { return current != nullptr; }

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    if (current) throw std::logic_error("only one engine runtime may run at a time");
    current = this;
    detail::timeState() = {};
    detail::timeState().startRealSeconds = detail::RealSeconds();
    // Starting from the same reading keeps the first frame's delta from including time before the
    // runtime existed.
    lastRealSeconds_ = detail::timeState().startRealSeconds;
    SetTraceEnabled(options_.trace);
    Application::ResetQuit();
    RegisterEngineTypes();
    if (options_.seed) Random::InitState(*options_.seed);
    // Settings below builds its file path from this folder, so it has to be resolved first.
    if (options_.dataDir.empty()) options_.dataDir = ResolveDataFolder(std::nullopt);
    active_ = std::make_unique<Scene>("", true);
    kept_ = std::make_unique<Scene>("DontDestroyOnLoad", true);
    try {
        render_ = std::make_unique<RenderSystem>(options_);
        input_ = std::make_unique<InputSystem>();
        physics_ = std::make_unique<PhysicsWorld>();
        animation_ = std::make_unique<AnimationSystem>();
        audio_ = std::make_unique<AudioSystem>(options_);
        ui_ = std::make_unique<UISystem>();
        settings_ = std::make_unique<Settings>(options_.dataDir / "settings.json");
        resources_ = std::make_unique<Resources>(
            std::vector<std::filesystem::path>{options_.assets, options_.builtAssets});
    } catch (...) {
        // A constructor that throws never gets its destructor run; without this, Exists would stay
        // true and a second attempt would be refused.
        current = nullptr;
        throw;
    }
    platform::Attach(*this);
}

Runtime::~Runtime() {
    // Objects go while the subsystems still exist, because their teardown may call into them.
    // DestroyPending then drains what those callbacks queued.
    UnloadScene(*active_);
    UnloadScene(*kept_);
    DestroyPending();
    resources_.reset();
    routines_.clear();
    // Flushed after the objects are gone, so settings changed during their teardown are included.
    settings_->Flush();
    ui_.reset();
    audio_.reset();
    animation_.reset();
    physics_.reset();
    input_.reset();
    render_.reset();
    current = nullptr;
}

void Runtime::LogFailure(const Object& where, const char* callback, const char* what) noexcept {
    // Building or writing the message can itself throw, and in a noexcept function that would end
    // the program, so such a failure is dropped.
    try {
        spdlog::error("{} ({}): {}", where.name(), callback, what);
    } catch (...) {
    }
}

// ---- scenes ------------------------------------------------------------------------------

void Runtime::LoadScene(const std::string& name) {
    // Only one request is held: a second LoadScene before the first is applied replaces its name.
    pendingScene_ = name;
    hasPendingScene_ = true;
}

void Runtime::PrepareScene(const std::string& name) { platform::SceneContentReady(name); }

void Runtime::ApplyPendingScene() {
    if (!hasPendingScene_) return;
    // The running scene goes on (a page's loading scene, a store's zoom) while the next one's
    // content is fetched.
    if (!platform::SceneContentReady(pendingScene_)) return;
    // Cleared before loading, so a broken scene is not retried each frame, and a LoadScene called
    // from an Awake during this load stays queued for a later frame.
    hasPendingScene_ = false;
    try {
        LoadSceneNow(pendingScene_);
    } catch (const std::exception& e) {
        spdlog::error("scene '{}' could not be loaded: {}", pendingScene_, e.what());
    }
}

void Runtime::LoadSceneNow(const std::string& name) {
    // Read the file before touching the running scene, so a broken file changes nothing.
    Replace(SceneLoader::Load(*resources_, name));
}

// Acts at once instead of queueing, and a load error reaches the caller.
void Runtime::LoadSceneFileNow(const std::filesystem::path& file) {
    Replace(SceneLoader::LoadFile(*resources_, file));
}

// The active Scene object itself stays: it is emptied, renamed and refilled, so references to it
// remain valid. The release calls fall between the end of the old objects and the waking of the
// new ones. Kept objects are not touched.
void Runtime::Replace(std::unique_ptr<Scene> staged) {
    UnloadScene(*active_);
    render_->ReleasePictures();
    audio_->EndTunes();
    platform::ReturnFreedMemory();
    active_->SetName(staged->name());
    Trace("scene " + staged->name());
    AdoptRoots(*staged, *active_, nullptr);
}

// Hands the staged roots to `target`, or makes them children of `parent`; in that case `target` is
// ignored and the parent's scene is used.
void Runtime::AdoptRoots(Scene& staging, Scene& target, Transform* parent) {
    auto roots = std::move(staging.roots_);
    staging.roots_.clear();
    std::vector<GameObject*> adopted;
    for (auto& owned : roots) {
        GameObject* go = owned.get();
        adopted.push_back(go);
        if (parent) {
            go->parent_ = &parent->gameObject();
            go->transform().ParentChanged(parent);
            go->MoveToScene(parent->gameObject().scene());
            go->parent_->children_.push_back(std::move(owned));
        } else {
            go->MoveToScene(target);
            target.roots_.push_back(std::move(owned));
        }
    }
    // With roots A and B, B already reads as active when A's Awake runs. The separate pointer list
    // matters because an Awake may create roots and so reallocate the target's list.
    for (GameObject* go : adopted) go->MarkActive();
    for (GameObject* go : adopted) go->WakeActive();
}

void Runtime::UnloadScene(Scene& scene) {
    while (!scene.roots_.empty()) DestroyNow(*scene.roots_.back());
}

// Moves the whole tree that holds the object, since a scene owns only roots: passing a grandchild
// keeps its topmost ancestor and everything below it.
void Runtime::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    if (&root->scene() == kept_.get()) return;
    auto& roots = root->scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == root; });
    if (it == roots.end()) return;
    // Ownership is taken out first; erasing the entry while it still held the object would delete
    // it.
    auto owned = std::move(*it);
    roots.erase(it);
    root->MoveToScene(*kept_);
    kept_->roots_.push_back(std::move(owned));
}

// ---- destruction -------------------------------------------------------------------------

void Runtime::Destroy(Object* object) {
    // Held as a Ref, so an object that dies before its turn reads as null instead of dangling.
    if (object && !object->destroyed()) pendingDestroy_.emplace_back(object);
}

void Runtime::DestroyPending() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!pendingDestroy_.empty()) {
        // Taken out as a batch because teardown can append to pendingDestroy_ while this loop
        // runs.
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // An object queued twice, or one whose parent was destroyed earlier in the batch, gives
        // null here and is skipped.
        for (auto& ref : batch)
            if (Object* o = ref.get()) DestroyNow(*o);
    }
}

namespace {
// Tears nothing down itself; it lists the components parent first. A parent with components P, Q
// and a child with R gives P, Q, R.
void TeardownTree(GameObject& go, std::vector<Component*>& order) {
    for (auto& c : go.components()) order.push_back(c.get());
    for (auto& child : go.children()) TeardownTree(*child, order);
}
}  // namespace

void Runtime::DestroyNow(Object& object) {
    if (auto* c = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(c)) {
            spdlog::error("{}: a transform cannot be destroyed on its own", c->name());
            return;
        }
        GameObject& go = c->gameObject();
        c->Teardown();
        auto& comps = go.components_;
        // Erasing the entry frees the component, so Teardown has to come before it and `c` must
        // not be used afterwards.
        comps.erase(
            std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; }));
        return;
    }
    // Whatever is not a Component is taken to be a GameObject without a check; another kind of
    // Object would need its own branch.
    auto& go = static_cast<GameObject&>(object);
    std::vector<Component*> order;
    TeardownTree(go, order);
    // The full list is torn down before anything is freed, so a component's teardown can still
    // reach its parent, siblings and children.
    for (Component* c : order) c->Teardown();
    std::unique_ptr<GameObject> owned = go.Detach();
    owned.reset();
}

// ---- behaviours --------------------------------------------------------------------------

void Runtime::AddBehaviour(Behaviour& b) {
    b.slot_ = behaviours_.size();
    behaviours_.push_back(&b);
}

void Runtime::RemoveBehaviour(Behaviour& b) {
    // After a removal the slot is -1, which fails the range test, so removing twice does nothing.
    if (b.slot_ < behaviours_.size() && behaviours_[b.slot_] == &b) {
        // Nulled rather than erased: erasing would shift later entries under a running walk and
        // make their slots wrong.
        behaviours_[b.slot_] = nullptr;
        behavioursHaveGaps_ = true;
    }
    b.slot_ = static_cast<std::size_t>(-1);
}

void Runtime::QueueStart(Behaviour& b) {
    // The flag stays set while a disabled behaviour waits, so enabling it again adds no second
    // entry.
    if (b.startQueued_) return;
    b.startQueued_ = true;
    pendingStarts_.emplace_back(&b);
}

void Runtime::CompactBehaviours() {
    if (!behavioursHaveGaps_) return;
    std::size_t out = 0;
    for (Behaviour* b : behaviours_) {
        // Order is kept: [A, null, C] becomes [A, C], and C's slot changes from 2 to 1.
        if (!b) continue;
        b->slot_ = out;
        behaviours_[out++] = b;
    }
    behaviours_.resize(out);
    behavioursHaveGaps_ = false;
}

void Runtime::RunStarts() {
    // Behaviours queued by a Start land in the emptied list and wait for the next call.
    auto queue = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& ref : queue) {
        Behaviour* b = ref.get();
        if (!b || b->started_) continue;
        if (!b->isActiveAndEnabled()) {
            pendingStarts_.push_back(ref);  // starts once it is enabled
            continue;
        }
        // Set before the call, so a Start that throws is not run again.
        b->started_ = true;
        b->startQueued_ = false;
        Guard(*b, "Start", [&] { b->Start(); });
    }
}

template <class F>
void Runtime::EachLiveBehaviour(F&& f) {
    // Behaviours added during the walk wait for the next one (they have not started).
    const std::size_t n = behaviours_.size();
    // Walks by index because a callback may add behaviours and reallocate the list. Each slot is
    // read afresh, so one removed or disabled earlier in the walk is skipped.
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) f(*b);
    }
}

// ---- the frame ---------------------------------------------------------------------------

void Runtime::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) Application::Quit();
        if (e.type == SDL_WINDOWEVENT) {
            render_->OnWindowEvent(e.window);
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A page of ours over the game took the focus: the game goes on (and keeps
                    // pumping the page), or a login form would freeze it.
                    if (!WebView::AnyShown()) SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                // Pauses are not counted: losing focus and then minimizing is undone by the first
                // of these two events.
                case SDL_WINDOWEVENT_RESTORED:
                    SetPaused(false);
                    break;
                default:
                    break;
            }
        }
        input_->HandleEvent(e);
    }
}

void Runtime::RunFixedSteps() {
    auto& t = detail::timeState();
    // Time short of a full step carries over: at time scale 1, two and a half steps' worth runs
    // two steps and leaves half a step for the next frame.
    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    // The small margin lets a sum that rounding left just under a step still count. At time scale
    // 0 a step would cost nothing and the loop would run to its cap, hence the second test.
    while (t.fixedAccumulator + 1e-9 >= Time::kFixedDeltaTime * t.timeScale && t.timeScale > 0) {
        if (steps == Time::kMaxFixedStepsPerFrame) {
            // The backlog is dropped, so one slow frame does not load the following frames with
            // catch-up steps.
            t.fixedAccumulator = 0;
            break;
        }
        t.fixedAccumulator -= Time::kFixedDeltaTime * t.timeScale;
        t.fixedTime += Time::kFixedDeltaTime * t.timeScale;
        ++t.fixedStepCount;
        ++steps;
        t.inFixedStep = true;
        // Runs before the physics, so what FixedUpdate changes is seen by the same step.
        EachLiveBehaviour([&](Behaviour& b) { Guard(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
        physics_->Step(Time::kFixedDeltaTime);
        ResumeRoutines(ResumePoint::FixedStep);
        t.inFixedStep = false;
    }
}

void Runtime::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    audio_->SetPaused(paused);
}

void Runtime::Frame() {
    auto& t = detail::timeState();
    const double now = detail::RealSeconds();
    // Headless frames have a fixed length, so game time does not depend on the machine's speed.
    double dt = options_.headless ? options_.virtualFrameSeconds : now - lastRealSeconds_;
    // Updated in paused frames too; otherwise the whole pause would count as elapsed time on
    // resuming.
    lastRealSeconds_ = now;
    if (paused_) {
        t.unscaledDeltaTime = t.deltaTime = 0;
        PollEvents();
        input_->BeginFrame();  // a touch cut off by the pause ends
        if (!paused_) return;  // resumed: the next frame goes on from here
        render_->RenderWorld();
        ui_->Render();
        render_->Present();
        return;
    }
    // After a long stall the game moves on by at most kMaxDeltaTime.
    dt = std::min(dt, static_cast<double>(Time::kMaxDeltaTime));
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;

    ApplyPendingScene();
    PollEvents();
    input_->BeginFrame();
    ui_->ProcessPointer();
    // Comes after the scene change and before the steps and updates, so a new scene's behaviours
    // get Start ahead of their first Update, in the same frame.
    RunStarts();
    RunFixedSteps();
    EachLiveBehaviour([&](Behaviour& b) { Guard(b, "Update", [&] { b.Update(); }); });
    ResumeRoutines(ResumePoint::Update);
    RunInvokes();
    EachLiveBehaviour([&](Behaviour& b) { Guard(b, "LateUpdate", [&] { b.LateUpdate(); }); });
    animation_->Advance(static_cast<float>(t.deltaTime));
    const double drawStart = detail::RealSeconds();
    render_->RenderWorld();
    ui_->Render();
    const double drawMiddle = detail::RealSeconds();
    // These routines run between drawing and presenting; the clock readings on either side keep
    // their time out of the drawing cost.
    ResumeRoutines(ResumePoint::EndOfFrame);
    const double presentStart = detail::RealSeconds();
    render_->Present();
    const double presentEnd = detail::RealSeconds();
    DestroyPending();
    // Follows DestroyPending, which leaves new gaps, and runs when no walk is in progress.
    CompactBehaviours();
    audio_->ReleaseQuiet(t.unscaledTime);
    settings_->Flush();
    const double draw = (drawMiddle - drawStart) + (presentEnd - presentStart);
    // Drawing cost first, then the rest: drawing 4 ms, presenting 3 ms and a frame of 12 ms give 7
    // and 5.
    lastFrameCost_ = {draw, (detail::RealSeconds() - now) - draw};
}

// Throws when no runtime exists, even for null, because Current is reached first;
// DontDestroyOnLoad below returns on null before that.
void Destroy(Object* object) { Runtime::Current().Destroy(object); }
void DontDestroyOnLoad(GameObject* object) {
    if (object) Runtime::Current().DontDestroyOnLoad(*object);
}

}  // namespace engine
