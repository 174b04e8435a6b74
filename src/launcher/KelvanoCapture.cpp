/*
 * Takes a still of the game for the portal's chat and runs the panel that offers it. The launcher
 * instantiates the panel under the canvas, and the panel renders the main camera twice off screen,
 * once for each size, and shows the larger result. Sending encodes both bitmaps and passes them to
 * the launcher, which hands them to the page; sending and cancelling both destroy the panel. The
 * shortcut that started it is disabled for a while by a timer of its own.
 */
#include "launcher/KelvanoCapture.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/services/Base64.h"
#include "engine/services/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "launcher/KelvanoLauncher.h"

namespace {

// Looks at direct children only and returns the first match, or null.
engine::GameObject* ChildNamed(const engine::GameObject& parent, const char* name) {
    for (const auto& child : parent.children())
        if (child->name() == name) return child.get();
    return nullptr;
}

// Leaves the camera pointing at the temporary target, so the caller must put the old one back.
engine::Bitmap Shoot(engine::Camera& camera, engine::Vec2 size) {
    auto target =
        std::make_shared<engine::RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    camera.targetTexture = target;
    camera.Render();
    engine::Bitmap bitmap = target->ReadPixels();
    // Pixels are four bytes with alpha last, so indices 3, 7, 11 and so on are the alpha bytes.
    // Transparent parts of the scene would otherwise show through in the PNG.
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
    return bitmap;
}

std::shared_ptr<engine::Texture> TextureOf(const engine::Bitmap& bitmap) {
    auto& render = engine::Runtime::Current().render();
    SDL_Texture* texture = SDL_CreateTexture(render.renderer(), SDL_PIXELFORMAT_ABGR8888,
                                             SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    // A null texture leaves the panel without a preview, but the bitmaps can still be sent.
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    return std::make_shared<engine::Texture>("KELVANO CAPTURE", render.Adopt(texture), bitmap.width,
                                             bitmap.height);
}

}  // namespace

// For 1920 x 1080 the picture is 1920 * 360 / 1080 = 640 by 360 and the thumbnail 113 by 64, the
// fraction dropped. For 3000 x 5 the long side would be 216000 and is cut to 4 * 360 = 1440. A
// square window takes the second return and gives 360 x 360. A zero short side is divided as 1,
// and no side falls below 1.
CaptureSizes CaptureSizesFor(int w, int h) {
    // The long side is bounded, so an odd window (3000 x 5) cannot ask for a picture of
    // hundreds of megabytes; 64-bit sums, so a huge one cannot overflow either.
    const auto side = [](int along, int across, int shortSide) {
        const long long scaled = static_cast<long long>(along) * shortSide / std::max(across, 1);
        return static_cast<float>(std::clamp<long long>(
            scaled, 1, static_cast<long long>(kMaxCaptureAspect) * shortSide));
    };
    if (w > h) return {{side(w, h, 360), 360}, {side(w, h, 64), 64}};
    return {{360, side(h, w, 360)}, {64, side(h, w, 64)}};
}

std::string PngBase64(const engine::Bitmap& bitmap) {
    const std::vector<std::uint8_t> png = bitmap.EncodePNG();
    return engine::Base64Encode(png.data(), png.size());
}

void KelvanoCapture::Reflect(engine::Fields& f) { f("rawImage", rawImage); }

void KelvanoCapture::Methods(engine::MethodTable& m) {
    m("OnSend", &KelvanoCapture::OnSend);
    m("OnCancel", &KelvanoCapture::OnCancel);
}

void KelvanoCapture::OnCaptureCheck(KelvanoLauncher& lc) {
    launcher = &lc;
    engine::Camera* camera = engine::Camera::main();
    int w = engine::Screen::width(), h = engine::Screen::height();
    // A camera that draws into a texture has that texture's proportions, not the window's.
    if (camera && camera->targetTexture) {
        w = camera->targetTexture->width();
        h = camera->targetTexture->height();
    }
    const CaptureSizes sizes = CaptureSizesFor(w, h);
    // The panel takes the full height of a landscape screen, or the full width of a portrait one,
    // and the other side follows the picture. At 1080 high with a 640 x 360 picture the width is
    // 1080 / 360 * 640 = 1920. Dividing by the parent's scale turns pixels into the parent's
    // units.
    if (auto* rt = GetComponent<engine::RectTransform>()) {
        const engine::Transform* parent = transform().parent();
        const engine::Vec3 scale = parent ? parent->localScale() : engine::Vec3{1, 1, 1};
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        if (engine::Screen::width() > engine::Screen::height())
            rt->sizeDelta = {(fh / 360) * sizes.picture.x / scale.x, fh / scale.y};
        else
            rt->sizeDelta = {fw / scale.x, (fw / 360) * sizes.picture.y / scale.y};
    }
    if (!camera) {
        spdlog::warn("[KELVANO] no main camera to capture");
        return;
    }
    SDL_Renderer* renderer = engine::Runtime::Current().render().renderer();
    // Both the renderer's target and the camera's are saved here and restored after the two shots,
    // so the frame in progress goes on drawing where it did before.
    SDL_Texture* activeTarget = SDL_GetRenderTarget(renderer);
    const auto cameraTarget = camera->targetTexture;
    screenShot = Shoot(*camera, sizes.picture);
    thumbnail = Shoot(*camera, sizes.thumbnail);
    camera->targetTexture = cameraTarget;
    SDL_SetRenderTarget(renderer, activeTarget);
    if (engine::RawImage* image = rawImage.get()) image->texture = TextureOf(screenShot);
}

void KelvanoCapture::OnSend() {
    const std::string b64 = PngBase64(screenShot);
    const std::string b64Thumb = PngBase64(thumbnail);
    // Null until OnCaptureCheck has run; the panel then just closes.
    if (launcher) launcher->OnSendScreenCapture(b64, b64Thumb);
    engine::Destroy(&gameObject());
}

void KelvanoCapture::OnCancel() { engine::Destroy(&gameObject()); }

// The panel must be under the canvas before OnCaptureCheck, which reads the parent's scale and
// replaces the size given here. Without a prefab no panel appears, but the shortcut is still put
// into its busy state.
void KelvanoLauncher::ClickScreenShot() {
    if (HasInstance() && Instance().KelvanoSceenCapturePrefab) {
        engine::GameObject* panel = engine::Instantiate(*Instance().KelvanoSceenCapturePrefab);
        panel->SetName("KELVANO CAPTURE");
        if (engine::GameObject* canvas = engine::GameObject::Find("KELVANO_CANVAS")) {
            panel->transform().SetParent(&canvas->transform(), false);
            panel->transform().SetLocalScale({1, 1, 1});
            panel->transform().SetLocalPosition({0, 0, 0});
            auto* rt = panel->GetComponent<engine::RectTransform>();
            auto* canvasRect = canvas->GetComponent<engine::RectTransform>();
            if (rt && canvasRect)
                rt->sizeDelta = {canvasRect->rect().width, canvasRect->rect().height};
        }
        if (auto* capture = panel->GetComponent<KelvanoCapture>())
            capture->OnCaptureCheck(Instance());
    }
    engine::GameObject* button = ButtonKelvano.get();
    engine::GameObject* row = button ? ChildNamed(*button, "Shortcut") : nullptr;
    engine::GameObject* shot = row ? ChildNamed(*row, "ScreenShotBtn") : nullptr;
    if (auto* delay = shot ? shot->GetComponent<ScreenShotDelay>() : nullptr) delay->OnShotEvent();
}

void ScreenShotDelay::Methods(engine::MethodTable& m) {
    m("OnShotEvent", &ScreenShotDelay::OnShotEvent);
    m("OnNormalState", &ScreenShotDelay::OnNormalState);
}

// Swaps the first child, the normal look, for the second, the busy one, and blocks the button.
// Missing children are skipped. OnNormalState undoes all of this after kBusySeconds.
void ScreenShotDelay::OnShotEvent() {
    if (auto* button = GetComponent<engine::Button>()) button->interactable = false;
    const auto& children = gameObject().children();
    if (children.size() > 0) children[0]->SetActive(false);
    if (children.size() > 1) {
        children[1]->SetActive(true);
        if (auto* animator = children[1]->GetComponent<engine::Animator>()) animator->Play("In");
    }
    Invoke("OnNormalState", kBusySeconds);
}

void ScreenShotDelay::OnNormalState() {
    if (auto* button = GetComponent<engine::Button>()) button->interactable = true;
    const auto& children = gameObject().children();
    if (children.size() > 0) children[0]->SetActive(true);
    if (children.size() > 1) children[1]->SetActive(false);
}
