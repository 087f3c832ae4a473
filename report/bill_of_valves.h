#pragma once

#include "db/project_row.h"
#include "report/design_report.h"

#include <vector>

// The valves to order: one row per material number (its model and nominal
// size, how many), in the order of the material numbers.
ReportTable billOfValves(int language, const std::vector<ProjectRow>& valves);
