#pragma once

#include "app/app_state.h"
#include "branch/balance_branch.h"
#include "db/branch_record.h"
#include "db/project_row.h"

#include <string>
#include <vector>

// A valve's duty as the valve list keeps it, under a designation: the flow
// and drop in the units in force, the fluid, and the heat load's power and
// temperatures (without one, those the main window shows when no flow was
// calculated from a power); no product yet.
ProjectRow dutyRow(const AppState& state, float flow, float valveDp, const std::optional<CircuitHeatLoad>& heatLoad,
                   std::string designation);

// A sized valve as the valve list keeps it, under a designation: its
// product, the duty it was sized for (flow and drop in the units in force)
// and its presetting with the Kv (a static valve's, with its opening) or
// the flow (a pressure-independent valve's) at it. The power and the
// temperatures are the heat load's; without one, those the main window
// shows when no flow was calculated from a power.
ProjectRow sizedValveRow(const AppState& state, BranchValveKind kind, const BranchValve& valve, float flow,
                         float valveDp, const std::optional<CircuitHeatLoad>& heatLoad, std::string designation);

// Every circuit's valve that was found, under its circuit's designation.
std::vector<ProjectRow> branchValveRows(const AppState& state, const Branch& branch, const BranchResult& result);
