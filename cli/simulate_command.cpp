/*
 * Implements the simulate command: it reads a circuits or system file and balances it as the
 * branch and system commands do. It then simulates the flow each circuit really gets, under the
 * balanced head, a given head or a pump curve, with chosen circuits closed. runSimulateCommand
 * hands runBalanceCommand callbacks that share Arguments, Design and SimulationSetup by reference.
 * Option checking fills the settings and the pump part of the setup, reading fills the design and
 * the closed list, and simulated balances and simulates. The results come back as lazily built
 * forms (JSON, semicolon lines, aligned tables, PDF report). These hold shared pointers to the
 * simulation, its texts and the on-site data, so they outlive the function that made them.
 */
#include "cli/simulate_command.h"

#include "app/unit_conversion.h"
#include "branch/balance_branch.h"
#include "branch/branch_plausibility.h"
#include "branch/circuit_row.h"
#include "branch/circuits_file.h"
#include "cli/balance_command.h"
#include "cli/branch_setting_options.h"
#include "cli/branch_tables.h"
#include "cli/json_codes.h"
#include "commissioning/commissioning_protocol.h"
#include "data/argument_text.h"
#include "data/figure_text.h"
#include "data/ranged_number.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "simulation/fitter_settings.h"
#include "simulation/part_load.h"
#include "simulation/simulation.h"
#include "simulation/simulation_report.h"
#include "simulation/simulation_request.h"
#include "simulation/simulation_text_ids.h"
#include "simulation/simulation_texts.h"
#include "report/design_report.h"
#include "system/balance_system.h"
#include "system/fed_designation.h"
#include "system/system_file.h"
#include "system/system_plausibility.h"
#include "system/system_result_texts.h"

#include <memory>
#include <sstream>

namespace {

constexpr const char* kFooter = R"(Input:
  A circuits file (see arvelo-size branch --help) or a system file (see
  arvelo-size system --help; it has a column branch). The design is balanced as
  those commands balance it, then simulated: every pipe section by
  Darcy-Weisbach and Colebrook-White, a typed loss as a quadratic resistance
  through its design point, each balancing valve by the Kv of its presetting as
  rounded on its scale (--exact: the Kv it requires), a control valve by its
  Kvs, a pressure-independent valve holding its flow while it has its dP min, a
  differential pressure controller holding its setpoint while it has its least
  drop, else fully open.

Pump: the balanced pump head, or --pump-head KPA, or --pump with three points
  Q:H of its curve in l/s and kPa, apart by commas ("0:70,1.5:60,3:30"), or by
  semicolons where the numbers have decimal commas ("0:70;1,5:60;3:30"). The
  operating point is where the curve meets the network.

Part load: --closed closes circuits by designation (in a system its own, or
  "branch / circuit"), --closed-share closes that percentage of all circuits,
  those nearest the pump, the farthest or every second one (--closed-pattern
  nearest, farthest or alternate).

Output: a row per circuit with its design flow, the flow it gets, the
  deviation in %, its balancing valve's drop and warnings (a static valve above
  --noise-limit, a pressure-independent valve short of its dP min, more than
  10 % off the design flow, closed); each controller's state, drop and flow;
  the operating point. --csv or --out: semicolon-separated lines; --json: one
  JSON object. Exit status 1 when the design cannot be balanced completely or
  the network is not solved, with nothing written.)";

// The strings keep each option's raw text until checkedSettings parses it; "0", "10" and "nearest"
// are the defaults the help lines name. An empty pumpHead, pump, closed or closedShare means the
// option was not given.
struct Arguments : BalanceArguments {
    BranchSettingTexts branch;
    std::string plantLoss = "0";
    std::string controllerMaxDp = "10";
    std::string pumpHead;
    std::string pump;
    std::string closed;
    std::string closedShare;
    std::string closedPattern = "nearest";
    bool exact = false;
};

// Each option is bound to a field of args by pointer, so args must outlive the returned line. The
// shared setting options come first, then those of simulate alone.
CommandLine commandLine(Arguments& args)
{
    CommandLine line{"Simulates a balanced branch or system: the flow each circuit really gets with its presettings, "
                     "at part load, on a pump curve.",
                     "arvelo-size simulate",
                     kFooter,
                     {{"file", &args.files.input, "Circuits file or system file (semicolon-separated, with a header)",
                       true},
                      {"--json", &args.json, "Print one JSON object"},
                      {"--csv", &args.csv, "Print semicolon-separated lines instead of the aligned tables"},
                      {"--out", &args.files.outFile, "Write the semicolon-separated results to this file"},
                      {"--pdf", &args.files.pdfFile, "Write the design report with the simulation as a PDF file"}}};
    for (const auto& options : {commandSettingOptions(args.setting), branchSettingOptions(args.branch)})
        line.options.insert(line.options.end(), options.begin(), options.end());
    line.options.insert(
        line.options.end(),
        {{"--plant-loss", &args.plantLoss, "A system's plant loss (boiler or chiller, its valves), kPa (0)"},
         {"--controller-max-dp", &args.controllerMaxDp,
          "Least drop a system's differential pressure controller may take, kPa (10)"},
         {"--pump-head", &args.pumpHead, "Pump head, kPa (the balanced head)"},
         {"--pump", &args.pump, "Pump curve: three points Q:H in l/s and kPa"},
         {"--closed", &args.closed, "Circuits closed, by designation, apart by commas"},
         {"--closed-share", &args.closedShare, "Percentage of all circuits closed, 0 to 100"},
         {"--closed-pattern", &args.closedPattern, "Which close by --closed-share: nearest, farthest or alternate"},
         {"--exact", &args.exact, "Every valve at the Kv it requires rather than at its presetting on the scale"},
         {"--name", &args.branch.name, "Name of the branch or system"}});
    return line;
}

// --pump's three points; empty on success.
std::string pumpCurveOf(const std::string& text, std::optional<PumpCurve>& curve)
{
    // The form is checked first, so a malformed text and a curve whose head rises get different
    // messages; on the second failure curve is left empty.
    if (!isThreePoints(text))
        return "--pump '" + text + "' is not three points Q:H";
    curve = pumpCurveOfText(text);
    if (!curve)
        return "--pump '" + text + "' is no pump's curve: its head must fall as its flow grows";
    return {};
}

// The design read: a branch alone, or a system.
struct Design {
    // Only one of branch and plant is filled, chosen by system; settings holds the checked options
    // that are copied into whichever is read.
    bool system = false;
    Branch branch;
    HydronicSystem plant;
    BranchSettings settings;
};

// A system file has a column branch.
bool isSystemFile(const std::string& bytes)
{
    // Only the header line is looked at, or the whole text when it has no newline; a cell "Branch"
    // matches too, since case is ignored.
    for (const std::string& cell : trimmedCells(bytes.substr(0, bytes.find('\n'))))
        if (equalsIgnoringCase(cell, "branch"))
            return true;
    return false;
}

// The circuits in the simulation's order, their designations as the table
// shows them, and each branch's name.
struct Names {
    std::vector<std::string> circuits;
    std::vector<std::string> branches;
};

// The order is the simulation's: in a system, branch after branch in the file's order and each
// branch's circuits within it. A system circuit's name joins its branch's name with its own
// designation through fedDesignation.
Names namesOf(const Design& design)
{
    Names names;
    if (!design.system) {
        for (const BranchCircuit& circuit : design.branch.circuits)
            names.circuits.push_back(circuit.designation);
        names.branches.push_back(design.branch.settings.name);
        return names;
    }
    for (const SystemBranch& branch : design.plant.branches) {
        names.branches.push_back(branch.branch.settings.name);
        for (const BranchCircuit& circuit : branch.branch.circuits)
            names.circuits.push_back(fedDesignation(branch.branch.settings.name, circuit.designation));
    }
    return names;
}

// What a simulation on site shows besides: the fitter's settings and the
// flows they give.
struct OnSite {
    // Every map is keyed by circuit index in the simulation's order; when found is empty, no
    // fitter run is made and the other members keep their defaults.
    std::map<std::size_t, float> found;
    std::map<std::size_t, FitterSetting> settings;
    Simulation asSet;
    BalanceTexts texts;
};

// The circuits --closed names, then those --closed-share closes; empty on
// success.
std::string closedCircuits(const Arguments& args, const Design& design, std::vector<std::size_t>& closed)
{
    // circuitsNamed gets both the joined names and the circuits' own designations, so that in a
    // system --closed may name a circuit either way; for a branch both lists are the same.
    const std::vector<std::string> fed = namesOf(design).circuits;
    std::vector<std::string> own;
    if (design.system)
        for (const SystemBranch& branch : design.plant.branches)
            for (const BranchCircuit& circuit : branch.branch.circuits)
                own.push_back(circuit.designation);
    else
        own = fed;
    const NamedCircuits named = circuitsNamed(args.closed, fed, own);
    if (named.unknown)
        return "--closed: no circuit is called '" + *named.unknown + "'";
    closed = named.circuits;
    // Without --closed-share only the named circuits close, and --closed-pattern is not even
    // checked.
    if (trimmedText(args.closedShare).empty())
        return {};
    float percent = 0.0f;
    if (std::string error = rangedNumber("--closed-share", trimmedText(args.closedShare), NumberRange::NotNegative,
                                         percent);
        !error.empty())
        return error;
    // Together with the not-negative check this keeps the share between 0 and 100 inclusive.
    if (percent > 100.0f)
        return "--closed-share '" + args.closedShare + "' is above 100";
    const std::optional<ClosedPattern> pattern = closedPatternOfWord(trimmedText(args.closedPattern));
    if (!pattern)
        return "--closed-pattern '" + args.closedPattern + "' is not nearest, farthest or alternate";
    // The percentage becomes a fraction of all circuits: 25 with 8 circuits asks closedShare for
    // 0.25 of 8. The indexes it gives are appended after those named.
    for (const std::size_t i : closedShare(fed.size(), percent / 100.0, *pattern))
        closed.push_back(i);
    return {};
}

// The fitter's table under its title.
std::string fitterTitle(const AppState& state)
{
    return TextTable::utf8(state.languageIndex, simulation_text::kFitterSettings);
}

std::string alignedText(const AppState& state, const SimulationTexts& texts, const BalanceTexts& fitter)
{
    // The circuits table is always written; the controllers and fitter tables only when they have
    // rows. The text ends with the pump head and total flow lines.
    std::string out = alignedRows({texts.circuits.keys, texts.circuits.headers, texts.circuits.rows, {}, {}});
    if (!texts.controllers.rows.empty())
        out += '\n' + alignedRows({texts.controllers.keys, texts.controllers.headers, texts.controllers.rows, {}, {}});
    if (!fitter.rows.empty())
        out += '\n' + fitterTitle(state) + '\n' + alignedRows({fitter.keys, fitter.headers, fitter.rows, {}, {}});
    out += '\n' + utf16ToUtf8(texts.circuits.pumpHeadCaption + u": " + texts.circuits.pumpHeadValue) + '\n' +
           utf16ToUtf8(texts.circuits.totalFlowCaption + u": " + texts.circuits.totalFlowValue) + '\n';
    return out;
}

std::string tableText(const AppState& state, const SimulationTexts& texts, const BalanceTexts& fitter)
{
    std::string out;
    // Tables are written in the same order as the aligned form. The pointer comparison picks out
    // the fitter table, which alone gets a title line, since semicolon lines carry no headings of
    // their own.
    for (const BalanceTexts* table : {&texts.circuits, &texts.controllers, &fitter}) {
        if (table->rows.empty())
            continue;
        if (table == &fitter)
            out += semicolonLine({utf8ToUtf16(fitterTitle(state))});
        out += semicolonLine(table->headers);
        for (const auto& row : table->rows)
            out += semicolonLine(row);
    }
    out += semicolonLine({texts.circuits.pumpHeadCaption, texts.circuits.pumpHeadValue});
    out += semicolonLine({texts.circuits.totalFlowCaption, texts.circuits.totalFlowValue});
    return out;
}

// Numbers under the keys, the texts beside them; each circuit's warnings as
// a list, a closed circuit marked.
nlohmann::ordered_json tableJson(const AppState& state, const Simulation& simulation, const SimulationTexts& texts,
                                 const OnSite& site)
{
    nlohmann::ordered_json json;
    json["flow_unit"] = flowUnitLabel(state);
    json["pressure_unit"] = pressureUnitLabel(state);
    json["pump_head"] = jsonFigure(simulation.pumpHead);
    json["total_flow"] = jsonFigure(simulation.totalFlow);
    json["iterations"] = simulation.iterations;
    json["circuits"] = nlohmann::ordered_json::array();
    // Row i of the texts is taken as circuit i of the simulation, so both must come in the same
    // order and count.
    for (std::size_t i = 0; i < texts.circuits.rows.size(); ++i) {
        const SimulatedCircuit& circuit = simulation.circuits[i];
        nlohmann::ordered_json row = jsonRow(texts.circuits, i);
        row["closed"] = circuit.closed;
        row["warning_codes"] = warningCodes(circuit.warnings);
        row["warning_list"] = nlohmann::ordered_json::array();
        for (const SimulationWarning warning : circuit.warnings)
            row["warning_list"].push_back(utf16ToUtf8(simulationWarningText(state, warning, circuit.noiseLimit)));
        json["circuits"].push_back(std::move(row));
    }
    json["controllers"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < texts.controllers.rows.size(); ++i) {
        nlohmann::ordered_json row = jsonRow(texts.controllers, i);
        row["regulating"] = simulation.controllers[i].regulating;
        json["controllers"].push_back(std::move(row));
    }
    json["fitter"] = nlohmann::ordered_json::array();
    // settings holds only some circuits, so the fitter rows are counted apart from the circuit
    // index and taken in ascending circuit order, as the map iterates.
    std::size_t row = 0;
    for (const auto& [circuit, setting] : site.settings) {
        nlohmann::ordered_json entry = jsonRow(site.texts, row++);
        // The outcome is written as its enumerator's integer value.
        entry["outcome"] = static_cast<int>(setting.outcome);
        json["fitter"].push_back(std::move(entry));
    }
    return json;
}

// The presettings found on site, by circuit in the simulation's order.
std::map<std::size_t, float> presettingsFound(const Design& design)
{
    std::map<std::size_t, float> found;
    std::size_t i = 0;
    // The index counts every circuit, with or without a found presetting, so the keys match the
    // simulation's order. For example, with a branch of two circuits where the second has 3.5,
    // then a branch of one circuit with 2.0, the result is {1: 3.5, 2: 2.0}.
    const auto take = [&](const Branch& branch) {
        for (const BranchCircuit& circuit : branch.circuits) {
            if (circuit.presettingFound)
                found[i] = *circuit.presettingFound;
            ++i;
        }
    };
    if (design.system)
        for (const SystemBranch& branch : design.plant.branches)
            take(branch.branch);
    else
        take(design.branch);
    return found;
}

// The design balanced; the simulation of it and the valves it chose, or why
// there is none.
struct Balanced {
    // When incomplete holds text, the other members are empty; simulate runs the balanced network
    // for a given setup and report builds the design report on demand.
    std::string incomplete;
    DesignSimulation simulate;
    std::vector<InstalledValve> valves;
    std::function<DesignReport()> report{};
};

Balanced balancedDesign(const AppState& state, ProductDb& db, const Design& design)
{
    if (design.system) {
        // The result is held by a shared pointer so that the returned lambdas keep it alive. state
        // and design are captured by reference and must outlive the Balanced. The report's date is
        // taken when the report is built, not when the design is balanced.
        auto result = std::make_shared<const SystemResult>(balanceSystem(state, db, design.plant));
        if (!result->complete)
            return {utf16ToUtf8(systemResultTexts(state, design.plant, *result).incomplete), {}, {}};
        return {{},
                [&state, &design, result](const SimulationSetup& setup) {
                    return simulateSystem(state, design.plant, *result, setup);
                },
                installedValves(design.plant, *result),
                [&state, &design, result] { return systemDesignReport(state, design.plant, *result, todayIsoDate()); }};
    }
    auto result = std::make_shared<const BranchResult>(balanceBranch(state, db, design.branch));
    if (!result->complete)
        return {utf16ToUtf8(branchResultTexts(state, design.branch, *result).incomplete), {}, {}};
    return {{},
            [&state, &design, result](const SimulationSetup& setup) {
                return simulateBranch(state, design.branch, *result, setup);
            },
            installedValves(design.branch, *result),
            [&state, &design, result] { return branchDesignReport(state, design.branch, *result, todayIsoDate()); }};
}


// The design balanced, then simulated with the presettings found where the
// file gives them, and the fitter's settings then; refused where the
// balance is incomplete, a presetting lies off its scale or the network is
// not solved.
BalancedOutputs simulated(const AppState& state, ProductDb& db, const Design& design, SimulationSetup setup)
{
    // The order of steps matters: balance, set the found presettings into the setup, simulate,
    // refuse when not converged, then the fitter's run.
    const Names names = namesOf(design);
    const Balanced balanced = balancedDesign(state, db, design);
    if (!balanced.incomplete.empty())
        return {balanced.incomplete, {}, {}, {}, {}, {}, {}};
    auto site = std::make_shared<OnSite>();
    site->found = presettingsFound(design);
    // Valve facts are looked up only when the file gives presettings found on site.
    const ValveFactsByCode facts = site->found.empty() ? ValveFactsByCode{} : installedFacts(db, balanced.valves);
    // An index comes back for a found presetting that lies off its valve's scale; it names the
    // circuit and the valve in the message.
    if (const std::optional<std::size_t> off = setFoundValues(facts, balanced.valves, site->found, setup))
        return {names.circuits[*off] + ": the presetting found " + formatFigure(site->found[*off]) +
                    " lies off the scale of its valve " + balanced.valves[*off].technicalCode,
                {}, {}, {}, {}, {}, {}};
    auto simulation = std::make_shared<const Simulation>(balanced.simulate(setup));
    const auto texts = std::make_shared<const SimulationTexts>(
        simulationTexts(state, *simulation, names.circuits, names.branches));
    if (!simulation->converged)
        return {utf16ToUtf8(texts->circuits.incomplete), {}, {}, {}, {}, {}, {}};
    if (!site->found.empty()) {
        site->settings = fitterSettings(state, facts, balanced.valves, balanced.simulate, setup);
        // The as-set run copies the setup but opens every circuit again, and puts in the fitter's
        // value only for circuits whose outcome is Set; the others keep the values the setup
        // already had.
        SimulationSetup set = setup;
        set.closed.clear();
        for (const auto& [circuit, setting] : site->settings)
            if (setting.outcome == SettingOutcome::Set)
                set.valveValues[circuit] = setting.value;
        site->asSet = balanced.simulate(set);
        site->texts = fitterTexts(state, site->asSet, site->settings, site->found, names.circuits);
    }
    return {{},
            {},
            [&state, simulation, texts, site] { return tableJson(state, *simulation, *texts, *site); },
            [&state, texts, site] { return tableText(state, *texts, site->texts); },
            [&state, texts, site] { return alignedText(state, *texts, site->texts); },
            [] { return std::string(); },
            [&state, report = balanced.report, texts, site] {
                // The report is built from the balanced design first, and the simulation tables
                // are appended to it.
                DesignReport printed = report();
                appendSimulation(printed, state, *texts, site->texts);
                return printed;
            }};
}

} // namespace

int runSimulateCommand(int argc, char** argv, const ReportRenderer& renderPdf)
{
    Arguments args;
    Design design;
    SimulationSetup setup;
    // These checks write into design.settings, design.plant.settings and setup, which the reading
    // callback and simulated then use.
    const auto checkedSettings = [&]() -> std::string {
        if (std::string error = checkedBranchSettings(args.branch, design.settings); !error.empty())
            return error;
        HydraulicLimits& limits = design.settings.limits;
        design.plant.settings.name = design.settings.name;
        // The limits are copied before --controller-max-dp is written into the plant's own limits;
        // in the other order the copy would overwrite that value.
        design.plant.settings.limits = limits;
        if (std::string error = rangedNumber("--plant-loss", trimmedText(args.plantLoss), NumberRange::NotNegative,
                                             design.plant.settings.plantLoss);
            !error.empty())
            return error;
        if (std::string error = rangedNumber("--controller-max-dp", trimmedText(args.controllerMaxDp),
                                             NumberRange::Positive, design.plant.settings.limits.controllerMaxDp);
            !error.empty())
            return error;
        // A fixed head and a pump curve exclude each other, so giving both is refused.
        if (!args.pumpHead.empty() && !args.pump.empty())
            return "--pump-head and --pump cannot both be given";
        if (!args.pumpHead.empty()) {
            float head = 0.0f;
            if (std::string error = rangedNumber("--pump-head", trimmedText(args.pumpHead), NumberRange::Positive, head);
                !error.empty())
                return error;
            setup.pumpHead = head;
        }
        if (!args.pump.empty())
            if (std::string error = pumpCurveOf(args.pump, setup.pump); !error.empty())
                return error;
        // --exact sets every valve to the Kv it requires; without it, to its presetting as rounded
        // on its scale.
        setup.valves = args.exact ? ValveSetting::Exact : ValveSetting::OnScale;
        return {};
    };
    const BalanceCommand command{
        "simulate", "circuits or system file", commandLine(args), args, checkedSettings,
        [&](std::istream& in, const AppState& state) {
            // The whole input is buffered once, so that its header can be examined and the same
            // bytes then read again from a fresh stream.
            std::ostringstream bytes;
            bytes << in.rdbuf();
            std::istringstream again(bytes.str());
            design.system = isSystemFile(bytes.str());
            // The checked settings go into the branch before reading, also for a system file.
            design.branch.settings = design.settings;
            std::string error = design.system ? readSystem(again, state, design.settings, design.plant)
                                              : readBranchCircuits(again, state, design.branch);
            // Closed circuits are resolved only after a successful read, since their names come
            // from the design just read.
            if (error.empty())
                error = closedCircuits(args, design, setup.closed);
            return error;
        },
        [&] { return design.system ? implausibleSystemInput(design.plant) : implausibleCircuits(design.branch); },
        [&](const AppState& state, ProductDb& db) { return simulated(state, db, design, setup); },
        renderPdf};
    return runBalanceCommand(command, argc, argv);
}
