#pragma once

#include "Track.h"

#include <filesystem>

namespace zorvanek::audio {

/// Throws where the track cannot be encoded or the file written.
void writeMp3(const Track& track, const std::filesystem::path& file);

}  // namespace zorvanek::audio
