/*
 * Exercises the random making of a customer's order and the drawing of an order in a bubble. The
 * first group fills a CustomerObject by hand with flavours and their weight sums, makes orders
 * from consecutive seeds, and checks the collected results as frequencies or as sets. The second
 * group hands fixed orders to a DrawOrderObject and reads back sprites, positions, scale, rotation
 * and sorting. Both build their objects in code instead of loading a scene, so the fixtures set up
 * the fields and child objects themselves.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/ObjectPosData.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Random.h"
#include "engine/testing/Driver.h"
#include "shop/CustomerObject.h"
#include "shop/DrawOrderObject.h"

namespace {

std::shared_ptr<IceCreamData> Flavour(const std::string& name, int weight, bool special = false) {
    auto f = std::make_shared<IceCreamData>();
    f->sName = name;
    f->appearanceWeight = weight;
    f->isSpecial = special;
    return f;
}

// Draws orders over a stage's flavours as a customer does when it first updates.
class OrderDraw : public ::testing::Test {
protected:
    engine::testing::Driver game;
    CustomerObject* customer =
        engine::GameObject::Create("Customer")->AddComponent<CustomerObject>();

    // Adds to the customer's two weight sums instead of setting them, so a second call on the same
    // customer needs both put back to zero first. The total counts specials, the other sum leaves
    // them out, and a negative weight counts as zero.
    void Stage(std::vector<std::shared_ptr<IceCreamData>> flavours) {
        customer->emptyWeight = 50;
        for (const auto& f : flavours) {
            customer->allIceCreamWeight += static_cast<float>(std::max(0, f->appearanceWeight));
            if (!f->isSpecial)
                customer->allNomalIceCreamWeight +=
                    static_cast<float>(std::max(0, f->appearanceWeight));
        }
        // Moved only after the loop above, which still reads the flavours.
        customer->iceCreamDataList = std::move(flavours);
    }
    // Seeds the generator anew for every order, so order number k depends on seed k alone and the
    // statistics below are the same in each run.
    std::vector<OrderData> Draw(int orders) {
        std::vector<OrderData> out;
        for (int seed = 1; seed <= orders; ++seed) {
            engine::Random::InitState(static_cast<std::uint32_t>(seed));
            customer->MakeOrder();
            // Stored by value, so the next MakeOrder cannot alter an order already collected.
            out.push_back(*customer->orderData());
        }
        return out;
    }
};

TEST_F(OrderDraw, FlavoursComeByWeightSpecialsOnlyFirstZeroNever) {
    Stage({Flavour("Zero", 0), Flavour("Straw", 30), Flavour("Mint", 10),
           Flavour("Cherry", 20, true), Flavour("Choco", 0)});
    std::map<std::string, int> first, later;
    for (const OrderData& o : Draw(3000)) {
        // Guards the index below. It also shows that an order cannot end before its first scoop
        // here, although the ending outcome has a weight of 50.
        ASSERT_FALSE(o.iceCreamList.empty());
        ++first[o.iceCreamList[0]];
        for (std::size_t i = 1; i < o.iceCreamList.size(); ++i) ++later[o.iceCreamList[i]];
    }
    EXPECT_EQ(
        first.count("Zero") + first.count("Choco") + later.count("Zero") + later.count("Choco"),
        0u);
    EXPECT_EQ(later.count("Cherry"), 0u) << "a special flavour only as the first scoop";
    // The first scoop is drawn over all weights: 30 + 10 + 20 = 60, so Straw gets 30/60 and Cherry
    // 20/60.
    EXPECT_NEAR(first["Straw"] / 3000.0, 0.5, 0.03);
    EXPECT_NEAR(first["Cherry"] / 3000.0, 1 / 3.0, 0.03);
    // Later scoops leave out the special, so Straw to Mint is 30 to 10. The ratio is compared, not
    // the shares, because some of these draws end the order.
    EXPECT_NEAR(static_cast<double>(later["Straw"]) / later["Mint"], 3.0, 0.3);
}

TEST_F(OrderDraw, ContainersScoopsAndSpoonsWithinTheirRanges) {
    Stage({Flavour("Straw", 10), Flavour("Mint", 10)});
    // Sets keep which values occurred, not how often: a missing value fails the comparison as much
    // as one out of range.
    std::map<std::string, std::set<std::size_t>> scoops;
    std::map<std::string, std::set<int>> spoons;
    for (const OrderData& o : Draw(600)) {
        scoops[o.container].insert(o.iceCreamList.size());
        spoons[o.container].insert(o.spoonCount);
    }
    EXPECT_EQ(scoops["Corn"], (std::set<std::size_t>{1, 2, 3}));
    EXPECT_EQ(scoops["Cup"], (std::set<std::size_t>{1, 2, 3}));
    EXPECT_EQ(scoops["Pint"], (std::set<std::size_t>{3})) << "no ending outcome for a pint";
    EXPECT_EQ(spoons["Corn"], (std::set<int>{0}));
    EXPECT_EQ(spoons["Cup"], (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(spoons["Pint"], (std::set<int>{0, 1, 2, 3}));
}

TEST_F(OrderDraw, StagesWithoutWeightEndTheOrderInsteadOfDrawingNothingForever) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<IceCreamData>> flavours;
        std::set<std::size_t> scoops;
    };
    // With no weight at all the order stays empty. With only a special weighing, the first draw
    // finds it and the second has nothing to choose from, which leaves exactly one scoop.
    const Case cases[] = {
        {"every weight zero", {Flavour("Straw", 0), Flavour("Mint", 0)}, {0}},
        {"only the special weighs", {Flavour("Straw", 0), Flavour("Jew", 5, true)}, {1}},
        {"no flavours at all", {}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same customer serves all the cases and Stage adds to these sums, so weight from the
        // case before would otherwise leak into this one.
        customer->allIceCreamWeight = customer->allNomalIceCreamWeight = 0;
        Stage(c.flavours);
        std::set<std::size_t> seen;
        for (const OrderData& o : Draw(200)) seen.insert(o.iceCreamList.size());
        EXPECT_EQ(seen, c.scoops);
    }
}

// A bubble as the customer templates have it, over the shipped data and sheets.
class BubbleTest : public ::testing::Test {
protected:
    engine::testing::Driver game;
    DataManager* data = engine::GameObject::Create("Data")->AddComponent<DataManager>();
    engine::GameObject* bubble = engine::GameObject::Create("Bubble");
    DrawOrderObject* draw = bubble->AddComponent<DrawOrderObject>();

    BubbleTest() {
        bubble->AddComponent<InGameOrderPosData>();
        // One-pixel sprites without a texture are enough, since the tests tell containers apart by
        // sprite name.
        for (const char* c : {"Corn", "Cup", "Pint"})
            draw->containerSprites.push_back(std::make_shared<engine::Sprite>(
                c, c, nullptr, SDL_Rect{0, 0, 1, 1}, engine::Vec2{}, 100.0f));
        draw->container_SpriteRenderer = Renderer("Container");
        for (int i = 0; i < 3; ++i) draw->iceCream_SpriteRenderers.emplace_back(Renderer("Scoop"));
        for (int i = 0; i < 3; ++i) {
            auto* spoon = engine::GameObject::Create("Spoon", &bubble->transform());
            // Spoons start hidden, so one found active after a drawing was switched on by
            // DrawOrder.
            spoon->SetActive(false);
            draw->spoon_GameObject.emplace_back(spoon);
        }
    }
    engine::SpriteRenderer* Renderer(const char* name) {
        return engine::GameObject::Create(name, &bubble->transform())
            ->AddComponent<engine::SpriteRenderer>();
    }
    void Draw(std::string container, std::vector<std::string> scoops, int spoons) {
        auto o = std::make_shared<OrderData>();
        o->container = std::move(container);
        o->iceCreamList = std::move(scoops);
        o->spoonCount = spoons;
        draw->DrawOrder(o);
    }
    engine::SpriteRenderer& Scoop(int i) { return *draw->iceCream_SpriteRenderers[i]; }
    // Compares positions relative to the parent, x and y only.
    static void ExpectAt(const engine::Transform& t, float x, float y) {
        EXPECT_NEAR(t.localPosition().x, x, 1e-5f);
        EXPECT_NEAR(t.localPosition().y, y, 1e-5f);
    }
};

TEST_F(BubbleTest, PintOfThreeRaisesTheMiddleScoop) {
    Draw("Pint", {"Straw", "Mint", "Choco"}, 0);
    EXPECT_EQ(draw->container_SpriteRenderer->sprite->name(), "Pint");
    ExpectAt(draw->container_SpriteRenderer->transform(), 0.05f, -0.139f);
    ExpectAt(Scoop(2).transform(), -0.238f, 0.678f);
    // The middle scoop is sorted above its neighbours, while the first keeps the renderer's
    // starting value of 0.
    EXPECT_EQ(Scoop(1).sortingOrder, 4);
    EXPECT_EQ(Scoop(0).sortingOrder, 0);
    EXPECT_EQ(Scoop(1).sprite, data->menuSpriteDic().at("Mint").at(0));
}

TEST_F(BubbleTest, CupScoopsShrinkAndItsSpoonsStandAtTheirAngles) {
    Draw("Cup", {"Vanilla", "Cheese"}, 2);
    ExpectAt(draw->container_SpriteRenderer->transform(), 0.15f, -0.23f);
    EXPECT_FLOAT_EQ(Scoop(0).transform().localScale().x, 0.78f);
    EXPECT_EQ(Scoop(2).sprite, nullptr) << "beyond the order, as the template has it";
    EXPECT_TRUE(draw->spoon_GameObject[1]->activeSelf());
    // Index 1 is the second of the two spoons ordered; the third, at index 2, must stay hidden.
    EXPECT_FLOAT_EQ(draw->spoon_GameObject[1]->transform().localRotation(), 210);
    ExpectAt(draw->spoon_GameObject[1]->transform(), -0.518f, 0.378f);
    EXPECT_FALSE(draw->spoon_GameObject[2]->activeSelf());
}

// The craft popup's card draws order after order: each starts from the card's own values.
TEST_F(BubbleTest, ADrawingKeepsNothingOfTheOrderBefore) {
    // A value other than the default 0, so that going back to the card's own order can be told
    // from a plain reset to zero.
    Scoop(1).sortingOrder = 2;
    Draw("Pint", {"Straw", "Mint", "Choco"}, 0);
    Draw("Cup", {"Vanilla", "Cheese", "Mint"}, 1);
    EXPECT_EQ(Scoop(1).sortingOrder, 2) << "a cup's middle scoop is not raised";
    // Follows a cup, whose scoops are shrunk, with an order of two: the loop below checks the
    // third scoop as well, which this order does not fill.
    Draw("Corn", {"Mint", "Choco"}, 0);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Scoop(i).transform().localScale().x, 1) << i;
    EXPECT_EQ(Scoop(1).sortingOrder, 2);
}

TEST_F(BubbleTest, AnEmptyFlavourEntryKeepsTheOthersInTheirPlaces) {
    // Choco must stay at the third place. If the gap were closed up, it would be drawn by the
    // second renderer instead.
    Draw("Corn", {"Mint", "", "Choco"}, 0);
    ExpectAt(Scoop(0).transform(), -0.13f, 0.27f);
    ExpectAt(Scoop(1).transform(), 0, 0);
    EXPECT_EQ(Scoop(1).sprite, nullptr);
    ExpectAt(Scoop(2).transform(), -0.31f, 0.87f);
}

}  // namespace
