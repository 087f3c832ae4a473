/*
 * Chooses a differential pressure controller from catalogue rows. The candidates narrow to the
 * preferred model, else the alternative, else all rows. They are sorted by qMax, and the first
 * within the drop budget and at least the least share wins; failing that, the one with the least
 * drop. The result flags any miss and notes the next strictly larger size with its drop.
 */
#include "system/controller_choice.h"

#include "system/controller_drop.h"

#include <algorithm>

namespace {

std::vector<DpcvRow> candidatesOf(const std::vector<DpcvRow>& rows, const ModelChoice& models)
{
    // The first model with any matching row wins, even when its rows miss the budget.
    for (const std::string* model : {&models.preferred, &models.alternative}) {
        std::vector<DpcvRow> ofModel;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(ofModel),
                     [model](const DpcvRow& row) { return row.model == *model; });
        if (!ofModel.empty())
            return ofModel;
    }
    return rows;
}

} // namespace

std::optional<ControllerChoice> chooseController(const std::vector<DpcvRow>& rows, const ModelChoice& models,
                                                 float litresPerSecond, float relativeDensity, float budgetKpa)
{
    std::vector<DpcvRow> candidates = candidatesOf(rows, models);
    if (candidates.empty())
        return std::nullopt;
    // A stable sort keeps catalogue order among equal qMax, so the earlier row of equal size is
    // tried first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const DpcvRow& a, const DpcvRow& b) { return a.qMax < b.qMax; });
    const auto dropOf = [&](const DpcvRow& row) { return controllerMinimumDrop(row, litresPerSecond, relativeDensity); };
    // A row with no positive qMax gets share zero and never passes the share test. For example,
    // 0.6 l/s on a qMax of 1.5 gives 0.4, at least 0.3.
    const auto shareOf = [&](const DpcvRow& row) { return row.qMax > 0.0f ? litresPerSecond / row.qMax : 0.0f; };
    auto chosen = std::find_if(candidates.begin(), candidates.end(), [&](const DpcvRow& row) {
        return dropOf(row) <= budgetKpa && shareOf(row) >= kControllerLeastShare;
    });
    if (chosen == candidates.end())
        chosen = std::min_element(candidates.begin(), candidates.end(),
                                  [&](const DpcvRow& a, const DpcvRow& b) { return dropOf(a) < dropOf(b); });
    ControllerChoice choice;
    choice.controller = *chosen;
    choice.leastDropKpa = dropOf(*chosen);
    choice.share = shareOf(*chosen);
    choice.aboveBudget = choice.leastDropKpa > budgetKpa;
    choice.belowRange = choice.share < kControllerLeastShare;
    // Searching from the chosen row for a strictly larger qMax skips rows of the same size.
    const auto larger = std::find_if(chosen, candidates.end(),
                                     [&](const DpcvRow& row) { return row.qMax > chosen->qMax; });
    if (larger != candidates.end()) {
        choice.oneSizeUp = *larger;
        choice.oneSizeUpDropKpa = dropOf(*larger);
    }
    return choice;
}
