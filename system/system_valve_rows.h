#pragma once

#include "app/app_state.h"
#include "db/project_row.h"
#include "db/system_record.h"
#include "system/balance_system.h"

#include <vector>

// The system's valves as the valve list keeps them, with the figures the
// system feeds them at, branch by branch from the pump: the foot device
// under its branch's name (a static valve with its presetting at the
// branch's surplus, a controller at the branch flow with its setpoint as
// its drop), then every circuit's valve under its branch's name and its
// own designation. Valves not found are left out.
std::vector<ProjectRow> systemValveRows(const AppState& state, const HydronicSystem& system,
                                        const SystemResult& result);
