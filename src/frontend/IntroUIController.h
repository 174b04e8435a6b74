#pragma once

#include "data/DataEnums.h"
#include "engine/core/Ref.h"
#include "objects/UIControllerBase.h"

class ActiveGameObject;

// The title's screen controller: its intro state shows the title objects, None hides them.
class IntroUIController : public UIControllerBase {
public:
    engine::Ref<ActiveGameObject> activeGameObject;
    UIState iState = UIState::None;

    void Init() override;
    void OnOpenUI(UIState uiState) override;
    void End(UIState) override {}
    void SetTitleShow();
    void TitleGone();

    void Methods(engine::MethodTable& m) override;
};
