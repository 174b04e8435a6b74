#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// What a camera does to its viewport before drawing; the numbers are Unity's.
enum class CameraClearFlags {
    SolidColor = 2,  // fill with the background colour
    Depth = 3,       // keep what is there (draw over the cameras before it)
};

// How a camera maps world units onto its target's pixels.
struct CameraView {
    SDL_Rect viewport;  // in target pixels, origin top left, as SDL takes it
    int targetHeight;
    Vec2 center;  // the world point at the viewport's centre
    float pixelsPerUnit;

    // A world point in pixels inside the viewport (origin its top left, y down).
    SDL_FPoint ToViewport(Vec2 world) const {
        return {(world.x - center.x) * pixelsPerUnit + viewport.w * 0.5f,
                viewport.h * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
};

// An orthographic camera looking down the z axis from its object's position (the object's
// rotation and scale are not used). Enabled cameras render every frame, by depth; one with
// a target texture renders into it instead of the screen.
class Camera : public Component {
public:
    // Half the view's height in world units.
    float orthographicSize = 5;
    Color backgroundColor = Color::Black();
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    // Normalised viewport on the target, origin bottom left; in content
    // "rect": {"x": 0, "y": 0.1, "width": 1, "height": 0.8}.
    Rect rect{0, 0, 1, 1};
    // Lower depths render first.
    float depth = 0;
    // Engine layers drawn: bit n for layer n.
    int cullingMask = -1;
    // Set from code; content cannot name one.
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();

    // Screen points are in target pixels, origin bottom left; z is the distance in front of
    // the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The viewport in target pixels, origin bottom left.
    Rect pixelRect() const;
    // Renders into the target now.
    void Render();

    CameraView View() const;

    void Reflect(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SDL_Point TargetSize() const;
};

}  // namespace engine
