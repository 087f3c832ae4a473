#pragma once

#include "app/app_state.h"
#include "branch/balance_texts.h"
#include "report/design_report.h"
#include "simulation/simulation_texts.h"

// The design report with a simulation after its tables: the circuits'
// flows beside their design under the operating point, the controllers'
// states, and the fitter's settings where there are any.
void appendSimulation(DesignReport& report, const AppState& state, const SimulationTexts& texts,
                      const BalanceTexts& fitter);
