/*
 * Exposes the dim setting by name and keeps the effect registered with the renderer while it is
 * enabled.
 */
#include "engine/render/BlurEffect.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void BlurEffect::Reflect(Fields& f) { f("dim", dim); }

void BlurEffect::OnEnable() { Runtime::Current().render().Add(*this); }
void BlurEffect::OnDisable() { Runtime::Current().render().Remove(*this); }

}  // namespace engine
