#pragma once

#include "app/app_state.h"
#include "branch/balance_texts.h"
#include "simulation/fitter_settings.h"
#include "simulation/simulation.h"

#include <map>

#include <string>
#include <vector>

// A simulation as texts in the language and units in force: a row per
// circuit (its designation, in a system under its branch's name), the
// operating point as the duty point, and a row per controller; where the
// network was not solved, the line that says so in place of the duty point.
struct SimulationTexts {
    BalanceTexts circuits;
    BalanceTexts controllers;
};

// designations: each circuit's, in the simulation's order; branchNames:
// each branch's, by its index.
SimulationTexts simulationTexts(const AppState& state, const Simulation& simulation,
                                const std::vector<std::string>& designations,
                                const std::vector<std::string>& branchNames);

// The settings for the fitter: per circuit with a valve, the presetting
// found (where given), the presetting to set or why there is none, and the
// flow and deviation once set (the simulation asSet).
BalanceTexts fitterTexts(const AppState& state, const Simulation& asSet,
                         const std::map<std::size_t, FitterSetting>& settings,
                         const std::map<std::size_t, float>& presettingsFound,
                         const std::vector<std::string>& designations);

// One warning of a simulated circuit, in the language in force; the noise
// limit in kPa.
std::u16string simulationWarningText(const AppState& state, SimulationWarning warning, float noiseLimit);
