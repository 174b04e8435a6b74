/*
 * Loads scenes and templates from the fixtures folder and checks the objects they produce, then
 * feeds in broken scene files and checks the errors. A test component with reflected fields holds
 * references, which shows how object ids in a file become live references and how copies of a
 * template get their own. Driver loads take effect before the call returns, while a load asked of
 * the runtime waits for the next frame.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/testing/Driver.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Has a reference to a component, to an object and to its own type, so that each kind of link can
// be followed after loading or copying. The names given in Reflect are the keys that scene files
// use for these fields.
struct Pointer : Behaviour {
    Ref<Component> target;
    Ref<GameObject> outside;
    Ref<Pointer> self;
    std::string label;
    void Reflect(Fields& f) override {
        f("target", target);
        f("outside", outside);
        f("self", self);
        f("label", label);
    }
};

RuntimeOptions FixtureAssets() {
    auto o = engine::testing::Driver::Headless();
    o.assets = engine::testing::FixturesFolder() / "core";
    return o;
}

struct Content : ::testing::Test {
    // Runs before the suite's first test, since files name the component type by this string.
    // BrokenScenes inherits it, so the registration is repeated when both suites run in one
    // process.
    static void SetUpTestSuite() { Types::Register<Pointer>("Pointer"); }
    engine::testing::Driver game{FixtureAssets()};
};

TEST_F(Content, SceneLoadsObjectsFieldsAndReferences) {
    game.LoadScene("Shop");
    EXPECT_EQ(game.runtime().activeScene().name(), "Shop");
    auto& counter = game.Find("Counter");
    EXPECT_EQ(counter.layer(), 5);
    auto& p = *counter.GetComponent<Pointer>();
    EXPECT_EQ(p.label, "counter");
    ASSERT_TRUE(p.target);
    EXPECT_EQ(&p.target->gameObject(), &game.Find("Till"))
        << "an object id fills a component field";
    // Till sits 1 unit along the parent's x axis: rotated 90 degrees and scaled 2.
    const Vec3 till = game.Find("Till").transform().position();
    // The local offset (1, 0) is scaled to (2, 0) and turned to (0, 2). With the parent at (1, 2)
    // that gives (1, 4).
    EXPECT_NEAR(till.x, 1, 1e-5);
    EXPECT_NEAR(till.y, 4, 1e-5);
    EXPECT_EQ(GameObject::Find("Off"), nullptr) << "inactive objects are not found";
}

// Makes two copies so that a reference wrongly shared between them, or left pointing into the
// template, would show. References inside the copied tree must follow the copy, both from root to
// child and from child to root.
TEST_F(Content, InstantiateRemapsReferencesInsideTheCopy) {
    GameObject* original = game.runtime().resources().LoadTemplate("Prefabs/Customer");
    EXPECT_FALSE(original->activeInHierarchy()) << "templates never run";
    GameObject* a = Instantiate(*original);
    GameObject* b = Instantiate(*original);
    auto* pa = a->GetComponent<Pointer>();
    auto* pb = b->GetComponent<Pointer>();
    ASSERT_TRUE(pa->target && pb->target);
    EXPECT_EQ(&pa->target->gameObject(), &a->transform().GetChild(0)->gameObject());
    EXPECT_EQ(&pb->target->gameObject(), &b->transform().GetChild(0)->gameObject());
    EXPECT_EQ(pa->self.get(), pa) << "a reference to itself points at the copy";
    // Compares pointers, so loading Bubble again must return the very object that the copy's field
    // already refers to.
    EXPECT_EQ(pa->outside.get(), game.runtime().resources().LoadTemplate("Prefabs/Bubble"))
        << "references outside the template stay as they are";
    auto* child = a->transform().GetChild(0)->gameObject().GetComponent<Pointer>();
    EXPECT_EQ(&child->target->gameObject(), a) << "the child points back at its own root";
    EXPECT_EQ(a->transform().GetChild(0)->localPosition(), Vec3(0.5f, 1.5f, 0));
}

TEST_F(Content, TemplateInstanceInSceneTakesOverrides) {
    game.LoadScene("Shop");
    auto& visitor = game.Find("Visitor");
    EXPECT_EQ(visitor.tag(), "Customer");
    EXPECT_EQ(visitor.transform().position(), Vec3(-3, 0, 0));
    // Checks only that the placed instance has its reference set, not what it points to.
    EXPECT_TRUE(visitor.GetComponent<Pointer>()->target);
}

// Loads the same scene over itself, so names alone cannot tell old objects from new. The Ref to
// the first Counter goes dead while a search by name finds its replacement.
TEST_F(Content, LoadingASceneReplacesTheOldOneButKeepsKeptObjects) {
    game.LoadScene("Shop");
    Ref<GameObject> counter(&game.Find("Counter"));
    GameObject* kept = GameObject::Create("Kept");
    DontDestroyOnLoad(kept);
    // Unlike the driver's LoadScene, this only queues the load, so the old Counter is still alive
    // until the Step below.
    game.runtime().LoadScene("Shop");
    EXPECT_TRUE(counter) << "the load waits for the next frame";
    game.Step();
    EXPECT_FALSE(counter);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_NE(GameObject::Find("Counter"), nullptr);
}

// One faulty scene: name becomes both the file name and the test name, text is the file's content,
// and problem is a piece of the message that must appear in the error.
struct BrokenFile {
    const char* name;
    const char* text;
    const char* problem;
};
// GoogleTest finds this by argument type and uses it to print the case by name instead of its raw
// contents.
void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.name; }

class BrokenScenes : public Content, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenScenes, ErrorNamesTheFileAndTheProblem) {
    // The process id in the folder name keeps test processes running side by side from overwriting
    // each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("scenes-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / (std::string(GetParam().name) + ".scene.json");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // load reads it.
    std::ofstream(file) << GetParam().text;
    try {
        game.LoadSceneFile(file);
        // Reached only if no exception was thrown. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "loaded a broken scene";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), file.string());
        EXPECT_NE(std::string(e.what()).find(GetParam().problem), std::string::npos) << e.what();
    }
}

// Syntax has a trailing comma on the second line of its text, so the line number is pinned but the
// column is not. HugeLayer is 2 to the power 32, which would become 0 in 32 bits, and 1e39 is
// above a float's maximum of about 3.4e38. The final lambda turns each name into part of a test
// name, so names must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScenes,
    ::testing::Values(
        BrokenFile{"Syntax", "{\"objects\": [\n  {\"name\": \"A\",}\n]}", "line 2, column"},
        BrokenFile{"NoObjects", "{\"things\": []}", "\"objects\" array"},
        BrokenFile{"UnknownType", R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})",
                   "object 'A': component Nope: no component type of that name"},
        BrokenFile{"UnknownField",
                   R"({"objects":[{"name":"A","components":[{"type":"Pointer","lable":"x"}]}]})",
                   "field 'lable': no such field"},
        BrokenFile{"WrongType",
                   R"({"objects":[{"name":"A","components":[{"type":"Pointer","label":3}]}]})",
                   "field 'label': expected a string, got 3"},
        BrokenFile{"MissingId",
                   R"({"objects":[{"name":"A","components":[{"type":"Pointer","target":9}]}]})",
                   "no object with id 9"},
        BrokenFile{"DuplicateId", R"({"objects":[{"id":1,"name":"A"},{"id":1,"name":"B"}]})",
                   "object 'B': id 1 is used twice"},
        BrokenFile{"BadLayer", R"({"objects":[{"name":"A","layer":"Nope"}]})", "unknown layer"},
        // Numbers past what the engine keeps them in, which would wrap or be undefined.
        BrokenFile{"HugeLayer", R"({"objects":[{"name":"A","layer":4294967296}]})",
                   "unknown layer 4294967296"},
        BrokenFile{"HugePosition",
                   R"({"objects":[{"name":"A","transform":{"position":[1e39,0]}}]})",
                   "field 'position': expected an array of 2 to 3 numbers within a float's range"},
        BrokenFile{"MissingTemplate", R"({"objects":[{"template":"Prefabs/Nope"}]})",
                   "no template at Resources/Prefabs/Nope.prefab.json"},
        BrokenFile{"NestedPath",
                   R"({"objects":[{"name":"A","children":[{"name":"B","extra":1}]}]})",
                   "object 'A/B': unknown key 'extra'"}),
    [](const auto& info) { return info.param.name; });

// An empty path means refused or not found. The first lookup shows that the plain path works, so
// the second is refused for its dots even though it would lead to the same file.
TEST_F(Content, PathsStayInsideTheAssetRoots) {
    auto& resources = game.runtime().resources();
    EXPECT_FALSE(resources.Find("scenes/Shop.scene.json").empty());
    EXPECT_TRUE(resources.Find("scenes/../scenes/Shop.scene.json").empty());
    EXPECT_TRUE(resources.Find("/etc/passwd").empty());
    // Climbs out of the asset root and back in to the Bubble template, so an empty result comes
    // from the path's form and not from a missing file.
    EXPECT_TRUE(resources.TemplateFile("../../core/Resources/Prefabs/Bubble").empty());
}

// The failing load happens inside Step. It must neither throw out of the frame nor tear down the
// current scene before the new one is known to load.
TEST_F(Content, BrokenSceneLeavesTheRunningSceneAlone) {
    game.LoadScene("Shop");
    game.runtime().LoadScene("Missing");
    game.Step();
    EXPECT_EQ(game.runtime().activeScene().name(), "Shop");
    EXPECT_NE(GameObject::Find("Counter"), nullptr);
}

}  // namespace
