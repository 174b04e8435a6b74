#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace art {

struct RasterJob {
    std::filesystem::path svg, png;
    std::string where;  // the entry, for messages
};

// Runs rsvg-convert (Debian librsvg2-bin) on every job, several at once. A failure throws
// engine::ContentError naming `list`, the job's entry and what rsvg-convert said.
void Rasterise(const std::filesystem::path& list, const std::vector<RasterJob>& jobs);

// A PNG as RGBA pixels; throws std::runtime_error naming the file.
engine::Bitmap ReadPng(const std::filesystem::path& file);

}  // namespace art
