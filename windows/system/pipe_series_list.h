#pragma once

#include "db/hydraulic_limits.h"
#include "windows/common/control_model.h"

// The drop-down list of the pipe series a branch's or a system's sections
// are given sizes from, in both windows' settings.

// The series' names in the language in force, the chosen one picked.
void showPipeSeries(ControlState& list, int language, PipeSeries chosen);

// The series picked in the list; none where nothing is picked.
PipeSeries pickedPipeSeries(const ControlState& list);
