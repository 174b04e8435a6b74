#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// A black panel over the map that fades out in about a second when the scene starts.
class StageSelectFade : public engine::Behaviour {
public:
    engine::Ref<engine::Image> FadePanel;

    // The fade; the time given is not used.
    engine::Routine FadeOut(float time);
    void OnSetupPopupShow();

    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void Awake() override;
};
