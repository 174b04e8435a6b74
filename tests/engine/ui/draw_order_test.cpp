/*
 * Draws overlapping boxes in plain colours and reads single pixels back to see which box was
 * painted last. Within a canvas a parent comes first, then its children, then its next sibling.
 * Between canvases sortingOrder decides, and the higher value ends up on top.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Image.h"

using namespace engine;
using ui_test::Rgba;
using ui_test::UiTest;

namespace {
// Full alpha means no blending, so a pixel matches exactly one box's colour.
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
constexpr Rgba kRedPx{255, 0, 0, 255}, kGreenPx{0, 255, 0, 255}, kBluePx{0, 0, 255, 255},
    kBlackPx{0, 0, 0, 255};
}  // namespace

class DrawOrder : public UiTest {
protected:
    Image* Box(const char* name, GameObject& parent, Rect r, Color c) {
        auto* image = MakeBox(name, parent, r)->AddComponent<Image>();
        image->color = c;
        return image;
    }
};

TEST_F(DrawOrder, ChildrenAfterParentsSiblingsInHierarchyOrder) {
    auto* canvas = MakeCanvas();
    auto* first = Box("First", *canvas, {100, 100, 200, 200}, kRed);
    Box("Child of first", first->gameObject(), {100, 100, 100, 100},
        kBlue);  // (200, 200) on screen
    // Second starts at (250, 250), while First and its child both end at (300, 300), so (270, 270)
    // lies in all three.
    auto* second = Box("Second", *canvas, {250, 250, 200, 200}, kGreen);
    Draw();
    EXPECT_EQ(PixelAt(150, 150), kRedPx);
    EXPECT_EQ(PixelAt(220, 220), kBluePx) << "a child covers its parent";
    EXPECT_EQ(PixelAt(270, 270), kGreenPx)
        << "a later sibling covers the earlier one and its children";
    EXPECT_EQ(PixelAt(50, 50), kBlackPx);

    // Second is now painted before First and its child. The child wins at (270, 270), while (400,
    // 400) lies in Second alone and stays green.
    second->transform().SetAsFirstSibling();
    Draw();
    EXPECT_EQ(PixelAt(270, 270), kBluePx);
    EXPECT_EQ(PixelAt(400, 400), kGreenPx);

    second->SetEnabled(false);
    first->gameObject().SetActive(false);
    Draw();
    EXPECT_EQ(PixelAt(400, 400), kBlackPx) << "a disabled graphic is not drawn";
    EXPECT_EQ(PixelAt(220, 220), kBlackPx) << "nor anything under an inactive object";
}

TEST_F(DrawOrder, CanvasesDrawInSortingOrder) {
    // The canvas meant to be on top is created first, so plain creation order would show green and
    // fail the check.
    auto* top = MakeCanvas(1);
    Box("Red", *top, {0, 0, 100, 100}, kRed);
    auto* bottom = MakeCanvas(0);
    Box("Green", *bottom, {0, 0, 100, 100}, kGreen);
    Draw();
    EXPECT_EQ(PixelAt(50, 50), kRedPx);

    top->GetComponent<Canvas>()->sortingOrder = -1;
    Draw();
    EXPECT_EQ(PixelAt(50, 50), kGreenPx);
}
