/*
 * Fills and reads the pipe-series drop-down through one fixed order of series, so an entry's index
 * in the list is its index in that order both when it is shown and when it is read back.
 */
#include "windows/system/pipe_series_list.h"

#include "branch/branch_result_texts.h"

#include <array>

namespace {

// Index 0 is no series, so an entry picked at index 2 reads back as Copper.
constexpr std::array<PipeSeries, 4> kSeries{PipeSeries::None, PipeSeries::Steel, PipeSeries::Copper,
                                            PipeSeries::Multilayer};

} // namespace

void showPipeSeries(ControlState& list, int language, PipeSeries chosen)
{
    list.entries.clear();
    for (const PipeSeries series : kSeries) {
        // A chosen series missing from the order leaves currentIndex as it was.
        if (series == chosen)
            list.currentIndex = static_cast<int>(list.entries.size());
        list.entries.push_back(pipeSeriesName(language, series));
    }
}

PipeSeries pickedPipeSeries(const ControlState& list)
{
    const int picked = list.currentIndex;
    // A negative index, meaning nothing is picked, or one past the end reads as no series.
    return picked >= 0 && picked < static_cast<int>(kSeries.size()) ? kSeries[static_cast<std::size_t>(picked)]
                                                                      : PipeSeries::None;
}
