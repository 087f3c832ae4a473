/*
 * Turns one simulation of the design into a presetting per circuit. fitterSettings simulates with
 * every circuit open and the valves to find, then, per circuit, hands settingFor either the design
 * flow or the Kv that the valve's drop calls for, and settingFor places that value on the
 * catalogue curve. installedValves lists the valves in the simulation's circuit order and
 * installedFacts reads their catalogue facts, so indices of valves and circuits must agree.
 */
#include "simulation/fitter_settings.h"

#include "app/unit_conversion.h"
#include "db/project_row.h"
#include "sizing/hydraulic_factors.h"
#include "sizing/nearest_presetting.h"
#include "sizing/presetting_correction.h"

#include <algorithm>
#include <cmath>

std::optional<float> valueAtPresetting(const ValveFacts& facts, float presetting)
{
    if (!facts.hasCurve)
        return std::nullopt;
    return kvAtPresetting(facts.curve, facts.presetStart, facts.presetStep, presetting);
}

FitterSetting settingFor(const ValveFacts& facts, float wanted)
{
    FitterSetting setting;
    const std::optional<PresettingRange> range =
        facts.hasCurve ? curvePresettingRange(facts.curve, facts.presetStart, facts.presetStep) : std::nullopt;
    // Without a presetting range the outcome stays the default NoCurve.
    if (!range)
        return setting;
    const float lowest = *valueAtPresetting(facts, range->first);
    const float highest = *valueAtPresetting(facts, range->last);
    // The curve's ends are widened by 0.1%, so a value at an end still counts; e.g. lowest 0.5
    // accepts 0.4995. A NaN wanted fails this test.
    if (!(wanted >= lowest * 0.999f)) {
        setting.outcome = SettingOutcome::SmallerValve;
        return setting;
    }
    if (!(wanted <= highest * 1.001f)) {
        setting.outcome = SettingOutcome::BiggerValve;
        return setting;
    }
    // The value reported is the curve's at the nearest position, not the one wanted.
    const std::size_t position = nearestPresetting(facts.curve, wanted);
    setting.outcome = SettingOutcome::Set;
    setting.presetting = presettingAt(position, facts.presetStep, facts.presetStart);
    setting.value = facts.curve.values[position];
    return setting;
}

std::map<std::size_t, FitterSetting> fitterSettings(const AppState& state, const ValveFactsByCode& facts,
                                                     const std::vector<InstalledValve>& valves,
                                                     const DesignSimulation& simulate, const SimulationSetup& setup)
{
    // A branch is balanced with every circuit open.
    SimulationSetup toFind = setup;
    // Only the pump of setup stays; closures and given valve values are dropped.
    toFind.valves = ValveSetting::ToFind;
    toFind.valveValues.clear();
    toFind.closed.clear();
    const Simulation found = simulate(toFind);
    std::map<std::size_t, FitterSetting> settings;
    // A run that does not converge leaves the map empty, so no circuit gets any outcome.
    if (!found.converged)
        return settings;
    // Falls back to the default factors' density when the state yields none.
    const float relativeDensity = hydraulicFactors(state).value_or(HydraulicFactors{}).relativeDensity;
    for (std::size_t i = 0; i < found.circuits.size() && i < valves.size(); ++i) {
        const SimulatedCircuit& circuit = found.circuits[i];
        const auto fact = facts.find(valves[i].technicalCode);
        // Closed circuits and valves missing from the catalogue get no entry at all.
        if (circuit.closed || fact == facts.end())
            continue;
        // A failed conversion gives 0.
        const double flow = flowToBase(state, circuit.designFlow).value_or(0.0f);
        // A flow more than 0.01% under design means too little head; e.g. design 0.2 l/s, anything
        // below 0.19998.
        if (circuit.flow < circuit.designFlow * (1.0f - 1e-4f)) {
            settings[i].outcome = SettingOutcome::HeadShort;
            continue;
        }
        if (valves[i].pressureIndependent) {
            settings[i] = settingFor(fact->second, static_cast<float>(flow));
            continue;
        }
        const double drop = pressureToBase(state, circuit.valveDp);
        // No Kv meets a zero, negative or NaN drop.
        if (!(drop > 0.0)) {
            settings[i].outcome = SettingOutcome::HeadShort;
            continue;
        }
        // Inverts valveResistance: Kv = 36 Q sqrt(SG / dp); e.g. 0.1 l/s, 10 kPa and SG 1 give
        // about 1.14 m3/h.
        settings[i] = settingFor(fact->second, static_cast<float>(36.0 * flow * std::sqrt(relativeDensity / drop)));
    }
    return settings;
}

std::vector<InstalledValve> installedValves(const Branch& branch, const BranchResult& result)
{
    std::vector<InstalledValve> valves;
    // Pairs circuits and results by index, up to the shorter list.
    for (std::size_t i = 0; i < branch.circuits.size() && i < result.circuits.size(); ++i)
        valves.push_back({result.circuits[i].valve.technicalCode,
                          branch.circuits[i].kind == BranchValveKind::PressureIndependent});
    return valves;
}

std::vector<InstalledValve> installedValves(const HydronicSystem& system, const SystemResult& result)
{
    std::vector<InstalledValve> valves;
    for (std::size_t j = 0; j < system.branches.size() && j < result.branches.size(); ++j) {
        // Branches are appended in order, matching the simulation's circuit count.
        const std::vector<InstalledValve> branch = installedValves(system.branches[j].branch, result.branches[j].branch);
        valves.insert(valves.end(), branch.begin(), branch.end());
    }
    return valves;
}

ValveFactsByCode installedFacts(ProductDb& db, const std::vector<InstalledValve>& valves)
{
    std::vector<ProjectRow> rows;
    for (const InstalledValve& valve : valves) {
        // Only the material number is filled; catalogueFacts does the lookup.
        ProjectRow row;
        row.numero_di_materiale = valve.technicalCode;
        rows.push_back(row);
    }
    return catalogueFacts(db, rows);
}
