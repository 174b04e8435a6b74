/*
 * Ties four component classes to the names content uses for them, so changing a string here breaks
 * content that still says the old one.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Types.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    Types::Register<SpriteRenderer>("SpriteRenderer");
    Types::Register<Camera>("Camera");
    Types::Register<PostProcessVolume>("PostProcessVolume");
    Types::Register<BlurEffect>("BlurEffect");
}

}  // namespace engine
