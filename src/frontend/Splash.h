#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

// The logo splash: the 42 logo frames at 30 a second with their sound, a short hold, then,
// where the scene holds one, the launcher's start-up gate, which loads the loading scene
// once the player may start, with the logo's last frame up until then; without a gate, a
// fade of the logo and the background to black, then the loading scene.
class Splash : public engine::Behaviour {
public:
    static constexpr int kFrames = 42;

    engine::Ref<engine::Image> SplashImage;
    engine::Ref<engine::AudioSource> SplashAudio;
    engine::Ref<engine::Camera> cam;
    // Inactive until the logo is done, so the portal never cuts the logo short.
    engine::Ref<engine::GameObject> startUpGate;

    void ExitGame();

    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void OnEnable() override;

private:
    engine::Routine RunSplash();
    static std::shared_ptr<engine::Sprite> LoadFrame(int frame);

    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    int seq = 0;
    engine::Color bgcolor, logocolor;
    float time = 0;
};
