#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"

namespace engine {
class RawImage;
}
class KelvanoLauncher;

struct CaptureSizes {
    engine::Vec2 picture;    // 360 pixels on the short side
    engine::Vec2 thumbnail;  // 64 on the short side
};
// The two sizes for a screen of w x h pixels (integer division, as the page expects).
// The long side of either is at most this many times its short side.
constexpr int kMaxCaptureAspect = 4;
CaptureSizes CaptureSizesFor(int w, int h);

// The capture panel: re-renders the main camera into a picture and a thumbnail, shows the
// picture, and on "send" hands both to the page as Base64 PNG text.
class KelvanoCapture : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> rawImage;
    KelvanoLauncher* launcher = nullptr;
    // Opaque (alpha 255), rows from the top.
    engine::Bitmap screenShot, thumbnail;

    void OnCaptureCheck(KelvanoLauncher& lc);
    void OnSend();
    void OnCancel();

    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;
};

// The screenshot shortcut: greyed out for five seconds after each request.
class ScreenShotDelay : public engine::Behaviour {
public:
    static constexpr float kBusySeconds = 5.0f;

    void OnShotEvent();
    void OnNormalState();

    void Methods(engine::MethodTable& m) override;
};

// Standard Base64 of a PNG of the bitmap.
std::string PngBase64(const engine::Bitmap& bitmap);
