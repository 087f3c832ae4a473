/*
 * Runs a simulation of a designed network in a modal window and shows the circuits, the
 * controllers and, for valves as found, the settings that would bring them back. simulatedDesign
 * gathers the simulation function, the names, the installed valves, their catalogue facts and the
 * presettings found from stored readings, and the window keeps the result as design_.
 * setupFromFields turns the fields into a SimulationSetup or tells the first bad input; simulate
 * runs it, keeps the run in simulation_ and any fitter texts in fitter_, and show fills the lists.
 * The report button is enabled only after a converged run, and printReport adds that run to the
 * design report.
 */
#include "windows/simulation/simulation_dlg.h"

#include "app/unit_conversion.h"
#include "app/user_messages.h"
#include "branch/branch_text_ids.h"
#include "data/argument_text.h"
#include "data/number_text.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "resources/layouts/dialog_templates.h"
#include "db/measurement_store.h"
#include "db/product_db.h"
#include "simulation/part_load.h"
#include "simulation/readings_presettings.h"
#include "report/report_text_ids.h"
#include "simulation/simulation_report.h"
#include "simulation/simulation_request.h"
#include "simulation/simulation_text_ids.h"
#include "simulation/simulation_texts.h"
#include "valve_list/valve_list_fault_texts.h"
#include "windows/common/keyed_columns.h"
#include "windows/common/numeric_field.h"
#include "windows/simulation/simulation_dlg_ids.h"

#include <array>

using namespace SimulationDlgId;
using namespace simulation_text;

namespace {

// The order must match the pattern list, whose texts are consecutive ids from kNearestPump; the
// list index picks the pattern.
constexpr std::array<ClosedPattern, 3> kPatterns{ClosedPattern::Nearest, ClosedPattern::Farthest,
                                                 ClosedPattern::EverySecond};
// The valves' settings in the list's order; the last is the site's.
constexpr std::array<ValveSetting, 2> kSettings{ValveSetting::OnScale, ValveSetting::Exact};
// The third entry of the valves list is past kSettings, so setup.valves falls back to OnScale and
// setFoundValues then sets the found values.
constexpr int kAsFound = 2;

// Column widths by column key for all three lists; show also passes 150 to keyedColumns alongside
// them.
const std::map<std::string, int> kWidths{
    {"designation", 180},       {"design_flow", 170},        {"simulated_flow", 170}, {"deviation_percent", 110},
    {"valve_dp", 120},          {"warnings", 420},           {"branch", 140},         {"state", 260},
    {"flow", 140},              {"foot_dp", 200},            {"presetting_found", 200},
    {"presetting_to_set", 260}, {"flow_when_set", 210},      {"deviation_when_set_percent", 230},
};

std::vector<ListRow> rowsOf(const BalanceTexts& texts)
{
    std::vector<ListRow> rows;
    for (const auto& cells : texts.rows)
        rows.push_back({-1, cells});
    return rows;
}

} // namespace

SimulatedDesign simulatedDesign(const AppState& state, ProductDb& db, DesignSimulation simulate,
                                std::vector<std::string> designations, std::vector<std::string> ownDesignations,
                                std::vector<std::string> branchNames, std::vector<InstalledValve> valves)
{
    SimulatedDesign design{std::move(simulate), std::move(designations), std::move(ownDesignations),
                           std::move(branchNames), std::move(valves)};
    // The facts are looked up once here and reused by every run of the window.
    design.facts = installedFacts(db, design.valves);
    // Without the readings' table none is found; while another program
    // locks it, the window says so when asked for them.
    const MeasurementStore::Loaded readings = MeasurementStore(db.handle()).load();
    // The failure is only kept here; setupFromFields tells it when valves as found are chosen.
    design.readingsFailure = readings.error;
    // Found presettings are matched to the design's valves by designation, using the valve list in
    // state.
    design.found = presettingsFromReadings(state.projects, readings.rows, design.designations);
    return design;
}

SimulationDlg::SimulationDlg(const AppState& state, UserMessages& messages, std::u16string caption,
                             SimulatedDesign design)
    : WindowLogic(simulationDialogTemplate(), std::move(caption)), state_(state), messages_(messages),
      design_(std::move(design))
{
}

std::u16string SimulationDlg::text(int id) const
{
    return std::u16string(TextTable::text(state_.languageIndex, id));
}

void SimulationDlg::onOpen()
{
    ControlModel& c = controls();
    // The head is entered in the pressure unit in force, which is why setupFromFields converts it
    // with pressureToBase.
    c[kPumpHeadCaption].text =
        captionWithUnit(state_.languageIndex, branch_text::kPumpHead, pressureUnitLabel(state_));
    c[kPumpCurveCaption].text = text(kPumpCurve);
    c[kClosedCaption].text = text(kCircuitsClosed);
    c[kShareCaption].text = text(kShareClosed);
    c[kValvesCaption].text = text(kValves);
    c[kSimulateButton].text = text(kSimulate);
    c[kCloseButton].text = text(6);
    c[kPrintReportButton].text = text(report_text::kPrintReport);
    // Disabled until a converged run exists to report.
    c[kPrintReportButton].enabled = false;
    c[kPatternList].entries.clear();
    for (std::size_t i = 0; i < kPatterns.size(); ++i)
        c[kPatternList].entries.push_back(text(kNearestPump + static_cast<int>(i)));
    c[kPatternList].currentIndex = 0;
    c[kValvesList].entries.clear();
    // Runs for 0 to kAsFound inclusive, so the list gets three texts, from kAtPresettings onwards.
    for (int i = 0; i <= kAsFound; ++i)
        c[kValvesList].entries.push_back(text(kAtPresettings + i));
    c[kValvesList].currentIndex = 0;
    limitToNumericText(c[kPumpHeadField]);
    limitToNumericText(c[kShareField]);
}

void SimulationDlg::onTextChanged(int controlId)
{
    if (controlId == kPumpHeadField || controlId == kShareField)
        numericFieldChanged(controls(), controlId, typed_[controlId]);
}

void SimulationDlg::onClick(int controlId)
{
    if (controlId == kSimulateButton)
        simulate();
    else if (controlId == kPrintReportButton)
        printReport();
    else if (controlId == kCloseButton)
        end(kResultOk);
}

std::optional<SimulationSetup> SimulationDlg::setupFromFields()
{
    ControlModel& c = controls();
    SimulationSetup setup;
    const std::string head = trimmedText(utf16ToUtf8(c[kPumpHeadField].text));
    if (!head.empty()) {
        // An empty field leaves the default head; the negated comparison refuses zero, negative
        // values and a NaN parse alike.
        if (!isNumberText(head) || !(parseCommaDecimal(head) > 0.0f)) {
            messages_.showMessage(text(kBadPumpHead));
            return std::nullopt;
        }
        setup.pumpHead = pressureToBase(state_, parseCommaDecimal(head));
    }
    const std::string curve = trimmedText(utf16ToUtf8(c[kPumpCurveField].text));
    // An empty curve leaves setup.pump unset; a text that pumpCurveOfText cannot read is refused.
    if (!curve.empty()) {
        setup.pump = pumpCurveOfText(curve);
        if (!setup.pump) {
            messages_.showMessage(text(kBadPumpCurve));
            return std::nullopt;
        }
    }
    const NamedCircuits named =
        circuitsNamed(utf16ToUtf8(c[kClosedField].text), design_.designations, design_.ownDesignations);
    // The first name that matches no designation is told, and the run is not started.
    if (named.unknown) {
        messages_.showMessage(formatText(text(kNoSuchCircuit), {utf8ToUtf16(*named.unknown)}));
        return std::nullopt;
    }
    setup.closed = named.circuits;
    const std::string share = trimmedText(utf16ToUtf8(c[kShareField].text));
    if (!share.empty()) {
        // A non-number becomes -1 and fails the range check; "50" with 20 designations asks
        // closedShare for half of them, in the chosen pattern, added to the circuits named above.
        const float percent = isNumberText(share) ? parseCommaDecimal(share) : -1.0f;
        if (!(percent >= 0.0f && percent <= 100.0f)) {
            messages_.showMessage(text(kBadShare));
            return std::nullopt;
        }
        // A negative index, meaning no selection, is clamped to 0 and one too large to the last
        // pattern.
        const std::size_t pattern = static_cast<std::size_t>(std::max(0, c[kPatternList].currentIndex));
        for (const std::size_t i : closedShare(design_.designations.size(), percent / 100.0,
                                               kPatterns[std::min(pattern, kPatterns.size() - 1)]))
            setup.closed.push_back(i);
    }
    const int valves = c[kValvesList].currentIndex;
    setup.valves = valves >= 0 && valves < static_cast<int>(kSettings.size()) ? kSettings[static_cast<std::size_t>(valves)]
                                                                             : ValveSetting::OnScale;
    if (valves == kAsFound) {
        // Without readings, as found cannot be set, so the saved reason is told instead of
        // running.
        if (design_.readingsFailure) {
            messages_.showMessage(databaseFailureText(state_.languageIndex, ValveListFaultText::kReadingsUnread,
                                                      *design_.readingsFailure));
            return std::nullopt;
        }
        if (design_.found.empty()) {
            messages_.showMessage(text(kNothingFound));
            return std::nullopt;
        }
        // A returned index names the first valve whose found value is off its scale, via
        // design_.designations.
        if (const std::optional<std::size_t> off = setFoundValues(design_.facts, design_.valves, design_.found, setup)) {
            messages_.showMessage(formatText(text(kFoundOffScale), {utf8ToUtf16(design_.designations.at(*off))}));
            return std::nullopt;
        }
    }
    return setup;
}

void SimulationDlg::simulate()
{
    const std::optional<SimulationSetup> setup = setupFromFields();
    if (!setup)
        return;
    // fitter_ is emptied at every run, so texts of an earlier run are neither shown nor printed.
    simulation_ = design_.simulate(*setup);
    fitter_ = BalanceTexts{};
    // The fitter runs only for valves as found and only when the first run converged.
    if (controls()[kValvesList].currentIndex != kAsFound || !simulation_->converged) {
        show(*simulation_, nullptr);
        return;
    }
    const std::map<std::size_t, FitterSetting> settings =
        fitterSettings(state_, design_.facts, design_.valves, design_.simulate, *setup);
    SimulationSetup set = *setup;
    // The settings are tried with all circuits open, and only circuits whose outcome is Set get a
    // value.
    set.closed.clear();
    for (const auto& [circuit, setting] : settings)
        if (setting.outcome == SettingOutcome::Set)
            set.valveValues[circuit] = setting.value;
    // The fitter texts come from a second run with those settings applied, next to the settings
    // and the found values.
    fitter_ = fitterTexts(state_, design_.simulate(set), settings, design_.found, design_.designations);
    show(*simulation_, &fitter_);
}

void SimulationDlg::printReport()
{
    // Printing needs a converged run and both functions the design may lack.
    if (!simulation_ || !simulation_->converged || !design_.designReport || !design_.printReport)
        return;
    DesignReport report = design_.designReport();
    // fitter_ goes into the report as well; outside as found it is the empty BalanceTexts that
    // simulate left.
    appendSimulation(report, state_, simulationTexts(state_, *simulation_, design_.designations, design_.branchNames),
                     fitter_);
    design_.printReport(report);
}

void SimulationDlg::show(const Simulation& simulation, const BalanceTexts* fitter)
{
    ControlModel& c = controls();
    const SimulationTexts texts = simulationTexts(state_, simulation, design_.designations, design_.branchNames);
    // Columns are set even for a run that did not converge, so the headers follow the latest run.
    c[kCircuitList].columns = keyedColumns(texts.circuits.keys, texts.circuits.headers, kWidths, 150);
    c[kControllerList].columns = keyedColumns(texts.controllers.keys, texts.controllers.headers, kWidths, 150);
    c[kCircuitList].rows.clear();
    c[kControllerList].rows.clear();
    c[kFitterList].rows.clear();
    c[kFitterCaption].text.clear();
    c[kPrintReportButton].enabled = simulation.converged;
    // A run that did not converge leaves all lists empty and shows the incomplete text where the
    // operating point would be.
    if (!simulation.converged) {
        c[kOperatingPointLabel].text = texts.circuits.incomplete;
        return;
    }
    c[kCircuitList].rows = rowsOf(texts.circuits);
    c[kControllerList].rows = rowsOf(texts.controllers);
    // Two caption and value pairs, separated by four spaces.
    c[kOperatingPointLabel].text = texts.circuits.pumpHeadCaption + u": " + texts.circuits.pumpHeadValue + u"    " +
                                   texts.circuits.totalFlowCaption + u": " + texts.circuits.totalFlowValue;
    if (!fitter)
        return;
    c[kFitterCaption].text = text(kFitterSettings);
    c[kFitterList].columns = keyedColumns(fitter->keys, fitter->headers, kWidths, 150);
    c[kFitterList].rows = rowsOf(*fitter);
}
