#pragma once

#include "app/app_state.h"
#include "branch/balance_branch.h"
#include "db/branch_record.h"
#include "db/project_row.h"

#include <string>
#include <vector>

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
