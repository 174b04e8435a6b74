// Each shipped stage as a child meets it: everything to touch is big enough, has room around
// its picture and stays clear of notches; its tubs are its own flavours; it is drawn; and one
// order played with taps and drags reaches the customer.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/GameTypes.h"
#include "data/DataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Application.h"
#include "engine/testing/Driver.h"
#include "framework/TaviSingleton.h"
#include "making/IceCreamRackObject.h"
#include "making/IceCream_InteractionObject.h"
#include "making/PopupTools.h"
#include "objects/ObjectBase.h"
#include "shop/BuyObject.h"
#include "shop/CustomerBase.h"
#include "shop/CustomerManager.h"
#include "shop/DrawOrderObject.h"
#include "shop/TapDecorations.h"

namespace {

// World units on the 1920 x 1080 reference: 100 px each.
constexpr float kPx = 0.01f;
// Half the reference screen in units: 1920 px * 0.01 / 2 = 9.6 and 1080 px * 0.01 / 2 = 5.4. The
// origin is the middle of the frame.
constexpr float kHalfWidth = 9.6f, kHalfHeight = 5.4f;
// A phone's insets in landscape: a notch on either side, the home bar at the bottom.
constexpr float kSideInset = 130 * kPx, kBottomInset = 40 * kPx;

// An upright rectangle grown point by point. It starts inside out, with x0 far above x1, so the
// first Add sets all four sides; until then empty() is true. A single point already makes it
// non-empty, with width 0.
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Add(engine::Vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool empty() const { return x0 > x1; }
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    // The comparisons are strict, so boxes that merely share an edge do not overlap: 0..2 and 2..4
    // pass as separate. An empty box overlaps nothing, so callers that need a picture to be there
    // must check for it first.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

void AddPicture(const engine::SpriteRenderer& r, Box& box) {
    if (!r.sprite || !r.enabled()) return;
    const engine::Vec2 size = r.sprite->worldSize(), pivot = r.sprite->pivot();
    const auto m = r.transform().localToWorld();
    for (float u : {0.0f, 1.0f})
        for (float v : {0.0f, 1.0f})
            box.Add(m.Apply({(u - pivot.x) * size.x, (v - pivot.y) * size.y}));
}

// Joins the sprites found under the object into one box; it stays empty when none of them draws
// anything.
Box PictureOf(const engine::GameObject& root) {
    Box box;
    for (auto* r : root.GetComponentsInChildren<engine::SpriteRenderer>()) AddPicture(*r, box);
    return box;
}

// The world bounds of one collider, in the same units as PictureOf, so that the two can be
// compared side by side.
Box HitAreaOf(const engine::Collider2D& c) {
    Box box;
    const auto m = c.transform().localToWorld();
    if (const auto* b = dynamic_cast<const engine::BoxCollider2D*>(&c)) {
        // The corners lie half the size to either side of the offset: offset 0.2 and size 1.6 give
        // -0.6 to 1.0 in local units. All four go through the transform, because a turned box
        // needs each of them for its bounds.
        for (float u : {-0.5f, 0.5f})
            for (float v : {-0.5f, 0.5f})
                box.Add(m.Apply({c.offset.x + u * b->size.x, c.offset.y + v * b->size.y}));
    } else if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&c)) {
        // A circle has no corners to transform, so its radius is scaled by the larger axis: 0.8 at
        // a scale of (1, 2) becomes 1.6. The absolute values keep a mirrored object, whose scale
        // is negative, from shrinking it.
        const engine::Vec3 s = c.transform().lossyScale();
        const float r = circle->radius * std::max(std::abs(s.x), std::abs(s.y));
        const engine::Vec2 centre = m.Apply(c.offset);
        box.Add({centre.x - r, centre.y - r});
        box.Add({centre.x + r, centre.y + r});
    }
    // A collider of another kind leaves the box empty. Its width is then about -2e9, so the size
    // checks fail instead of passing something that was not measured.
    return box;
}

// Something a child touches: an active collider on an object that takes taps or drags.
struct Touchable {
    std::string name;
    // The hit area belongs to one collider, while the picture may span a whole object with its
    // children, so the two need not come from the same node.
    Box hit, picture;
};

// Walks the scene from its roots and gives one entry for each matching collider, so an object with
// two touch areas appears twice under the same name.
std::vector<Touchable> TouchablesOf(engine::Scene& scene) {
    std::vector<Touchable> found;
    for (const auto& root : scene.roots()) {
        // Customers come and go over the counter.
        if (!root->activeInHierarchy() || root->GetComponent<CustomerBase>()) continue;
        for (auto* c : root->GetComponentsInChildren<engine::Collider2D>()) {
            // The interaction component must sit on the collider's own object; one on a parent
            // does not count.
            if (!c->enabled() || !c->gameObject().GetComponent<InteractionObjectBase>()) continue;
            // Name and picture are the root's, so each hit area is later held against the whole
            // picture of its object, not just the part it sits on.
            found.push_back({root->name(), HitAreaOf(*c), PictureOf(*root)});
        }
    }
    return found;
}

// Big enough for a finger, with room around the picture, clear of the insets and of each other.
void ExpectLaidOutForSmallHands(const std::vector<Touchable>& touchables) {
    for (const auto& t : touchables) {
        SCOPED_TRACE(t.name);
        EXPECT_GE(t.hit.width(), 160 * kPx);
        EXPECT_GE(t.hit.height(), 160 * kPx);
        // Without a picture only the size of the hit area is checked here, and the edges of the
        // screen are not; the pairwise check below still includes it.
        if (t.picture.empty()) continue;  // nothing shows yet: the coin before a payment
        // The small allowance absorbs float rounding from the transforms, so a picture laid out at
        // exactly 160 px does not fail.
        EXPECT_GE(std::min(t.picture.width(), t.picture.height()), 160 * kPx - 1e-3f);
        // 10 px of room on every side of the picture.
        const float room = 10 * kPx - 1e-3f;
        // A picture from -1 to 1 needs a hit area from about -1.1 to 1.1.
        EXPECT_LE(t.hit.x0, t.picture.x0 - room);
        EXPECT_GE(t.hit.x1, t.picture.x1 + room);
        EXPECT_LE(t.hit.y0, t.picture.y0 - room);
        EXPECT_GE(t.hit.y1, t.picture.y1 + room);
        // The limits work out to -8.3 and 8.3 at the sides and -5.0 at the bottom. The top has no
        // inset, so there the limit is the frame itself, 5.4.
        EXPECT_GE(t.hit.x0, -kHalfWidth + kSideInset);
        EXPECT_LE(t.hit.x1, kHalfWidth - kSideInset);
        EXPECT_GE(t.hit.y0, -kHalfHeight + kBottomInset);
        EXPECT_LE(t.hit.y1, kHalfHeight);
    }
    // The inner index starts after the outer one, so each pair is compared once and nothing is
    // compared with itself.
    for (std::size_t i = 0; i < touchables.size(); ++i)
        for (std::size_t j = i + 1; j < touchables.size(); ++j)
            EXPECT_FALSE(touchables[i].hit.Overlaps(touchables[j].hit))
                << touchables[i].name << " and " << touchables[j].name << " share a touch";
}

struct StageCase {
    int number;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StageCase; without it a failure would print the parameter as raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) { *os << "Stage" << c.number; }

class ShippedStage : public ::testing::TestWithParam<StageCase> {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
    // At this size one unit is 100 px, which the pixel rules above rely on. The fixed seed makes
    // the random choices the same in each run.
    static engine::RuntimeOptions Reference() {
        auto o = engine::testing::Driver::Headless();
        o.width = 1920;
        o.height = 1080;
        o.seed = 7;
        return o;
    }
    void SetUp() override {
        game.LoadScene(name());
        game.Step(2);
        // A fatal failure in SetUp keeps the test body from running, so a stage that failed to
        // load is reported once, with the engine's own reason.
        ASSERT_FALSE(engine::Application::QuitRequested()) << engine::Application::failure();
    }
    std::string name() const { return "Stage" + std::to_string(GetParam().number); }
    engine::Scene& scene() { return game.runtime().activeScene(); }

    // Built with the fixture, after the types are registered and before SetUp loads the stage.
    // Each test gets its own driver, so none sees what another did to the shop.
    engine::testing::Driver game{Reference()};
};

TEST_P(ShippedStage, IsLaidOutForSmallHands) {
    auto* camera = engine::GameObject::FindWithTag("MainCamera")->GetComponent<engine::Camera>();
    // Checked first because each limit below is a pixel count turned into units: 2 * 5.4 units
    // over 1080 px is 100 px a unit. With another camera size the later results would mean
    // nothing.
    ASSERT_FLOAT_EQ(camera->orthographicSize, kHalfHeight) << "100 px a unit on the reference";

    const auto touchables = TouchablesOf(scene());
    // A minimum count, because the loops of the layout check would pass on an empty list.
    ASSERT_GE(touchables.size(), 17u)
        << "shelf 3, tubs 8, spoons, toppings 3, popup, clock, tissue";
    ExpectLaidOutForSmallHands(touchables);
}

TEST_P(ShippedStage, CarriesItsFlavoursAndTheShopsObjects) {
    auto* data = TaviSingleton::FindInstance<DataManager>();
    ASSERT_NE(data, nullptr);
    // Multisets, so that two tubs of one flavour with another flavour left out are noticed; plain
    // sets would drop the repeats from the comparison.
    std::multiset<std::string> offered, tubs;
    for (const auto& [position, flavour] : data->stageIceCreamDataDic())
        offered.insert("Tub_" + flavour->sName);
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test. Only roots are looked at, so a tub placed under another object would be missed
    // and the comparison would fail.
    for (const auto& root : scene().roots())
        if (root->name().rfind("Tub_", 0) == 0) tubs.insert(root->name());
    EXPECT_EQ(offered.size(), 8u);
    EXPECT_EQ(tubs, offered);

    for (const char* name :
         {"CustomerWaitTarget", "CustomerLeaveTarget", "ScoopOriginPoint", "PaddleOriginPoint",
          "Shelf_Corn", "Shelf_Cup", "Shelf_Pint", "SpoonHolder", "CandyDispenser",
          "StickDispenser", "SyrupDispenser", "Clock_Object", "Reward_Object", "OpenCraftPopup"})
        EXPECT_TRUE(engine::GameObject::Find(name)) << name;
    for (const char* tag : {"Scoop", "Paddle", "IceCreamRack", "CoinPurse", "UIController"})
        EXPECT_TRUE(engine::GameObject::FindWithTag(tag)) << tag;
    const std::string theme = "Image/Stage_Img/Obj_stage" + std::to_string(GetParam().number);
    auto* counter =
        engine::GameObject::Find("Stage" + std::to_string(GetParam().number) + "_Counter");
    ASSERT_TRUE(counter);
    const auto* picture = counter->GetComponent<engine::SpriteRenderer>();
    // The # closes the sheet's name, so the picture must come from exactly this stage's sheet:
    // Obj_stage1 does not match a path that begins Obj_stage10#.
    EXPECT_EQ(picture->sprite->path().rfind(theme + "#", 0), 0u) << picture->sprite->path();
    EXPECT_GT(picture->sortingOrder, 9) << "above the customers";
    auto* tissue = engine::GameObject::Find("Tissue_Object");
    ASSERT_TRUE(tissue);
    // The same tissue object stands in each shop, so its stage number has to be set anew in each
    // scene.
    EXPECT_EQ(tissue->GetComponent<Tissue_Object>()->stageNum, GetParam().number);
}

TEST_P(ShippedStage, IsDrawn) {
    // With the variable set, the pictures go to that folder to be looked at; otherwise they go to
    // GoogleTest's temporary folder. The test reads the file back either way.
    const char* folder = std::getenv("ICECREAM_SCREENSHOTS");
    const auto file =
        std::filesystem::path(folder ? folder : ::testing::TempDir()) / (name() + ".png");
    game.RunFor(3);
    game.Screenshot(file);
    // The smart pointers free the surfaces on each way out, including the early return of a failed
    // ASSERT.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(IMG_Load(file.c_str()),
                                                                  SDL_FreeSurface);
    ASSERT_TRUE(shot) << IMG_GetError();
    // Converted to four bytes a pixel, so that one Uint32 below is exactly one pixel whatever
    // format the file was loaded in.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    EXPECT_EQ(rgba->w, 1920);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(rgba->pixels);
    // The pitch is in bytes, hence the division by 4 to step whole rows. Every seventh pixel both
    // ways gives 155 rows of 275 samples, enough to tell a drawn shop from a blank or flat screen
    // without reading all two million pixels.
    for (int y = 0; y < rgba->h; y += 7)
        for (int x = 0; x < rgba->w; x += 7) colours.insert(pixels[y * rgba->pitch / 4 + x]);
    EXPECT_GT(colours.size(), 200u) << file;
}

TEST_P(ShippedStage, PlaysOneOrderWithTapsAndDrags) {
    auto& customers = *TaviSingleton::FindInstance<CustomerManager>();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // The list is empty until the first customer comes in, and front() on an empty vector
            // is undefined, so this test has to come first.
            if (customers.taviPawnList.empty()) return false;
            auto* buyer =
                customers.taviPawnList.front()->gameObject().GetComponentInChildren<BuyObject>();
            return buyer && buyer->orderBox->activeSelf() && !buyer->isMove;
        },
        15));
    auto& pawn = dynamic_cast<CustomerBase&>(*customers.taviPawnList.front());

    // A cone from the shelf onto the rack, a tap on the first tub, and the cone to the customer.
    game.Drag(game.ScreenPointOf("Shelf_Corn"),
              game.ScreenPointOf("IceCreamRack") + engine::Vec2{0, 40}, 20);
    // The drop point is 40 px above the rack's own point, 0.4 units here. The order being made
    // exists once the rack has taken the cone, and the tub is tapped only then.
    ASSERT_TRUE(game.RunUntil([&] { return customers.craftOrderData != nullptr; }, 2));
    const std::string tub =
        "Tub_" + TaviSingleton::FindInstance<DataManager>()->stageIceCreamDataDic().at(0)->sName;
    game.Tap(game.ScreenPointOf(tub));
    // The scoop in the list shows that the tap took effect, and IsWorking that the making has
    // ended. The cone is dragged only when both hold.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return customers.craftOrderData->iceCreamList.size() == 1 && !customers.IsWorking();
        },
        10));
    auto* rack =
        engine::GameObject::FindWithTag("IceCreamRack")->GetComponent<IceCreamRackObject>();
    ASSERT_TRUE(rack->iceCreamContainer());
    // The name is copied before the drag, because the rack lets go of the cone when it is sold; it
    // is needed afterwards to find the cone in the customer's hands.
    const std::string cone = rack->iceCreamContainer()->name();
    // ScreenPointOf is asked by name here, so a bare object 2 units above the customer's position
    // marks where to let go.
    engine::GameObject* probe = engine::GameObject::Create("ServingPoint");
    const auto at = pawn.transform().position();
    probe->transform().SetPosition({at.x, at.y + 2.0f, 0});
    game.Drag(game.ScreenPointOf(cone), game.ScreenPointOf("ServingPoint"), 30);
    game.Step(2);

    const std::string state = pawn.animator->GetCurrentAnimatorStateInfo(0).name;
    const std::string n = "_" + pawn.customerData_Index;
    // The cone holds one scoop of the first flavour, whatever was asked for, so the sale may
    // please the customer or not. Any of the reactions proves that the ice cream was handed over.
    EXPECT_TRUE(state == "sat1" + n || state == "sat2" + n || state == "Cherry" + n ||
                state == "Jew" + n || state == "Spi" + n || state == "Rainbow" + n)
        << state;
    game.RunFor(0.5f);
    // The coin on the counter, the ice cream in the customer's hands and the order bubble
    // each read on their own.
    const Box coin = PictureOf(*engine::GameObject::Find("Reward_Object"));
    // An empty box overlaps nothing, so without this check the two below would pass with no coin
    // on the counter.
    ASSERT_FALSE(coin.empty());
    EXPECT_FALSE(coin.Overlaps(PictureOf(*engine::GameObject::Find(cone)))) << "the ice cream";
    const auto* buyer = pawn.gameObject().GetComponentInChildren<BuyObject>();
    // Only the drawn order is compared with the coin, not the bubble around it.
    const auto* order = buyer->orderBox->GetComponentInChildren<DrawOrderObject>();
    EXPECT_FALSE(coin.Overlaps(PictureOf(order->gameObject()))) << "the order in the bubble";
    const char* folder = std::getenv("ICECREAM_SCREENSHOTS");
    game.Screenshot(std::filesystem::path(folder ? folder : ::testing::TempDir()) /
                    (name() + "_served.png"));
}

TEST_P(ShippedStage, EveryCustomerShowsItsFaceAndOrderOverTheCounter) {
    // Every character of the game walks in at once and sits down at the counter.
    auto& customers = *TaviSingleton::FindInstance<CustomerManager>();
    std::vector<BuyObject*> buyers;
    // The characters are created straight from their prefabs instead of waiting for the manager's
    // line-up, so one picture can show them all. The wait below lasts until the slowest of them is
    // seated with its order showing.
    for (const auto& prefab : customers.AllCustomerPrefabs)
        buyers.push_back(engine::Instantiate(*prefab)->GetComponentInChildren<BuyObject>());
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return std::all_of(buyers.begin(), buyers.end(), [](BuyObject* b) {
                return b->orderBox->activeSelf() && !b->isMove;
            });
        },
        10));

    std::vector<Box> tubs;
    for (const auto& root : scene().roots())
        if (root->name().rfind("Tub_", 0) == 0) tubs.push_back(PictureOf(*root));
    for (BuyObject* buyer : buyers) {
        engine::GameObject& customer = buyer->customerBase->gameObject();
        SCOPED_TRACE(customer.name());
        const engine::Transform* head = customer.transform().Find("Sprite/Body/Head");
        ASSERT_TRUE(head);
        const Box face = PictureOf(head->gameObject()), bubble = PictureOf(*buyer->orderBox);
        for (const Box& tub : tubs) {
            // Only a tub that shares some width with the face can hide it. A face from 1 to 3 is
            // checked against a tub from 2 to 4, but not against one from 3 to 5; a tub off to the
            // side may stand higher than the chin.
            if (tub.x0 < face.x1 && face.x0 < tub.x1) {
                EXPECT_GE(face.y0, tub.y1) << "chin";
            }
            // The bubble may not touch a tub's picture anywhere, unlike the face, which only has
            // to stay above the tubs in front of it.
            EXPECT_FALSE(tub.Overlaps(bubble)) << "order bubble";
        }
        EXPECT_LE(bubble.y1, kHalfHeight);
        EXPECT_LE(bubble.x1, kHalfWidth);
    }
    const char* folder = std::getenv("ICECREAM_SCREENSHOTS");
    game.Screenshot(std::filesystem::path(folder ? folder : ::testing::TempDir()) /
                    (name() + "_every_customer.png"));
}

TEST_P(ShippedStage, EveryOrderFitsItsBubble) {
    // Each container with one to three of the stage's flavours, one customer's bubble apiece,
    // laid out in a grid on an empty shop for the picture.
    auto& customers = *TaviSingleton::FindInstance<CustomerManager>();
    std::vector<std::string> flavours;
    // Takes the first three flavours in the dictionary's own order; the ASSERT below guards the
    // ranges cut from this list later.
    for (const auto& [position, flavour] :
         TaviSingleton::FindInstance<DataManager>()->stageIceCreamDataDic())
        if (flavours.size() < 3) flavours.push_back(flavour->sName);
    ASSERT_EQ(flavours.size(), 3u);
    // This has to run before the nine customers are created, or their bubbles would be hidden with
    // the rest. Roots with no sprite stay active, since they do not show in the picture.
    for (const auto& root : scene().roots())
        if (!root->GetComponentsInChildren<engine::SpriteRenderer>().empty())
            root->SetActive(false);
    std::vector<engine::GameObject*> boxes;
    for (int i = 0; i < 9; ++i) {
        // Nine copies of one character, used only for their bubbles. The raw pointers stay good
        // because the customers that hold the boxes remain in the scene to the end of the test.
        boxes.push_back(engine::Instantiate(*customers.AllCustomerPrefabs.front())
                            ->GetComponentInChildren<BuyObject>()
                            ->orderBox.get());
        boxes.back()->SetActive(true);
    }
    game.Step(1);  // each customer draws its own order first
    const char* containers[] = {"Corn", "Cup", "Pint"};
    std::vector<DrawOrderObject*> orders;
    for (int i = 0; i < 9; ++i) {
        auto order = std::make_shared<OrderData>();
        // Each row of three is one container and each column adds a scoop: i = 5 is a Cup (5 / 3 =
        // 1) with three scoops (5 % 3 + 1).
        order->container = containers[i / 3];
        order->iceCreamList.assign(flavours.begin(), flavours.begin() + i % 3 + 1);
        // Cones come without spoons; the other rows get one to three, so i = 7 is a Pint with two
        // scoops and two spoons.
        order->spoonCount = i < 3 ? 0 : i % 3 + 1;
        engine::GameObject& box = *boxes[static_cast<std::size_t>(i)];
        // The columns stand at -6.2, 0 and 6.2 and the rows at 3.3, -0.2 and -3.7, so i = 5 goes
        // to (6.2, -0.2).
        box.transform().SetPosition({-6.2f + 6.2f * (i % 3), 3.3f - 3.5f * (i / 3), 0});
        orders.push_back(box.GetComponentInChildren<DrawOrderObject>());
        // Drawn after the step above, since a customer's own first drawing would otherwise replace
        // this order.
        orders.back()->DrawOrder(order);
    }
    const char* folder = std::getenv("ICECREAM_SCREENSHOTS");
    const auto file = std::filesystem::path(folder ? folder : ::testing::TempDir()) /
                      (name() + "_every_order.png");
    game.Screenshot(file);

    for (std::size_t i = 0; i < orders.size(); ++i) {
        const DrawOrderObject* draw = orders[i];
        SCOPED_TRACE(draw->orderData->container + " with " +
                     std::to_string(draw->orderData->iceCreamList.size()));
        // The whole order inside the bubble, above its tail (the bottom eighth of the picture).
        const Box picture = PictureOf(draw->gameObject());
        Box bubble;
        // Only the bubble's own sprite is measured. PictureOf would join in the order drawn inside
        // it, and the order would then fit by definition.
        AddPicture(*boxes[i]->GetComponent<engine::SpriteRenderer>(), bubble);
        // A bubble from -2 to 2 is 4 high, so its usable part starts at -1.5.
        bubble.y0 += bubble.height() / 8;
        EXPECT_GE(picture.x0, bubble.x0);
        EXPECT_LE(picture.x1, bubble.x1);
        EXPECT_GE(picture.y0, bubble.y0);
        EXPECT_LE(picture.y1, bubble.y1);
    }
}

TEST_P(ShippedStage, CraftPopupShowsTheOrderAtTheCounter) {
    auto& customers = *TaviSingleton::FindInstance<CustomerManager>();
    // The customer's order must exist before the popup opens, since the card is expected to show
    // that very order.
    ASSERT_TRUE(game.RunUntil([&] { return customers.orderData != nullptr; }, 15));
    game.Drag(game.ScreenPointOf("Shelf_Cup"),
              game.ScreenPointOf("IceCreamRack") + engine::Vec2{0, 40}, 20);
    ASSERT_TRUE(game.RunUntil([&] { return customers.craftOrderData != nullptr; }, 2));
    game.Tap(game.ScreenPointOf("OpenCraftPopup"));
    game.Step(2);

    auto* card = engine::GameObject::Find("OrderCard");
    ASSERT_TRUE(card && card->activeInHierarchy());
    const auto* drawn = card->GetComponentInChildren<DrawOrderObject>();
    ASSERT_TRUE(drawn);
    // This compares pointers: the card must show the manager's current order itself, not another
    // one that happens to look the same.
    EXPECT_EQ(drawn->orderData, customers.orderData);
    const OrderData& order = *customers.orderData;
    EXPECT_EQ(drawn->container_SpriteRenderer->sprite->name(), order.container);
    // Slots past the last scoop must be blank as well: an order of two expects a sprite, a sprite
    // and none. A scoop left from an earlier drawing would fail here.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<bool>(drawn->iceCream_SpriteRenderers[i]->sprite),
                  i < order.iceCreamList.size())
            << i;
    int spoons = 0;
    // The spoon objects are switched on and off rather than created, so the active ones are
    // counted, not the length of the list.
    for (const auto& spoon : drawn->spoon_GameObject) spoons += spoon->activeSelf() ? 1 : 0;
    EXPECT_EQ(spoons, order.spoonCount);

    // Its flavour buttons are the stage's flavours, the same as its tubs.
    std::multiset<std::string> offered, buttons;
    for (const auto& [position, flavour] :
         TaviSingleton::FindInstance<DataManager>()->stageIceCreamDataDic())
        offered.insert(flavour->sName);
    engine::GameObject& popup = card->transform().parent()->gameObject();
    // Inactive buttons are passed over. A button that has no flavour data goes in under its
    // object's name, which matches no flavour, so the failure message tells which button it was.
    for (auto* button : popup.GetComponentsInChildren<PopupIceCream_TouchObject>())
        if (button->gameObject().activeInHierarchy())
            if (auto* flavour = button->GetComponent<IceCream_InteractionObject>())
                buttons.insert(flavour->GetIceCreamData() ? flavour->GetIceCreamData()->sName
                                                          : button->gameObject().name());
    EXPECT_EQ(buttons, offered);

    game.RunFor(0.4f);  // the panel has come in
    const char* folder = std::getenv("ICECREAM_SCREENSHOTS");
    game.Screenshot(std::filesystem::path(folder ? folder : ::testing::TempDir()) /
                    (name() + "_craft_popup.png"));

    // Its own buttons and tools are for small hands too.
    std::vector<Touchable> inPopup;
    // TouchablesOf would take the whole popup as the picture of each button, so here every
    // collider is paired with the name and picture of its own object.
    for (auto* c : popup.GetComponentsInChildren<engine::Collider2D>()) {
        if (!c->enabled() || !c->gameObject().GetComponent<InteractionObjectBase>()) continue;
        inPopup.push_back({c->gameObject().name(), HitAreaOf(*c), PictureOf(c->gameObject())});
    }
    EXPECT_GE(inPopup.size(), 4u);
    ExpectLaidOutForSmallHands(inPopup);
}

TEST_P(ShippedStage, AFullConeInTheCraftPopupStaysClearOfTheButtonsAndInsideTheFrame) {
    auto& customers = *TaviSingleton::FindInstance<CustomerManager>();
    game.Drag(game.ScreenPointOf("Shelf_Corn"),
              game.ScreenPointOf("IceCreamRack") + engine::Vec2{0, 40}, 20);
    ASSERT_TRUE(game.RunUntil([&] { return customers.craftOrderData != nullptr; }, 2));
    const auto& flavours = TaviSingleton::FindInstance<DataManager>()->stageIceCreamDataDic();
    // The counter serves twice: as the tub position to tap and as the number of scoops to wait
    // for. The second round taps position 2 and waits for two scoops. Each scoop must be finished
    // before the next tap.
    for (std::size_t scoops = 1; scoops <= 3; ++scoops) {
        game.Tap(game.ScreenPointOf("Tub_" + flavours.at(static_cast<int>(scoops))->sName));
        ASSERT_TRUE(game.RunUntil(
            [&] {
                return customers.craftOrderData->iceCreamList.size() == scoops &&
                       !customers.IsWorking();
            },
            10));
    }
    game.Tap(game.ScreenPointOf("OpenCraftPopup"));
    // The popup takes a moment to come in, so the boxes are measured only after it has had half a
    // second to settle.
    game.RunFor(0.5f);
    engine::GameObject& popup = *engine::GameObject::Find("CraftPopup");
    // The stand is measured together with what is built on it, so three scoops make this box as
    // tall as a cone gets in this test.
    const Box stand = PictureOf(*engine::GameObject::FindWithTag("PopupCraftRack"));
    const Box panel = PictureOf(popup.transform().Find("Panel")->gameObject());
    EXPECT_GE(stand.y0, panel.y0 + 20 * kPx) << "the stand's foot inside the frame";
    for (auto* button : popup.GetComponentsInChildren<PopupIceCream_TouchObject>()) {
        if (!button->gameObject().activeInHierarchy()) continue;
        EXPECT_FALSE(stand.Overlaps(PictureOf(button->gameObject())))
            << "the cone over " << button->gameObject().name();
    }
    const char* folder = std::getenv("ICECREAM_SCREENSHOTS");
    game.Screenshot(std::filesystem::path(folder ? folder : ::testing::TempDir()) /
                    (name() + "_craft_popup_cone.png"));
}

TEST_P(ShippedStage, EveryPokedPropWigglesWithASound) {
    const std::string stage = name() + "_";
    auto clip = engine::AudioClip::Load("audio/prop_boing");
    ASSERT_TRUE(clip);
    // The coin jar is the one prop without the stage's prefix. It is written as a std::string
    // because a braced list in a range loop needs elements of one type.
    for (const std::string& prop : {stage + "Poster", stage + "Lamp", stage + "Lamp (right)",
                                    stage + "Plant", stage + "Badge", std::string("CoinJar")}) {
        SCOPED_TRACE(prop);
        engine::Transform& t = engine::GameObject::Find(prop)->transform();
        // A prop may hang at an angle of its own, so movement is measured from the angle before
        // the tap, not from zero.
        const float rest = t.localRotation();
        game.Tap(game.ScreenPointOf(prop));
        // It sounds as the finger lifts (the mixer plays in real time: look at once) and
        // moves within a tenth of a second.
        EXPECT_FALSE(audio_test::ChannelsPlaying(*clip).empty());
        // The largest swing is kept over the six frames, because a wiggle passes back through its
        // rest angle and the last frame alone could show no movement.
        float moved = 0;
        for (int frame = 0; frame < 6; ++frame) {
            game.Step();
            moved = std::max(moved, std::abs(t.localRotation() - rest));
        }
        EXPECT_GT(moved, 1.0f) << "degrees";
        game.RunFor(1);
        EXPECT_FLOAT_EQ(t.localRotation(), rest) << "back at rest";
    }
}

// Each shop stands its things in its own places: between any two stages, most of what a child
// touches (tubs aside, which differ by flavour) is somewhere else.
TEST(FiveShops, EachStandsItsThingsInItsOwnPlaces) {
    // This test has no fixture, so it registers the types itself and does not depend on the tests
    // above having run.
    RegisterGameTypes();
    auto options = engine::testing::Driver::Headless();
    options.width = 1920;
    options.height = 1080;
    // One driver visits the five stages in turn. Only names and positions are kept from each,
    // since its objects belong to a scene that the next load replaces.
    engine::testing::Driver game{options};
    std::vector<std::vector<std::pair<std::string, engine::Vec2>>> shops;
    for (int n = 1; n <= 5; ++n) {
        game.LoadScene("Stage" + std::to_string(n));
        game.Step(1);
        auto& spots = shops.emplace_back();
        for (const auto& t : TouchablesOf(game.runtime().activeScene())) {
            if (t.name.rfind("Tub_", 0) == 0) continue;
            // The theme's props carry the stage in their names.
            const std::string name = t.name.rfind("Stage", 0) == 0 ? t.name.substr(7) : t.name;
            // Dropping the first seven characters turns Stage3_Lamp into Lamp, so the same prop
            // can be matched between shops; this works for stage numbers of one digit. The spot
            // kept is the middle of the hit area.
            spots.push_back({name, {(t.hit.x0 + t.hit.x1) / 2, (t.hit.y0 + t.hit.y1) / 2}});
        }
    }
    for (std::size_t a = 0; a < shops.size(); ++a)
        for (std::size_t b = a + 1; b < shops.size(); ++b) {
            // A thing counts as unmoved when its namesake in the other shop is less than 0.5
            // units, or 50 px on the reference, away on both axes. Moving far enough on one axis
            // is enough to count as moved.
            std::vector<std::string> unmoved;
            for (const auto& [name, at] : shops[a])
                for (const auto& [other, there] : shops[b])
                    if (name == other && std::abs(at.x - there.x) < 0.5f &&
                        std::abs(at.y - there.y) < 0.5f)
                        unmoved.push_back(name);
            // Doubling the count keeps this in whole numbers and demands strictly less than half:
            // of ten things four may stay in place, but five fail.
            EXPECT_LT(unmoved.size() * 2, shops[a].size())
                << "Stage" << a + 1 << " and Stage" << b + 1 << " share " << unmoved.size()
                << " of " << shops[a].size() << " places";
        }
}

// The tablet shapes a child may hold, each stage on each of them.
struct ShapeCase {
    int number, width, height;
};
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << "Stage" << c.number << " at " << c.width << "x" << c.height;
}

class StageOnEveryShape : public ::testing::TestWithParam<ShapeCase> {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
    // GetParam is static and already set when the fixture is built, so the driver can be given
    // this case's screen size as the member is initialised.
    static engine::RuntimeOptions Options() {
        auto o = engine::testing::Driver::Headless();
        o.width = GetParam().width;
        o.height = GetParam().height;
        o.seed = 7;
        return o;
    }
    void SetUp() override {
        game.LoadScene("Stage" + std::to_string(GetParam().number));
        game.Step(2);
        ASSERT_FALSE(engine::Application::QuitRequested()) << engine::Application::failure();
    }
    // What the screen shows, in world units.
    static Box Visible() {
        // The corners of the screen are taken back through the camera, so the result follows
        // whatever the camera did to fit this shape.
        const auto* camera = engine::Camera::main();
        Box box;
        for (float x : {0.0f, static_cast<float>(GetParam().width)})
            for (float y : {0.0f, static_cast<float>(GetParam().height)}) {
                const engine::Vec3 p = camera->ScreenToWorldPoint({x, y, 0});
                box.Add({p.x, p.y});
            }
        return box;
    }
    // An object that draws nothing passes. The thousandth of a unit allows for rounding where a
    // picture ends exactly at the edge.
    static void ExpectWhole(const Box& picture, const Box& view, const std::string& what) {
        if (picture.empty()) return;
        EXPECT_GE(picture.x0, view.x0 - 1e-3f) << what;
        EXPECT_LE(picture.x1, view.x1 + 1e-3f) << what;
        EXPECT_GE(picture.y0, view.y0 - 1e-3f) << what;
        EXPECT_LE(picture.y1, view.y1 + 1e-3f) << what;
    }
    // Small hands on this screen: the reference rules, with the insets at this screen's edges.
    static void ExpectReachable(const std::vector<Touchable>& touchables, const Box& view) {
        // The insets are taken from the real edges: a view that starts at -11.7 lets a hit area
        // start at -10.4, where the reference rule says -8.3. The picture may run up to the edge,
        // but the area to touch may not.
        for (const auto& t : touchables) {
            SCOPED_TRACE(t.name);
            ExpectWhole(t.picture, view, "picture");
            EXPECT_GE(t.hit.x0, view.x0 + kSideInset);
            EXPECT_LE(t.hit.x1, view.x1 - kSideInset);
            EXPECT_GE(t.hit.y0, view.y0 + kBottomInset);
            EXPECT_LE(t.hit.y1, view.y1);
        }
    }

    engine::testing::Driver game{Options()};
};

TEST_P(StageOnEveryShape, ShowsTheWholeShopWithinReach) {
    const Box view = Visible();
    // The 16:9 reference frame, where everything is laid out, always fits.
    EXPECT_LE(view.x0, -kHalfWidth + 1e-3f);
    EXPECT_GE(view.x1, kHalfWidth - 1e-3f);
    EXPECT_LE(view.y0, -kHalfHeight + 1e-3f);
    EXPECT_GE(view.y1, kHalfHeight - 1e-3f);

    const auto touchables = TouchablesOf(game.runtime().activeScene());
    ASSERT_GE(touchables.size(), 17u);
    // Both rules apply: the reference one keeps the layout inside the common frame, and the one
    // below holds it against the edges of this screen.
    ExpectLaidOutForSmallHands(touchables);
    ExpectReachable(touchables, view);
    // These are checked for being wholly visible, whether or not they can be touched. The reward
    // may show nothing before a payment, which ExpectWhole accepts.
    for (const char* name : {"ChangeCoinPurse_Object", "Reward_Object"}) {
        auto* prop = engine::GameObject::Find(name);
        ASSERT_TRUE(prop) << name;
        ExpectWhole(PictureOf(*prop), view, name);
    }
    // Wall and counter reach every edge: no bare background shows round the shop.
    const int n = GetParam().number;
    Box scenery = PictureOf(*engine::GameObject::Find("Stage" + std::to_string(n) + "_Wall"));
    const Box counter =
        PictureOf(*engine::GameObject::Find("Stage" + std::to_string(n) + "_Counter"));
    // Adding two opposite corners joins the counter's box to the wall's. The result is the outer
    // bounds of both, so together they must reach past the view on all four sides.
    scenery.Add({counter.x0, counter.y0});
    scenery.Add({counter.x1, counter.y1});
    EXPECT_LE(scenery.x0, view.x0 + 1e-3f);
    EXPECT_GE(scenery.x1, view.x1 - 1e-3f);
    EXPECT_LE(scenery.y0, view.y0 + 1e-3f);
    EXPECT_GE(scenery.y1, view.y1 - 1e-3f);

    const char* folder = std::getenv("ICECREAM_SCREENSHOTS");
    game.RunFor(1);
    game.Screenshot(std::filesystem::path(folder ? folder : ::testing::TempDir()) /
                    ("Stage" + std::to_string(n) + "_" + std::to_string(GetParam().width) + "x" +
                     std::to_string(GetParam().height) + ".png"));
}

TEST_P(StageOnEveryShape, OpensTheCraftPopupWhole) {
    // Nothing was put on the rack first, so the popup opens without an order in the making.
    game.Tap(game.ScreenPointOf("OpenCraftPopup"));
    game.RunFor(0.5f);
    auto* panel = engine::GameObject::Find("Panel");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    engine::GameObject& popup = panel->transform().parent()->gameObject();
    // Nothing on the stand, no order drawn: no empty bubble either.
    EXPECT_FALSE(popup.transform().Find("OrderCard")->gameObject().activeSelf());
    const Box view = Visible();
    ExpectWhole(PictureOf(popup.transform().Find("Panel")->gameObject()), view, "the panel");
    // Its dim covers the whole screen, whatever its shape.
    const Box dim = PictureOf(popup.transform().Find("Dim")->gameObject());
    EXPECT_TRUE(dim.x0 <= view.x0 && dim.x1 >= view.x1 && dim.y0 <= view.y0 && dim.y1 >= view.y1);
    std::vector<Touchable> inPopup;
    for (auto* c : popup.GetComponentsInChildren<engine::Collider2D>()) {
        if (!c->enabled() || !c->gameObject().GetComponent<InteractionObjectBase>()) continue;
        inPopup.push_back({c->gameObject().name(), HitAreaOf(*c), PictureOf(c->gameObject())});
    }
    EXPECT_GE(inPopup.size(), 4u);
    // Only the rule for this screen is applied here; sizes and spacing inside the popup are
    // checked on the reference screen by ShippedStage.
    ExpectReachable(inPopup, view);
}

std::vector<ShapeCase> EveryStageOnEveryShape() {
    std::vector<ShapeCase> cases;
    // Five stages on four shapes make 20 cases: 16:9, 16:10, 4:3 and a long 13:6 screen. The first
    // entry names std::pair, so the type is known and the others can be plain braces.
    for (int n = 1; n <= 5; ++n)
        for (auto [w, h] : {std::pair{1280, 720}, {1280, 800}, {1024, 768}, {2340, 1080}})
            cases.push_back({n, w, h});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, StageOnEveryShape, ::testing::ValuesIn(EveryStageOnEveryShape()),
                         [](const auto& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, so the case is spelled like Stage3_1280x800.
                             return "Stage" + std::to_string(info.param.number) + "_" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedStage,
                         ::testing::Values(StageCase{1}, StageCase{2}, StageCase{3}, StageCase{4},
                                           StageCase{5}),
                         [](const auto& info) {
                             // Names the case by its stage, so one shop can be picked with a
                             // filter such as *IsDrawn/Stage3.
                             return "Stage" + std::to_string(info.param.number);
                         });

}  // namespace
