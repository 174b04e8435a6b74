/*
 * Checks where a RectTransform places its box for given anchors, pivot, offset and size, and how
 * the canvas maps that to the screen. Three views of one box are compared: rect is measured from
 * the box's own pivot, canvasRect is in canvas units without local scale, and screenRect is in
 * pixels with local scale and the canvas factor applied. The tests set fields and read the rects
 * at once, with no frame between, so the rects must follow the current values.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"

using namespace engine;
using ui_test::UiTest;

namespace {

// Allows 0.001 on each side, because the rects come out of float products and sums.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

struct PlaceCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // in a 1920 x 1080 parent
};

// The size is the anchor span times the parent's size, plus sizeDelta. The corner is the point at
// the pivot's fraction of that span, plus anchoredPosition, minus pivot times size. For "partial
// stretch" the width is 0.5 x 1920 + 10 = 970 and the height 0.5 x 1080 = 540; the pivot (0, 1)
// then gives x = 480 + 5 = 485 and y = 540 - 540 = 0.
const PlaceCase kPlaceCases[] = {
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1920, 1080}},
    {"margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1880, 1060}},
    {"stretch moved", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, -5}, {-40, -20}, {30, 5, 1880, 1060}},
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {910, 490, 100, 100}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 80}, {1710, 990, 200, 80}},
    {"corner, centred pivot", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50}, {40, 20}, {80, 40, 40, 20}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {0, 980, 1920, 100}},
    {"corner pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {960, 540, 100, 50}},
    {"partial stretch", {0.25f, 0}, {0.75f, 0.5f}, {0, 1}, {5, 0}, {10, 0}, {485, 0, 970, 540}},
};

}  // namespace

class Placement : public UiTest {};

TEST_F(Placement, AnchorsPivotsAndOffsetsFollowUnity) {
    auto* canvas = MakeCanvas();
    for (const auto& c : kPlaceCases) {
        SCOPED_TRACE(c.name);
        auto* go = GameObject::Create(c.name, &canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        ExpectRect(rt->canvasRect(), c.expected);
        ExpectRect(rt->screenRect(), c.expected);  // 1080 pixels high: one pixel per unit
        // The origin of rect is the pivot, so the corner is at minus pivot times size: a 100 x 100
        // box with a centred pivot begins at (-50, -50).
        ExpectRect(rt->rect(), {-c.pivot.x * c.expected.width, -c.pivot.y * c.expected.height,
                                c.expected.width, c.expected.height});
    }
}

TEST_F(Placement, NestedObjectsPlaceInTheirParentsRect) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeBox("Panel", *canvas, {100, 100, 400, 200});
    auto* child = GameObject::Create("Child", &panel->transform());
    auto* rt = child->AddComponent<RectTransform>();
    rt->anchorMin = {0.25f, 0};
    rt->anchorMax = {0.75f, 1};
    rt->sizeDelta = {0, -20};
    // The anchors lie at x 100 + 0.25 x 400 = 200 and 100 + 0.75 x 400 = 400. The height is 200 -
    // 20 = 180, and the centred default pivot takes 10 from each end, so y begins at 110.
    ExpectRect(rt->canvasRect(), {200, 110, 200, 180});
    ExpectRect(rt->rect(), {-100, -90, 200, 180});

    // An object with no RectTransform passes its parent's rect on.
    auto* plain = GameObject::Create("Plain", &panel->transform());
    auto* leaf = GameObject::Create("Leaf", &plain->transform());
    auto* leafRt = leaf->AddComponent<RectTransform>();
    leafRt->anchorMin = {0, 0};
    leafRt->anchorMax = {1, 1};
    leafRt->sizeDelta = {0, 0};
    ExpectRect(leafRt->canvasRect(), {100, 100, 400, 200});
}

TEST_F(Placement, LocalScaleGrowsTheObjectAndChildrenAboutThePivot) {
    auto* canvas = MakeCanvas();
    auto* box = GameObject::Create("Box", &canvas->transform());
    box->AddComponent<RectTransform>();  // 100 x 100 at the centre
    box->transform().SetLocalScale({2, 2, 1});
    auto* inner = GameObject::Create("Inner", &box->transform());
    auto* rt = inner->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};

    // Doubling about the centre (960, 540) moves the corner by 50 more each way: 910 becomes 860
    // and 490 becomes 440. The child fills the box and takes on its scale, while canvasRect leaves
    // scale out.
    ExpectRect(box->GetComponent<RectTransform>()->screenRect(), {860, 440, 200, 200});
    ExpectRect(rt->screenRect(), {860, 440, 200, 200});
    ExpectRect(rt->canvasRect(), {910, 490, 100, 100});

    inner->transform().SetLocalScale({0.5f, 0.5f, 1});  // halves what its parent doubles
    // The scales multiply, 2 x 0.5 = 1, about a centre that both boxes share, so the child is back
    // at its unscaled place.
    ExpectRect(rt->screenRect(), {910, 490, 100, 100});
}

struct ScreenCase {
    const char* name;
    int width, height;
    Rect canvas;     // the canvas in canvas units
    Rect boxScreen;  // a 600 x 300 box at (300, 150), in screen pixels
};

// The canvas is 1080 units high on every screen; its width follows the screen's aspect.
TEST(CanvasScaling, ScalesWithTheScreenByHeight) {
    // The factor is height / 1080. At 720 it is 2/3, so 1600 pixels are 2400 units and the box's
    // 600 units are 400 pixels. The last two cases expect the same box, as the width has no part
    // in the factor.
    const ScreenCase cases[] = {
        {"reference", 1920, 1080, {0, 0, 1920, 1080}, {300, 150, 600, 300}},
        {"smaller 16:9", 1280, 720, {0, 0, 1920, 1080}, {200, 100, 400, 200}},
        {"wider", 1600, 720, {0, 0, 2400, 1080}, {200, 100, 400, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen size is given at construction, so each case builds a runtime of its own,
        // which is gone before the next is made.
        Runtime runtime{ui_test::Headless(c.width, c.height)};
        auto* canvasObject = GameObject::Create("Canvas");
        auto* canvasRt = canvasObject->AddComponent<RectTransform>();
        auto* canvas = canvasObject->AddComponent<Canvas>();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.height / 1080.0f);
        ExpectRect(canvasRt->canvasRect(), c.canvas);
        ExpectRect(canvasRt->screenRect(), {0, 0, float(c.width), float(c.height)});

        auto* box = GameObject::Create("Box", &canvasObject->transform());
        auto* rt = box->AddComponent<RectTransform>();
        // With all three at (0, 0), anchoredPosition is the box's lower left corner measured from
        // that of the canvas.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {300, 150};
        rt->sizeDelta = {600, 300};
        ExpectRect(rt->screenRect(), c.boxScreen);
    }
}
