/*
 * Turns a simulation's results into text tables in the language and units in force. Three fixed
 * column tables, for circuits, controllers and fitter settings, each pair a key, a caption text id
 * and a unit with a lambda that reads one input row. A column gives either a text lambda in its
 * fourth slot, or nullptr there and a number lambda after it that returns an optional figure. The
 * public functions build one input struct per usable circuit or controller, gather pointers to the
 * columns and pass both to fillResultTable. simulationTexts also writes the operating point into
 * the circuit table and marks that table when the network did not converge.
 */
#include "simulation/simulation_texts.h"

#include "app/unit_conversion.h"
#include "branch/branch_text_ids.h"
#include "data/text_table.h"
#include "simulation/simulation_text_ids.h"
#include "system/system_text_ids.h"

#include <array>

namespace {

using namespace simulation_text;

// Every member but noiseLimit is a reference, so a row must not outlive the state, simulation and
// designations it was built from; the noise limit is copied from each circuit for its warning
// text.
struct CircuitInput {
    const AppState& state;
    const SimulatedCircuit& circuit;
    const std::string& designation;
    float noiseLimit;
};

// Copies the table's text into an owned string, so the lambdas can return it or append to it.
std::u16string text(int language, int id)
{
    return std::u16string(TextTable::text(language, id));
}

using Figure = std::optional<float>;
using CircuitColumn = ResultColumn<CircuitInput>;

// For a closed circuit the deviation and valve dp lambdas return an empty figure, and the warnings
// column shows the closed text instead.
const std::array<CircuitColumn, 6> kCircuitColumns{{
    {"designation", branch_text::kDesignation, UnitOf::None,
     [](const CircuitInput& in) { return utf8ToUtf16(in.designation); }},
    {"design_flow", kDesignFlow, UnitOf::Flow, nullptr,
     [](const CircuitInput& in) { return Figure(in.circuit.designFlow); }},
    {"simulated_flow", kSimulatedFlow, UnitOf::Flow, nullptr,
     [](const CircuitInput& in) { return Figure(in.circuit.flow); }},
    {"deviation_percent", kDeviation, UnitOf::None, nullptr,
     [](const CircuitInput& in) { return in.circuit.closed ? std::nullopt : Figure(in.circuit.deviationPercent); }},
    {"valve_dp", branch_text::kDpValve, UnitOf::Pressure, nullptr,
     [](const CircuitInput& in) { return in.circuit.closed ? std::nullopt : Figure(in.circuit.valveDp); }},
    {"warnings", branch_text::kWarnings, UnitOf::None,
     [](const CircuitInput& in) {
         // A closed circuit's own warnings are not listed at all.
         if (in.circuit.closed)
             return text(in.state.languageIndex, kClosed);
         std::u16string warnings;
         // The separator goes only before the second and later warnings: NoiseRisk then
         // OutsideTolerance gives "<noise text>; <tolerance text>", and a circuit with no warnings
         // gets an empty cell.
         for (const SimulationWarning warning : in.circuit.warnings)
             warnings += (warnings.empty() ? u"" : u"; ") + simulationWarningText(in.state, warning, in.noiseLimit);
         return warnings;
     }},
}};

// branch is the name that simulationTexts looks up by the controller's branch index.
struct ControllerInput {
    const AppState& state;
    const SimulatedController& controller;
    const std::string& branch;
};

using ControllerColumn = ResultColumn<ControllerInput>;

const std::array<ControllerColumn, 4> kControllerColumns{{
    {"branch", branch_text::kBranch, UnitOf::None, [](const ControllerInput& in) { return utf8ToUtf16(in.branch); }},
    {"state", kControllerState, UnitOf::None,
     [](const ControllerInput& in) {
         // A regulating controller shows the holds-setpoint text; any other shows the
         // out-of-pressure text.
         return text(in.state.languageIndex, in.controller.regulating ? kHoldsSetpoint : kOutOfPressure);
     }},
    {"flow", branch_text::kFlowRate, UnitOf::Flow, nullptr,
     [](const ControllerInput& in) { return Figure(in.controller.flow); }},
    {"foot_dp", system_text::kDpFootDevice, UnitOf::Pressure, nullptr,
     [](const ControllerInput& in) { return Figure(in.controller.drop); }},
}};

// found is empty where no presetting found was given; set is the circuit in the simulation run
// with the settings applied.
struct FitterInput {
    const AppState& state;
    const std::string& designation;
    std::optional<float> found;
    const FitterSetting& setting;
    const SimulatedCircuit& set;
};

using FitterColumn = ResultColumn<FitterInput>;

const std::array<FitterColumn, 6> kFitterColumns{{
    {"designation", branch_text::kDesignation, UnitOf::None,
     [](const FitterInput& in) { return utf8ToUtf16(in.designation); }},
    {"design_flow", kDesignFlow, UnitOf::Flow, nullptr, [](const FitterInput& in) { return Figure(in.set.designFlow); }},
    {"presetting_found", kPresettingFound, UnitOf::None, nullptr, [](const FitterInput& in) { return in.found; }},
    {"presetting_to_set", kPresettingToSet, UnitOf::None,
     [](const FitterInput& in) {
         // Only a Set outcome shows a number. Any other outcome n maps to text id kSmallerValve +
         // n - 1, so outcome value 1 gives kSmallerValve and 2 gives the id after it; this holds
         // only while the text ids follow the outcome enum's order.
         if (in.setting.outcome == SettingOutcome::Set)
             return resultNumber(in.setting.presetting);
         return text(in.state.languageIndex, kSmallerValve + static_cast<int>(in.setting.outcome) - 1);
     }},
    {"flow_when_set", kFlowWhenSet, UnitOf::Flow, nullptr,
     [](const FitterInput& in) {
         // The flow and deviation once set are shown only when a presetting is actually set;
         // otherwise the cell gets no figure.
         return in.setting.outcome == SettingOutcome::Set ? Figure(in.set.flow) : std::nullopt;
     }},
    {"deviation_when_set_percent", kDeviationWhenSet, UnitOf::None, nullptr,
     [](const FitterInput& in) {
         return in.setting.outcome == SettingOutcome::Set ? Figure(in.set.deviationPercent) : std::nullopt;
     }},
}};

} // namespace

// Rows follow the settings map's ascending circuit index. A setting whose index lies beyond the
// simulated circuits or the designations yields no row.
BalanceTexts fitterTexts(const AppState& state, const Simulation& asSet,
                         const std::map<std::size_t, FitterSetting>& settings,
                         const std::map<std::size_t, float>& presettingsFound,
                         const std::vector<std::string>& designations)
{
    std::vector<FitterInput> inputs;
    for (const auto& [circuit, setting] : settings) {
        if (circuit >= asSet.circuits.size() || circuit >= designations.size())
            continue;
        // A circuit missing from presettingsFound gets an empty figure in the found column.
        const auto found = presettingsFound.find(circuit);
        inputs.push_back({state, designations[circuit],
                          found == presettingsFound.end() ? std::nullopt : std::optional<float>(found->second),
                          setting, asSet.circuits[circuit]});
    }
    // fillResultTable takes pointers, so every call collects all six columns again; the tables
    // themselves are never copied.
    std::vector<const FitterColumn*> columns;
    for (const FitterColumn& column : kFitterColumns)
        columns.push_back(&column);
    BalanceTexts texts;
    fillResultTable(texts, state, columns, inputs);
    return texts;
}

// Only the noise-risk text takes an argument: the limit is converted from the base unit to the
// pressure unit in force and joined with its unit label. OutsideTolerance, like any value outside
// the cases, leaves the switch and reaches the final return.
std::u16string simulationWarningText(const AppState& state, SimulationWarning warning, float noiseLimit)
{
    const int language = state.languageIndex;
    switch (warning) {
    case SimulationWarning::NoiseRisk:
        return formatText(text(language, branch_text::kNoiseRisk),
                          {resultNumber(pressureFromBase(state, noiseLimit)) + u" " +
                           utf8ToUtf16(pressureUnitLabel(state))});
    case SimulationWarning::PicvUnderDpMin: return text(language, kFlowNotHeld);
    case SimulationWarning::OutsideTolerance: break;
    }
    return text(language, kOutsideTolerance);
}

// Circuits are paired with designations by index, up to the shorter of the two lists. A controller
// whose branch index has no name gets no row.
SimulationTexts simulationTexts(const AppState& state, const Simulation& simulation,
                                const std::vector<std::string>& designations,
                                const std::vector<std::string>& branchNames)
{
    SimulationTexts texts;
    std::vector<CircuitInput> circuits;
    for (std::size_t i = 0; i < simulation.circuits.size() && i < designations.size(); ++i)
        circuits.push_back({state, simulation.circuits[i], designations[i], simulation.circuits[i].noiseLimit});
    std::vector<const CircuitColumn*> circuitColumns;
    for (const CircuitColumn& column : kCircuitColumns)
        circuitColumns.push_back(&column);
    fillResultTable(texts.circuits, state, circuitColumns, circuits);

    std::vector<ControllerInput> controllers;
    for (const SimulatedController& controller : simulation.controllers)
        if (controller.branch < branchNames.size())
            controllers.push_back({state, controller, branchNames[controller.branch]});
    std::vector<const ControllerColumn*> controllerColumns;
    for (const ControllerColumn& column : kControllerColumns)
        controllerColumns.push_back(&column);
    fillResultTable(texts.controllers, state, controllerColumns, controllers);

    // The operating point in place of the duty point.
    BalanceTexts& point = texts.circuits;
    // The pump head and the total flow are each kept twice: as formatted text for display and as
    // the raw number.
    point.pumpHeadCaption = captionWithUnit(state.languageIndex, branch_text::kPumpHead, pressureUnitLabel(state));
    point.pumpHeadValue = resultNumber(simulation.pumpHead);
    point.pumpHead = simulation.pumpHead;
    point.totalFlowCaption = captionWithUnit(state.languageIndex, branch_text::kTotalFlow, flowUnitLabel(state));
    point.totalFlowValue = resultNumber(simulation.totalFlow);
    point.totalFlow = simulation.totalFlow;
    // A simulation that did not converge still gets its head and flow figures; only the circuit
    // table gets the not-solved line, and the controller table is left as filled.
    if (!simulation.converged)
        texts.circuits.incomplete = text(state.languageIndex, kNotSolved);
    return texts;
}
