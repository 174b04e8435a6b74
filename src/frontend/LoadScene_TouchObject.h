#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

namespace engine {
class Animator;
}
class SetPositionSmooth_Object;
class StoreFinder;

// A store on the map: a tap passes the ads gate and opens the store's stage, optionally after
// the camera glides in and zooms while the store opens.
class LoadScene_TouchObject : public TouchObjectBase {
public:
    enum class State { Close = 0, Open = 1 };

    bool isZoom = false;
    float zoomScale = 1;
    std::string sceneName;
    engine::Ref<engine::Animator> StoreOpenAnimator;
    engine::Ref<StoreFinder> storeFinder;
    engine::Ref<SetPositionSmooth_Object> setPosition;
    State storeState = State::Close;

    void InteractionBegin() override;
    void InteractionPlay() override;
    void LoadSceneStep();
    void Zoom() {}
    void StoreOpenAnimation();
    void StoreOpenAnimationDone();
    void ChangeScene();

    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void Start() override;
};
