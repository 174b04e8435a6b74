#pragma once

#include <string>
#include <vector>

// Every problem in the game's content that would only show while playing: a scene or template
// that does not load (a missing sprite, clip, template, reference or field), a button or
// animation event naming an operation its object lacks, a sound named by content that its
// scene's sound manager does not hold, a manager that registers after its scene's
// SceneInstanceManager, a stage whose record names a customer number past its customer
// manager's templates, a flavour sheet of the wrong size or order, or a clip that does not
// decode or is silent.
// Looks through the asset roots of the current runtime. Each problem is one line starting with
// the file it is in.
std::vector<std::string> CheckContent();
