/*
 * Loads the game's scenes, templates, flavour sheets and clips through the engine itself and
 * collects what is wrong with them as lines of text. CheckContent runs one Checker through its
 * four passes, which append to a shared problem list that is handed over at the end. Load failures
 * arrive as exceptions and are recorded per item, so one broken file does not hide the problems of
 * the next. Scenes get the most checks: event targets, sounds, manager order and the stage's
 * customer numbers. Templates get only the event checks.
 */
#include "ContentCheck.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "cliplevels/ClipLevels.h"
#include "data/AudioClipData.h"
#include "data/DataManager.h"
#include "data/TextAsset.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ContentError.h"
#include "engine/content/LenientJson.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Types.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "framework/ISingletonInstance.h"
#include "shop/CustomerManager.h"
#include "sound/SoundManager.h"

namespace fs = std::filesystem;

namespace {

// Quieter than this a child hears nothing over the music.
constexpr double kAudibleDbfs = -40;

// Holds the state shared by the passes: the engine's resources and their roots, the problems found
// so far, and the stage data, which is read once on demand. The passes do not depend on each
// other's results, so their order only decides the order of the report.
class Checker {
public:
    Checker() : resources_(engine::Resources::Current()), roots_(resources_.roots()) {}

    void Scenes() {
        for (const fs::path& file : FilesUnder("scenes", ".scene.json")) {
            std::unique_ptr<engine::Scene> scene;
            try {
                scene = engine::SceneLoader::LoadFile(resources_, file);
            } catch (const std::exception& e) {
                // The exception text becomes the problem line as it stands, and the scene is
                // skipped because there is nothing loaded to inspect.
                problems_.push_back(e.what());
                continue;
            }
            const std::string where = file.string();
            std::set<std::string> clips;
            // Kept apart from the clip set because an empty set is ambiguous. Without a sound
            // manager the scene's sounds are not checked, while a manager holding no clips makes
            // each named sound a problem.
            bool hasSoundManager = false;
            // Clip names are gathered from the whole scene before anything is checked against
            // them, since a sound manager may come later in the tree than the object that plays a
            // sound.
            Walk(*scene, [&](engine::GameObject& go) {
                for (auto* sound : go.GetComponents<SoundManager>()) {
                    hasSoundManager = true;
                    for (const auto& clip : sound->audioClips)
                        if (clip) clips.insert(clip->name());
                }
            });
            Walk(*scene, [&](engine::GameObject& go) {
                Operations(where, go);
                if (hasSoundManager) Sounds(where, go, clips);
            });
            Registrations(where, *scene);
            LineUp(file, *scene);
        }
    }

    void Templates() {
        for (const fs::path& file : FilesUnder("Resources", ".prefab.json")) {
            const std::string path = TemplatePath(file);
            try {
                // Loaded by resource path rather than by file, the way the engine addresses
                // templates. The file name is still used in the problem lines.
                engine::GameObject* root = resources_.LoadTemplate(path);
                WalkTree(*root, [&](engine::GameObject& go) { Operations(file.string(), go); });
            } catch (const std::exception& e) {
                problems_.push_back(e.what());
            }
        }
    }

    // The flavour sheets: three sprites per flavour, then one per flavour, in index order.
    void FlavourSheets() {
        // Three sprites for each of 12 flavours make 36; the menu sheet has one for each, so 12.
        Sheet(Resources_Path::iceCreamObject_Imgs, "Obj_ice_", 36);
        Sheet(Resources_Path::menuIceCreamObject_Imgs, "Obj_menu_ice_", 12);
    }

    // Every clip the game can load decodes, as the game decodes it, to something audible.
    void Clips() {
        // FindClips gives each name once, and the clip is then loaded by that name through the
        // engine, not from the path FindClips found.
        for (const auto& found : cliplevels::FindClips(roots_)) {
            std::shared_ptr<engine::AudioClip> clip;
            try {
                clip = engine::AudioClip::Load("audio/" + found.name);
            } catch (const std::exception& e) {
                problems_.push_back(e.what());
                continue;
            }
            const Mix_Chunk* chunk = clip->chunk();
            if (!chunk) continue;  // no audio device: nothing decoded to measure
            // alen is in bytes and a sample takes two, so half of it is the number of samples.
            const auto levels = cliplevels::Measure(
                {reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / 2});
            // -40 dBFS is an RMS of about 328 out of 32768. The negated comparison reports minus
            // infinity, which is what total silence or an empty clip measures, and also a level of
            // exactly -40.
            if (!(levels.rmsDbfs > kAudibleDbfs))
                problems_.push_back(clip->file().string() + ": silent (RMS " +
                                    std::to_string(levels.rmsDbfs) + " dBFS)");
        }
    }

    // Moves the list out, so it is meant as the last call on a Checker.
    std::vector<std::string> Take() { return std::move(problems_); }

private:
    // Visits an object before its children, depth first. Inactive objects are visited too, so
    // their events and sounds are checked like the others.
    template <class F>
    static void WalkTree(engine::GameObject& go, const F& visit) {
        visit(go);
        for (const auto& child : go.children()) WalkTree(*child, visit);
    }
    template <class F>
    static void Walk(engine::Scene& scene, const F& visit) {
        for (const auto& root : scene.roots()) WalkTree(*root, visit);
    }

    std::vector<fs::path> FilesUnder(const fs::path& folder, const std::string& suffix) const {
        std::vector<fs::path> files;
        for (const fs::path& root : roots_) {
            if (!fs::is_directory(root / folder)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                const std::string name = entry.path().filename().string();
                // The name must be longer than the suffix, so a file called just ".scene.json" is
                // passed over. The size test also keeps the subtraction below from wrapping.
                if (name.size() > suffix.size() &&
                    name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                    files.push_back(entry.path());
            }
        }
        // Directory iteration has no fixed order; sorting keeps the report the same from run to
        // run.
        std::sort(files.begin(), files.end());
        return files;
    }

    // "Prefabs/KELVANO" for <root>/Resources/Prefabs/KELVANO.prefab.json.
    std::string TemplatePath(const fs::path& file) const {
        for (const fs::path& root : roots_) {
            const fs::path relative = file.lexically_relative(root / "Resources");
            // An empty result means no relative path exists, and a leading ".." means the file
            // lies outside this root's Resources folder. Either way the next root is tried.
            if (!relative.empty() && *relative.begin() != "..") {
                std::string path = relative.generic_string();
                // Cuts the 12 characters of ".prefab.json": the 27 of
                // "Prefabs/KELVANO.prefab.json" become the 15 of "Prefabs/KELVANO".
                return path.substr(0, path.size() - std::string(".prefab.json").size());
            }
        }
        return file.string();
    }

    // Builds the object's path from the scene's root down by putting each parent's name in front,
    // giving for example "Canvas/Menu/Start".
    static std::string Describe(const engine::GameObject& go) {
        std::string path = go.name();
        for (auto* p = go.transform().parent(); p; p = p->parent())
            path = p->gameObject().name() + "/" + path;
        return path;
    }

    void Problem(const std::string& file, const engine::GameObject& go, const std::string& what) {
        problems_.push_back(file + ": object '" + Describe(go) + "': " + what);
    }

    // Checks the calls wired to one event. The object named in a problem is the one that holds the
    // event, which may differ from the object being called.
    void Calls(const std::string& file, const engine::GameObject& go, const char* event,
               const std::vector<engine::PersistentCall>& calls) {
        for (const auto& call : calls) {
            // Must come before the method lookup, which dereferences the target.
            if (!call.target) {
                Problem(file, go, std::string(event) + " calls '" + call.method + "' on no object");
                continue;
            }
            engine::MethodTable methods;
            call.target->Methods(methods);
            if (!methods.Find(call.method))
                Problem(file, go,
                        std::string(event) + " calls '" + call.method + "', which " +
                            engine::Types::NameOf(*call.target) + " does not have");
        }
    }

    // Animation events go to every component of the animated object with that operation.
    void Events(const std::string& file, const engine::GameObject& go,
                const engine::Animator& animator) {
        if (!animator.controller()) return;
        engine::MethodTable methods;
        // The methods of all components go into one table, so an event passes if at least one
        // component of the object has its operation.
        for (const auto& component : go.components()) component->Methods(methods);
        for (const auto& state : animator.controller()->states())
            for (const auto& event : state.clip->events())
                if (!methods.Find(event.function))
                    Problem(file, go,
                            "animation '" + state.clip->path() + "' calls '" + event.function +
                                "', which no component here has");
    }

    void Operations(const std::string& file, engine::GameObject& go) {
        for (auto* button : go.GetComponents<engine::Button>())
            Calls(file, go, "onClick", button->onClick);
        for (auto* dropdown : go.GetComponents<engine::Dropdown>())
            Calls(file, go, "onValueChanged", dropdown->onValueChanged);
        for (auto* animator : go.GetComponents<engine::Animator>()) Events(file, go, *animator);
    }

    // The scene manager's registration makes the scene's class current and starts it, which
    // uses the scene list of the game instance and the scene's other managers: each of them
    // must have registered before it, or the stage starts on the previous scene's managers,
    // which are about to go. Managers register as their objects wake: the active ones in file
    // order, depth first, component by component; those on inactive objects only later.
    void Registrations(const std::string& file, engine::Scene& scene) {
        struct Manager {
            const engine::GameObject* object;
            std::string type;
        };
        // Two lists in registration order: managers on objects active when the scene loads, and
        // those on inactive ones.
        std::vector<Manager> awake, later;
        const std::function<void(engine::GameObject&, bool)> visit = [&](engine::GameObject& go,
                                                                         bool parentActive) {
            // An object counts as active only if its ancestors are too, so one inactive parent
            // moves its whole subtree to the later list.
            const bool active = parentActive && go.activeSelf();
            for (const auto& component : go.components())
                if (dynamic_cast<ISingletonInstance*>(component.get()))
                    (active ? awake : later).push_back({&go, engine::Types::NameOf(*component)});
            for (const auto& child : go.children()) visit(*child, active);
        };
        for (const auto& root : scene.roots()) visit(*root, true);
        // Joined into one sequence. With an active sound manager, then an inactive object's
        // manager, then the scene manager in the file, the order becomes sound manager, scene
        // manager, inactive one, and that last one is reported.
        awake.insert(awake.end(), later.begin(), later.end());
        const auto sceneManager = std::find_if(awake.begin(), awake.end(), [](const Manager& m) {
            return m.type == "SceneInstanceManager";
        });
        if (sceneManager == awake.end()) return;
        // Everything behind the first SceneInstanceManager is a problem, including a second
        // SceneInstanceManager.
        for (auto m = sceneManager + 1; m != awake.end(); ++m)
            Problem(file, *m->object,
                    m->type + " registers after the SceneInstanceManager of object '" +
                        Describe(*sceneManager->object) +
                        "'; the scene manager must be the scene's last manager");
    }

    void Sounds(const std::string& file, const engine::GameObject& go,
                const std::set<std::string>& clips) {
        for (auto* data : go.GetComponents<AudioClipData>()) {
            const std::string name = data->GetAudioClipName();
            // An empty name is not treated as a reference to a clip, so it is not reported.
            if (!name.empty() && !clips.count(name))
                Problem(file, go, "plays \"" + name + "\", which the sound manager does not hold");
        }
    }

    // A stage's line-up names its customers by their place in the scene's customer manager's
    // templates; a number past them leaves the stage without customers, and so without a clear.
    void LineUp(const fs::path& file, engine::Scene& scene) {
        const CustomerManager* manager = nullptr;
        Walk(scene, [&](engine::GameObject& go) {
            // Keeps the first manager met in the walk; later ones are ignored.
            if (!manager) manager = go.GetComponent<CustomerManager>();
        });
        if (!manager) return;
        // Two stems are needed because the file has a double extension: "Stage1.scene.json"
        // becomes "Stage1.scene", then "Stage1", which is looked up as the record's sName.
        const nlohmann::json* record = StageRecord(file.stem().stem().string());
        // The record is const, and indexing a const JSON object with a missing key is undefined,
        // so the key is tested before it is used below.
        if (!record || !record->contains("customerIndexList")) return;
        const std::size_t templates = manager->AllCustomerPrefabs.size();
        for (const auto& number : (*record)["customerIndexList"]) {
            // Anything that is not an integer becomes -1 and fails the same test as a negative
            // number. With 5 templates, 0 to 4 pass while 5 and -1 are reported.
            const long long n = number.is_number_integer() ? number.get<long long>() : -1;
            if (n < 0 || static_cast<std::size_t>(n) >= templates)
                problems_.push_back(file.string() + ": the stage record's customer number " +
                                    number.dump() + " is past the customer manager's " +
                                    std::to_string(templates) + " AllCustomerPrefabs");
        }
    }

    // The record of the stage named `stage` in the integrated data file, or null.
    const nlohmann::json* StageRecord(const std::string& stage) {
        if (!dataRead_) {
            // Set before the read, so a data file that fails to load is reported once and not
            // again for each scene that asks for a record.
            dataRead_ = true;
            try {
                if (const auto asset = TextAsset::Load(DataManager::integratedDataPath))
                    data_ = engine::LenientJson::Parse(asset->text);
            } catch (const std::exception& e) {
                problems_.push_back(e.what());
            }
        }
        // Still null when the file was missing or failed to parse; lookups then find nothing and
        // the line-up check is skipped.
        if (!data_.is_object()) return nullptr;
        for (const auto& [key, record] : data_.items())
            if (record.is_object() && record.value("sName", "") == stage) return &record;
        return nullptr;
    }

    void Sheet(const std::string& path, const std::string& prefix, std::size_t count) {
        std::shared_ptr<engine::SpriteSheet> sheet;
        try {
            sheet = engine::SpriteSheet::Load(path);
        } catch (const std::exception& e) {
            problems_.push_back(e.what());
            return;
        }
        // A sheet of the wrong size is reported once and left there, as comparing names by index
        // would only repeat the same fault and could run past the end.
        if (sheet->size() != count) {
            problems_.push_back(sheet->file() + ": " + std::to_string(sheet->size()) +
                                " sprites, the game needs " + std::to_string(count));
            return;
        }
        // The name must carry the sprite's own index, so sprite 7 of the first sheet has to be
        // "Obj_ice_7". This catches sprites in the wrong order.
        for (std::size_t i = 0; i < count; ++i)
            if (sheet->at(i)->name() != prefix + std::to_string(i))
                problems_.push_back(sheet->file() + ": sprite " + std::to_string(i) + " is '" +
                                    sheet->at(i)->name() + "', expected '" + prefix +
                                    std::to_string(i) + "'");
    }

    engine::Resources& resources_;
    // Refers to the list owned by the resources, which must outlive the Checker. It is initialised
    // from resources_, so it has to stay declared after it.
    const std::vector<fs::path>& roots_;
    std::vector<std::string> problems_;
    bool dataRead_ = false;
    nlohmann::json data_;
};

}  // namespace

std::vector<std::string> CheckContent() {
    Checker checker;
    checker.Scenes();
    checker.Templates();
    checker.FlavourSheets();
    checker.Clips();
    return checker.Take();
}
