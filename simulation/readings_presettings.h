#pragma once

#include "db/measurement_row.h"
#include "db/project_row.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// The presettings found on site for circuits known by their designations
// (in a system "branch / circuit"), by circuit: the presetting of the latest
// reading of the valve list's valve of that designation; circuits whose
// valve is not in the list, or has no reading with a presetting, have none.
std::map<std::size_t, float> presettingsFromReadings(const std::vector<ProjectRow>& projects,
                                                     const std::vector<MeasurementRow>& readings,
                                                     const std::vector<std::string>& designations);
