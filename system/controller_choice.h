#pragma once

#include "data/valve_models.h"
#include "db/catalogue_rows.h"

#include <optional>
#include <vector>

// Below this share of its q_max a differential pressure controller hardly
// controls at part load.
inline constexpr float kControllerLeastShare = 0.3f;

// A differential pressure controller chosen for a branch: fully open at the
// branch flow it takes its least drop (kPa) and runs at a share of its q_max;
// where it misses the budget or the share, the flags say which.
struct ControllerChoice {
    DpcvRow controller;
    float leastDropKpa = 0.0f;
    float share = 0.0f;
    bool aboveBudget = false;
    bool belowRange = false;
    // The next larger size of the same candidates, with its least drop.
    std::optional<DpcvRow> oneSizeUp;
    float oneSizeUpDropKpa = 0.0f;
};

// Among rows (the catalogue's controllers whose flow range holds the flow
// and whose setting range holds the setpoint) the candidates are those of
// the preferred model, else of the alternative, else all; by size, the
// smallest whose least drop at the flow (l/s) stays within the budget (kPa)
// while the flow is at least 30 % of its q_max; where none meets both, the
// one with the least drop. None without rows.
std::optional<ControllerChoice> chooseController(const std::vector<DpcvRow>& rows, const ModelChoice& models,
                                                 float litresPerSecond, float relativeDensity, float budgetKpa);
