/*
 * Holds the inner diameters and roughness of three standard pipe series and maps each series to
 * and from its command-line word. It also picks the smallest size that carries a flow within the
 * velocity and gradient limits. Every lookup goes through kSeries. suggestedPipe tests each size
 * of the chosen series, from the smallest, by running pipeSectionLoss on one metre of straight
 * pipe.
 */
#include "branch/pipe_series.h"

#include "branch/pipe_section_loss.h"

#include <array>

namespace {

// Inner diameters of the usual sizes: steel tube EN 10255 medium series,
// copper tube EN 1057, and the multilayer composite pipe of EN ISO 21003 as
// the makers list it. Roughness after DIN 1988-300: steel 0,045 mm, copper
// 0,0015 mm, plastic and composite pipe 0,007 mm.
const std::vector<PipeSize> kSteel{{"DN 15", 16.1f},
                                          {"DN 20", 21.7f},
                                          {"DN 25", 27.3f},
                                          {"DN 32", 36.0f},
                                          {"DN 40", 41.9f},
                                          {"DN 50", 53.1f},
                                          {"DN 65", 68.9f},
                                          {"DN 80", 80.9f},
                                          {"DN 100", 105.3f}};
const std::vector<PipeSize> kCopper{{"15x1", 13.0f},
                                           {"18x1", 16.0f},
                                           {"22x1", 20.0f},
                                           {"28x1,5", 25.0f},
                                           {"35x1,5", 32.0f},
                                           {"42x1,5", 39.0f},
                                           {"54x2", 50.0f}};
const std::vector<PipeSize> kMultilayer{{"16x2", 12.0f},
                                               {"20x2", 16.0f},
                                               {"26x3", 20.0f},
                                               {"32x3", 26.0f},
                                               {"40x3,5", 33.0f},
                                               {"50x4", 42.0f},
                                               {"63x4,5", 54.0f}};

// One row of kSeries: the series, its word, its sizes (null for none) and its roughness in mm.
struct SeriesEntry {
    PipeSeries series;
    const char* word;
    const std::vector<PipeSize>* sizes;
    float roughnessMm;
};

// The None row has no sizes, so pipeSeriesTable gives nothing for it, while its word still
// converts both ways.
const std::array<SeriesEntry, 4> kSeries{{
    {PipeSeries::None, "none", nullptr, 0.0f},
    {PipeSeries::Steel, "steel", &kSteel, kSteelRoughnessMm},
    {PipeSeries::Copper, "copper", &kCopper, 0.0015f},
    {PipeSeries::Multilayer, "multilayer", &kMultilayer, 0.007f},
}};

// Linear search; it returns nullptr for a series value that kSeries does not list.
const SeriesEntry* entryOf(PipeSeries series)
{
    for (const SeriesEntry& entry : kSeries)
        if (entry.series == series)
            return &entry;
    return nullptr;
}

} // namespace

std::optional<PipeSeriesTable> pipeSeriesTable(PipeSeries series)
{
    const SeriesEntry* entry = entryOf(series);
    if (!entry || !entry->sizes)
        return std::nullopt;
    // The table points at a namespace-scope vector that lives for the whole program, so the
    // pointer stays valid after the call.
    return PipeSeriesTable{entry->sizes, entry->roughnessMm};
}

std::string pipeSeriesWord(PipeSeries series)
{
    const SeriesEntry* entry = entryOf(series);
    // Any series without a row in kSeries is written as none.
    return entry ? entry->word : "none";
}

std::optional<PipeSeries> pipeSeriesOfWord(const std::string& word)
{
    // The match is exact and case-sensitive, so "Steel" gives nothing.
    for (const SeriesEntry& entry : kSeries)
        if (word == entry.word)
            return entry.series;
    return std::nullopt;
}

std::optional<PipeSize> suggestedPipe(const HydraulicLimits& limits, double litresPerSecond,
                                      const FluidProperties& fluid)
{
    const std::optional<PipeSeriesTable> table = pipeSeriesTable(limits.pipeSeries);
    if (!table)
        return std::nullopt;
    // Sizes are tried in table order, smallest first, and the first that passes both limits is
    // taken. For example, at 0.5 l/s in steel, DN 15 gives about 2.46 m/s and DN 20 about 1.35
    // m/s. With a 1 m/s limit, DN 25 at about 0.85 m/s is the first that can pass, if its gradient
    // is also within the limit.
    for (const PipeSize& size : *table->sizes) {
        // A metre of the size without fittings: its gradient alone.
        const SectionHydraulics metre =
            pipeSectionLoss(PipeSection{1.0f, size.innerDiameterMm, table->roughnessMm, 0.0f}, litresPerSecond, fluid);
        if (metre.velocity <= limits.velocityLimit && metre.gradientPaPerM <= limits.gradientLimit)
            return size;
    }
    return std::nullopt;
}
