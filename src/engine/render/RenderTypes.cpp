#include "engine/render/RenderTypes.h"

#include "engine/core/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    Types::Register<SpriteRenderer>("SpriteRenderer");
    Types::Register<Camera>("Camera");
}

}  // namespace engine
