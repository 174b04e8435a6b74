/*
 * Enters the framework's behaviours in the engine's type registry under fixed strings. Scene files
 * refer to those strings, so this has to run before a scene that uses them is loaded.
 */
#include "framework/FrameworkTypes.h"

#include "engine/core/Types.h"
#include "framework/CoroutineManager.h"
#include "framework/LoadingScene.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviGameInstance.h"
#include "framework/TestTouchCount.h"

void RegisterFrameworkTypes() {
    engine::Types::Register<TaviGameInstance>("TaviGameInstance");
    engine::Types::Register<SceneInstanceManager>("SceneInstanceManager");
    engine::Types::Register<CoroutineManager>("CoroutineManager");
    engine::Types::Register<LoadingScene>("LoadingScene");
    engine::Types::Register<TestTouchCount>("TestTouchCount");
}
