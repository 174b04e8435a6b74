/*
 * Registers Animator under the name by which content refers to it.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/Types.h"

namespace engine {

void RegisterAnimTypes() { Types::Register<Animator>("Animator"); }

}  // namespace engine
