#pragma once

namespace engine {

// Makes the animation components nameable by content. Safe to call more than once.
void RegisterAnimTypes();

}  // namespace engine
