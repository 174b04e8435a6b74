/*
 * Ties launcher behaviours to the texts by which scene and template files name them. Each text
 * here equals its class name, but files depend on the text, so a renamed class should keep it.
 */
#include "launcher/LauncherTypes.h"

#include "engine/core/Types.h"
#include "launcher/KelvanoButton.h"
#include "launcher/KelvanoCapture.h"
#include "launcher/KelvanoLoader.h"
#include "launcher/KelvanoStarter.h"
#include "launcher/KelvanoToast.h"

void RegisterLauncherTypes() {
    engine::Types::Register<KelvanoStarter>("KelvanoStarter");
    engine::Types::Register<KelvanoLoader>("KelvanoLoader");
    engine::Types::Register<KelvanoButton>("KelvanoButton");
    engine::Types::Register<KelvanoCapture>("KelvanoCapture");
    engine::Types::Register<ScreenShotDelay>("ScreenShotDelay");
    engine::Types::Register<KelvanoToast>("KelvanoToast");
}
