/*
 * Exposes the two grading settings by name and keeps the volume registered with the renderer from
 * enabling until disabling.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void PostProcessVolume::Reflect(Fields& f) {
    f("brightness", brightness);
    f("colorGrading", colorGrading);
}

void PostProcessVolume::OnEnable() { Runtime::Current().render().Add(*this); }
void PostProcessVolume::OnDisable() { Runtime::Current().render().Remove(*this); }

}  // namespace engine
