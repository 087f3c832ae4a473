#pragma once

#include "branch/water_properties.h"

#include <cstddef>
#include <optional>

// The mixtures of water and ethylene glycol the program handles: 10, 20,
// 30, 40 and 50 % by volume.
inline constexpr std::size_t kGlycolMixtures = 5;

// The mixture of 10 x tenth % ethylene glycol by volume (tenth 1 to 5) at 0
// to 100 C, interpolated linearly in a table every 5 K; none outside that
// range or for another mixture.
std::optional<FluidProperties> ethyleneGlycolAt(std::size_t tenth, double celsius);
