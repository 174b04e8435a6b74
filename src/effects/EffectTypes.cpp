/*
 * Fills the engine's type registry with the effect components, pairing each class with the string
 * that names it. Every registered class needs its full definition, hence one include per effect.
 */
#include "effects/EffectTypes.h"

#include "effects/ChangeSpriteSmooth_Object.h"
#include "effects/ChangeSprite_Object.h"
#include "effects/FadeOutSprite_Object.h"
#include "effects/Rotate_TargetObject.h"
#include "effects/SetBrightness.h"
#include "effects/SetColorSmooth_Object.h"
#include "effects/SetLocalPositionSmooth_Object.h"
#include "effects/SetPositionSmooth_Object.h"
#include "effects/SetPosition_Object.h"
#include "effects/SetScaleSmooth_Object.h"
#include "effects/ShakeObject.h"
#include "effects/ShakeUI.h"
#include "effects/SmoothRotate_Object.h"
#include "effects/SwitchSprite.h"
#include "engine/core/Types.h"

// Each string equals its class name today, but scene files depend on the string alone. Renaming a
// class must leave its string as it is, or existing scenes no longer match it. A new effect needs
// both an include above and a line here before a scene can name it.
void RegisterEffectTypes() {
    using engine::Types;
    Types::Register<SetPosition_Object>("SetPosition_Object");
    Types::Register<SetPositionSmooth_Object>("SetPositionSmooth_Object");
    Types::Register<SetLocalPositionSmooth_Object>("SetLocalPositionSmooth_Object");
    Types::Register<SetScaleSmooth_Object>("SetScaleSmooth_Object");
    Types::Register<Rotate_TargetObject>("Rotate_TargetObject");
    Types::Register<SmoothRotate_Object>("SmoothRotate_Object");
    Types::Register<SetColorSmooth_Object>("SetColorSmooth_Object");
    Types::Register<FadeOutSprite_Object>("FadeOutSprite_Object");
    Types::Register<ChangeSpriteSmooth_Object>("ChangeSpriteSmooth_Object");
    Types::Register<ChangeSprite_Object>("ChangeSprite_Object");
    Types::Register<SwitchSprite>("SwitchSprite");
    Types::Register<SetBrightness>("SetBrightness");
    Types::Register<ShakeObject>("ShakeObject");
    Types::Register<ShakeUI>("ShakeUI");
}
