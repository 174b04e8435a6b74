/*
 * Ties the front end's behaviour classes to the names that scene files use for them, all in one
 * call. The strings are data that scenes depend on, separate from the C++ class names: a class can
 * be renamed while its string stays, but a changed string leaves scenes that hold the old name
 * without a match. The call has to come before a scene using these names is loaded.
 */
#include "frontend/FrontendTypes.h"

#include "engine/core/Types.h"
#include "frontend/ActiveGameObject.h"
#include "frontend/BackgroundScroll_DragObject.h"
#include "frontend/FitReferenceFrame.h"
#include "frontend/Intro.h"
#include "frontend/KeepZoomOnMap.h"
#include "frontend/IntroSceneInstance.h"
#include "frontend/IntroUIController.h"
#include "frontend/LoadScene_TouchObject.h"
#include "frontend/LocalizationImage.h"
#include "frontend/LocalizationText.h"
#include "frontend/MapGuide.h"
#include "frontend/ResolutionFix.h"
#include "frontend/Splash.h"
#include "frontend/StageSelectFade.h"
#include "frontend/StoreFinder.h"
#include "frontend/TitleAnimation.h"

void RegisterFrontendTypes() {
    using engine::Types;
    Types::Register<Splash>("Splash");
    Types::Register<IntroSceneInstance>("IntroSceneInstance");
    Types::Register<IntroUIController>("IntroUIController");
    Types::Register<ActiveGameObject>("ActiveGameObject");
    Types::Register<TitleAnimation>("TitleAnimation");
    Types::Register<Intro>("Intro");
    Types::Register<StageSelectFade>("StageSelectFade");
    Types::Register<StoreFinder>("StoreFinder");
    Types::Register<BackgroundScroll_DragObject>("BackgroundScroll_DragObject");
    Types::Register<LoadScene_TouchObject>("LoadScene_TouchObject");
    Types::Register<LocalizationImage>("LocalizationImage");
    Types::Register<LocalizationText>("LocalizationText");
    Types::Register<MapGuide>("MapGuide");
    Types::Register<KeepZoomOnMap>("KeepZoomOnMap");
    Types::Register<ResolutionFix>("ResolutionFix");
    // Declared in ResolutionFix.h beside ResolutionFix, which is why it has no include of its own.
    Types::Register<CopyMainCamera>("CopyMainCamera");
    Types::Register<FitReferenceFrame>("FitReferenceFrame");
}
