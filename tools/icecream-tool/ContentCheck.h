#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Every problem in the game's content that would only show while playing: a scene or template
// that does not load (a missing sprite, clip, template, reference or field), a button or
// animation event naming an operation its object lacks, a sound named by content that its
// scene's sound manager does not hold, a flavour sheet of the wrong size or order, or a clip
// that does not decode or is silent.
// `roots` are the asset roots as the game uses them (source assets, then built assets).
// Each problem is one line starting with the file it is in.
std::vector<std::string> CheckContent(const std::vector<std::filesystem::path>& roots);
