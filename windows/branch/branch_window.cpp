/*
 * Runs the branch window: it fills its controls in the user's language and units, and routes
 * clicks, keys, list picks and edited fields to the window's actions. onOpen fills texts,
 * settings, circuits, the saved list and results in that order after making sure the branch tables
 * exist. Edits to settings or to the pipe series go through changed(), which drops the last
 * result, redraws the results and persists the branch. The constructor builds the store on the
 * database handle and the saved-branch list on that store.
 */
#include "windows/branch/branch_window.h"

#include "app/unit_conversion.h"
#include "branch/branch_design_text_ids.h"
#include "branch/branch_result_texts.h"
#include "branch/branch_text_ids.h"
#include "report/report_text_ids.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "db/product_db.h"
#include "resources/layouts/dialog_templates.h"
#include "simulation/simulation_text_ids.h"
#include "system/system_text_ids.h"
#include "windows/branch/branch_window_ids.h"
#include "windows/branch/circuit_cells.h"
#include "windows/system/pipe_series_list.h"

#include <array>
#include <iostream>

using namespace BranchWindowId;
using namespace branch_text;

namespace {

// One circuit-table column: its caption text id, whether the caption gets the pressure unit, and
// its width.
struct CircuitColumn {
    int textId;
    bool pressureUnit; // else without a unit, or with its own in the text
    int width;
};
// The entries must stay in circuit_column order, because showTexts walks them by index and
// compares that index with circuit_column::kDesignation and kKind.
const std::array<CircuitColumn, circuit_column::kCount> kCircuitColumns{{
    {kDesignation, false, 150},
    {kFlowRate, false, 110},
    {kCircuitLoss, true, 120},
    {kRiserLoss, true, 120},
    {kValveType, false, 160},
    {branch_design_text::kPipeLength, false, 140},
    {branch_design_text::kInnerDiameter, false, 170},
    {branch_design_text::kRoughness, false, 150},
    {branch_design_text::kZeta, false, 140},
    {branch_design_text::kControlValveKvs, false, 200},
}};

// The branch settings' fields: its hydraulic limits.
const std::vector<SettingField<BranchSettings>> kSettingFields{
    {kMinimumDpCaption, kMinimumDpField, kMinimumStaticDp, nullptr, nullptr, &HydraulicLimits::minimumStaticDp},
    {kNoiseLimitCaption, kNoiseLimitField, kNoiseLimit, nullptr, nullptr, &HydraulicLimits::noiseLimit},
    {kFluidTemperatureCaption, kFluidTemperatureField, branch_design_text::kFluidTemperature, "\u00B0C", nullptr,
     &HydraulicLimits::fluidTemperature},
    {kVelocityLimitCaption, kVelocityLimitField, branch_design_text::kVelocityLimit, "m/s", nullptr,
     &HydraulicLimits::velocityLimit},
    {kAuthorityLimitCaption, kAuthorityLimitField, branch_design_text::kAuthorityLimit, "", nullptr,
     &HydraulicLimits::authorityLimit},
    {kControlValveMaxDpCaption, kControlValveMaxDpField, branch_design_text::kControlValveMaxDp, nullptr, nullptr,
     &HydraulicLimits::controlValveMaxDp},
    {kGradientLimitCaption, kGradientLimitField, branch_design_text::kGradientLimit, "", nullptr,
     &HydraulicLimits::gradientLimit},
};

} // namespace

// saved_ is built from store_, so store_ has to be declared before saved_ in the class for it to
// be constructed first. The store writes its diagnostics to std::cerr.
BranchWindow::BranchWindow(AppState& state, ProductDb& db, BranchWindowServices services, std::u16string caption)
    : WindowLogic(branchWindowTemplate(), std::move(caption)), state_(state), db_(db), services_(std::move(services)),
      store_(db.handle(), std::cerr),
      saved_(store_, services_.messages, state,
             {kBranch, kBranchNameTaken, kBranchNotSaved, kEnterBranchName})
{
}

// Looks the text up in the current language on every call, so captions follow state_.languageIndex
// whenever showTexts runs again.
std::u16string BranchWindow::text(int id) const
{
    return std::u16string(TextTable::text(state_.languageIndex, id));
}

void BranchWindow::onOpen()
{
    store_.ensureTables(); // a catalogue older than the branches lacks their tables
    showTexts();
    showSettings();
    showCircuits();
    saved_.show(controls()[kSavedList]);
    showResults();
}

void BranchWindow::showTexts()
{
    ControlModel& c = controls();
    // The pressure unit is read once and reused for every pressure column.
    const std::string pressure = pressureUnitLabel(state_);
    c[kNameCaption].text = text(kBranchName);
    settingTexts_.showCaptions(c, state_, kSettingFields);
    c[kPipeSeriesCaption].text = text(branch_design_text::kPipeSeries);
    c[kDeleteRowButton].text = text(kDeleteRow);
    c[kMoveUpButton].text = text(kMoveUp);
    c[kMoveDownButton].text = text(kMoveDown);
    c[kFlowCalculationButton].text = text(kFlowCalculation);
    c[kCalculateButton].text = text(kCalculate);
    c[kAddButton].text = text(kAddToValveList);
    c[kPrintReportButton].text = text(report_text::kPrintReport);
    c[kSimulateButton].text = text(simulation_text::kSimulate);
    c[kExportChartButton].text = text(kExportChart);
    c[kOpenFileButton].text = text(branch_design_text::kOpenCircuitsFile);
    c[kSaveFileButton].text = text(branch_design_text::kSaveCircuitsFile);
    c[kBalanceSystemButton].text = text(system_text::kBalanceSystem);
    c[kSavedCaption].text = text(kSavedBranches);
    c[kOpenButton].text = text(kOpen);
    c[kRenameButton].text = text(kRename);
    c[kDeleteButton].text = text(kDelete);
    c[kNameField].maxLength = static_cast<int>(kProjectNameLength);

    std::vector<ListColumn> columns;
    for (std::size_t i = 0; i < kCircuitColumns.size(); ++i) {
        const CircuitColumn& column = kCircuitColumns[i];
        // Columns not marked for pressure are given the flow unit, so every caption passes through
        // captionWithUnit with some unit.
        const std::string unit = column.pressureUnit ? pressure : flowUnitLabel(state_);
        // Numbers stand to the right, names and kinds to the left.
        const bool number = i != circuit_column::kDesignation && i != circuit_column::kKind;
        columns.push_back({captionWithUnit(state_.languageIndex, column.textId, unit), column.width, number});
    }
    c[kCircuitTable].columns = columns;
    // Gives one choice list to each column up to the kind column. All of them stay empty except
    // the kind column's, which lists the valve kind names in kCircuitKinds order.
    c[kCircuitTable].columnChoices.assign(circuit_column::kKind + 1, {});
    for (const BranchValveKind kind : kCircuitKinds)
        c[kCircuitTable].columnChoices[circuit_column::kKind].push_back(valveKindName(state_.languageIndex, kind));
}

void BranchWindow::showSettings()
{
    ControlModel& c = controls();
    c[kNameField].text = utf8ToUtf16(branch_.settings.name);
    settingTexts_.show(c, state_, kSettingFields, branch_.settings);
    showPipeSeries(c[kPipeSeriesList], state_.languageIndex, branch_.settings.limits.pipeSeries);
}

void BranchWindow::onClick(int controlId)
{
    // Ids not listed here, such as fields and lists, are ignored on click.
    switch (controlId) {
    case kCalculateButton: calculate(); break;
    case kAddButton: addToValveList(); break;
    case kExportChartButton: exportChart(); break;
    case kPrintReportButton: printReport(); break;
    case kSimulateButton: simulate(); break;
    case kDeleteRowButton: deleteRow(); break;
    case kMoveUpButton: moveRow(-1); break;
    case kMoveDownButton: moveRow(1); break;
    case kOpenButton: openPicked(); break;
    case kRenameButton: renameBranch(); break;
    case kDeleteButton: deletePicked(); break;
    case kFlowCalculationButton: flowFromHeatLoad(); break;
    case kOpenFileButton: openCircuitsFile(); break;
    case kSaveFileButton: saveCircuitsFile(); break;
    case kBalanceSystemButton: openSystemWindow(); break;
    default: break;
    }
}

bool BranchWindow::onKeyDown(Key key, int focusedControlId)
{
    // Escape closes the window with kResultOk; nothing here saves or recalculates first.
    if (key == Key::Escape) {
        end(kResultOk);
        return true;
    }
    if (focusedControlId == kCircuitTable)
        return false; // the table moves on to the next cell
    // Any other key with focus outside the table recalculates and is reported as handled.
    calculate();
    return true;
}

void BranchWindow::onSelectionChanged(int controlId)
{
    // Only the pipe series list changes the branch here; other lists are left to their own
    // handlers.
    if (controlId != kPipeSeriesList)
        return;
    branch_.settings.limits.pipeSeries = pickedPipeSeries(controls()[kPipeSeriesList]);
    changed();
}

void BranchWindow::onTextChanged(int controlId)
{
    // Only a change that apply reports for a setting field counts as an edit and triggers
    // changed().
    if (settingTexts_.apply(controls(), state_, kSettingFields, branch_.settings, controlId))
        changed();
    // the name takes effect with Rename
}

// Any edit invalidates the last balance: result_ is cleared and showResults redraws without it,
// before the branch is persisted.
void BranchWindow::changed()
{
    result_.reset();
    showResults();
    persist();
}
