#pragma once

#include "branch/water_properties.h"
#include "db/hydraulic_limits.h"

#include <optional>
#include <string>
#include <vector>

// One size of a standard pipe series.
struct PipeSize {
    const char* name;      // as the trade writes it: "DN 25", "28x1,5"
    float innerDiameterMm;
};

// A series' sizes from the smallest up, and the roughness of its pipes.
struct PipeSeriesTable {
    const std::vector<PipeSize>* sizes = nullptr;
    float roughnessMm = 0.0f;
};

// The sizes of a series; none for PipeSeries::None.
std::optional<PipeSeriesTable> pipeSeriesTable(PipeSeries series);

// The command line's word for a series and back: "steel", "copper",
// "multilayer", "none".
std::string pipeSeriesWord(PipeSeries series);
std::optional<PipeSeries> pipeSeriesOfWord(const std::string& word);

// The smallest size of the limits' series that carries the flow (l/s) of the
// fluid within both the velocity limit and the gradient limit; none without
// a series, or when even the largest size is beyond either.
std::optional<PipeSize> suggestedPipe(const HydraulicLimits& limits, double litresPerSecond,
                                      const FluidProperties& fluid);
