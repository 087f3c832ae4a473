#pragma once

#include "plot/stacked_bar_chart.h"
#include "system/balance_system.h"

// Whether a branch of the system, as fed, has a circuit with a control valve.
bool systemHasControlValves(const SystemResult& result);

// The chart of a system: a bar per branch in main order, its segments the
// parts of the path from the pump through the branch's index circuit as the
// system feeds it: the plant, the main up to its take-off, the circuit's
// riser, its own loss, its control valve's drop (where the system has
// control valves), its balancing valve's drop (and a reverse-return
// branch's return), the foot device's drop, ending at the pump head.
// legendLines is the legend's lines above the rows, two entries a line.
StackedBarChart systemChart(const SystemResult& result, std::size_t legendLines);
