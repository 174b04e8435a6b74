// Screen capture: sizes, what the page receives, and the shortcut's busy look.
#include <glib.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "launcher/KelvanoCapture.h"
#include "launcher/LauncherFixture.h"

namespace {

// The two expected sizes are for one w by h screen, each written as width then height.
struct SizeCase {
    int w, h;
    engine::Vec2 picture, thumbnail;
};

class CaptureSizeTest : public ::testing::TestWithParam<SizeCase> {};

// The short side is fixed at 360 and 64, and the long side keeps the screen's proportions with the
// fraction dropped: 1280 x 720 gives 1280 * 64 / 720 = 113.8, hence 113, not 114.
TEST_P(CaptureSizeTest, ShortSideIs360And64) {
    const auto sizes = CaptureSizesFor(GetParam().w, GetParam().h);
    EXPECT_EQ(sizes.picture, GetParam().picture);
    EXPECT_EQ(sizes.thumbnail, GetParam().thumbnail);
}

INSTANTIATE_TEST_SUITE_P(Table, CaptureSizeTest,
                         ::testing::Values(SizeCase{2400, 1080, {800, 360}, {142, 64}},
                                           SizeCase{1080, 2400, {360, 800}, {64, 142}},
                                           SizeCase{1280, 720, {640, 360}, {113, 64}},
                                           SizeCase{1000, 1000, {360, 360}, {64, 64}},
                                           // An odd window's picture is bounded.
                                           SizeCase{3000, 5, {1440, 360}, {256, 64}},
                                           SizeCase{5, 3000, {360, 1440}, {64, 256}},
                                           SizeCase{1, 0, {360, 360}, {64, 64}}));

// g_base64_decode allocates the buffer and reports its length, so the bytes are copied into the
// vector before g_free releases them.
std::vector<std::uint8_t> Decode(const std::string& b64) {
    gsize length = 0;
    guchar* bytes = g_base64_decode(b64.c_str(), &length);
    std::vector<std::uint8_t> out(bytes, bytes + length);
    g_free(bytes);
    return out;
}

TEST_F(LauncherTest, SendHandsThePageOnePictureThenItsThumbnailAsBase64Png) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = {1, 0, 0, 1};
    auto* panel = engine::GameObject::Create("KELVANO CAPTURE");
    auto* capture = panel->AddComponent<KelvanoCapture>();
    capture->OnCaptureCheck(launcher());
    EXPECT_EQ(capture->screenShot.width, 640);
    EXPECT_EQ(capture->screenShot.height, 360);
    EXPECT_EQ(capture->thumbnail.width, 113);
    const SDL_Color centre = capture->screenShot.At(320, 180);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(engine::Camera::main()->targetTexture, nullptr);  // the camera draws the screen again

    capture->OnSend();
    ASSERT_EQ(page->scripts.size(), 1u);
    const std::string& js = page->scripts[0];
    const std::string head = "window.Kelvano.onScreenshotCaptured('";
    ASSERT_EQ(js.rfind(head, 0), 0u);
    // Base64 text holds neither quotes nor commas, so the first match is the separator between the
    // two arguments.
    const auto comma = js.find("','");
    const std::string picture = js.substr(head.size(), comma - head.size());
    // Skips the three-character separator at the front and leaves out the three closing characters
    // checked on the next line.
    const std::string thumb = js.substr(comma + 3, js.size() - comma - 3 - 3);
    EXPECT_EQ(js.substr(js.size() - 3), "');");
    const std::vector<std::uint8_t> pngMagic{0x89, 'P', 'N', 'G'};
    for (const auto& b64 : {picture, thumb}) {
        const auto bytes = Decode(b64);
        // A PNG's width and height end at byte 24, so this also makes the reads at 16 to 19 below
        // valid.
        ASSERT_GT(bytes.size(), 24u);
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4), pngMagic);
    }
    // The width is a big-endian number at offset 16, after the 8-byte signature and the header
    // chunk's length and type. For 640 the four bytes are 0, 0, 2, 128.
    const auto width = [](const std::vector<std::uint8_t>& png) {
        return (png[16] << 24) | (png[17] << 16) | (png[18] << 8) | png[19];
    };
    EXPECT_EQ(width(Decode(picture)), 640);
    EXPECT_EQ(width(Decode(thumb)), 113);
    // The panel is looked up only after a frame has run, so its removal may be deferred until
    // then.
    game.Step();
    EXPECT_EQ(engine::GameObject::Find("KELVANO CAPTURE"), nullptr);
}

TEST_F(LauncherTest, WithoutACaptureTemplateARequestMakesNoPanel) {
    KelvanoLauncher::ClickScreenShot();
    EXPECT_EQ(engine::GameObject::Find("KELVANO CAPTURE"), nullptr);
}

TEST_F(LauncherTest, TheScreenshotShortcutIsBusyForFiveSecondsAfterEachRequest) {
    auto* shortcut = engine::GameObject::Create("ScreenShotBtn");
    auto* normal = engine::GameObject::Create("Normal", &shortcut->transform());
    auto* busy = engine::GameObject::Create("Busy", &shortcut->transform());
    // The shortcut starts in its idle look, so the two checks after the request prove a swap.
    busy->SetActive(false);
    auto* delay = shortcut->AddComponent<ScreenShotDelay>();
    delay->OnShotEvent();
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(busy->activeSelf());
    game.RunFor(3.0f);
    delay->OnShotEvent();  // a second request while busy
    game.RunFor(2.1f);
    EXPECT_TRUE(normal->activeSelf());  // the first restore still came 5 s after the first request
    // This third request comes at about 5.1 s. The second one, made at 3 s, restores the normal
    // look at 8 s, so the check at 8.1 s finds it active although the third request's own five
    // seconds are not over.
    delay->OnShotEvent();
    game.RunFor(3.0f);
    EXPECT_TRUE(normal->activeSelf());  // the second request's restore
}

}  // namespace
