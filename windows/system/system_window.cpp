/*
 * Holds the system window's setup and event handling. The constructor ties the saved-branch and
 * saved-system stores to the catalogue's database handle. onOpen ensures their tables exist and
 * fills every control, and the click, key, text and selection handlers route to actions defined in
 * the window's other source files. Settings typed into fields go into system_.settings through
 * kSettingFields, and every edit passes through changed(), which drops the result, redraws and
 * persists. The branch table's columns come from kBranchColumns, whose order matches the
 * system_column indices.
 */
#include "windows/system/system_window.h"

#include "app/unit_conversion.h"
#include "branch/branch_design_text_ids.h"
#include "branch/branch_result_texts.h"
#include "branch/branch_text_ids.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "db/product_db.h"
#include "resources/layouts/dialog_templates.h"
#include "system/system_result_texts.h"
#include "report/report_text_ids.h"
#include "simulation/simulation_text_ids.h"
#include "system/system_text_ids.h"
#include "windows/system/system_branch_cells.h"
#include "windows/system/pipe_series_list.h"
#include "windows/system/system_window_ids.h"
#include "windows/system/system_window_text_ids.h"

#include <algorithm>
#include <array>
#include <iostream>

using namespace SystemWindowId;

namespace {

// One branch-table column: its caption text, whether the caption carries the pressure unit, and
// its width.
struct BranchColumn {
    int textId;
    bool pressureUnit; // else without a unit, or with its own in the text
    int width;
};
// Entry i describes column i. showTexts aligns columns by comparing i with kBranch and kFoot, and
// the cell code reads cells by the same indices.
const std::array<BranchColumn, system_column::kCount> kBranchColumns{{
    {branch_text::kBranch, false, 170},
    {system_text::kFootDevice, false, 170},
    {branch_text::kSectionLoss, true, 210},
    {branch_design_text::kPipeLength, false, 140},
    {branch_design_text::kInnerDiameter, false, 170},
    {branch_design_text::kRoughness, false, 150},
    {branch_design_text::kZeta, false, 140},
}};

// The system settings' fields: the plant's loss and hydraulic limits.
const std::vector<SettingField<SystemSettings>> kSettingFields{
    {kPlantLossCaption, kPlantLossField, system_text::kPlantLoss, nullptr, &SystemSettings::plantLoss, nullptr},
    {kNoiseLimitCaption, kNoiseLimitField, branch_text::kNoiseLimit, nullptr, nullptr, &HydraulicLimits::noiseLimit},
    {kMinimumDpCaption, kMinimumDpField, branch_text::kMinimumStaticDp, nullptr, nullptr,
     &HydraulicLimits::minimumStaticDp},
    {kFluidTemperatureCaption, kFluidTemperatureField, branch_design_text::kFluidTemperature, "\u00B0C", nullptr,
     &HydraulicLimits::fluidTemperature},
    {kVelocityLimitCaption, kVelocityLimitField, branch_design_text::kVelocityLimit, "m/s", nullptr,
     &HydraulicLimits::velocityLimit},
    {kControllerMaxDpCaption, kControllerMaxDpField, branch_design_text::kControllerMaxDp, nullptr, nullptr,
     &HydraulicLimits::controllerMaxDp},
    {kGradientLimitCaption, kGradientLimitField, branch_design_text::kGradientLimit, "", nullptr,
     &HydraulicLimits::gradientLimit},
};

} // namespace

// saved_ is given store_, so the saved-systems list works on the same store as the window's own
// saves and opens.
SystemWindow::SystemWindow(AppState& state, ProductDb& db, SystemWindowServices services, std::u16string caption)
    : WindowLogic(systemWindowTemplate(), std::move(caption)), state_(state), db_(db), services_(std::move(services)),
      branches_(db.handle(), std::cerr), store_(db.handle(), std::cerr),
      saved_(store_, services_.messages, state,
             {system_window_text::kSystem, system_window_text::kSystemNameTaken, system_window_text::kSystemNotSaved,
              system_window_text::kEnterSystemName})
{
}

std::u16string SystemWindow::text(int id) const
{
    // The table's text for the language in force is copied into a u16string for the controls.
    return std::u16string(TextTable::text(state_.languageIndex, id));
}

void SystemWindow::onOpen()
{
    // A catalogue older than the saved systems lacks their tables.
    branches_.ensureTables();
    store_.ensureTables();
    // showTexts must run before showBranches, which writes into the branch column's choices that
    // showTexts sizes; at() would throw otherwise.
    showTexts();
    showSettings();
    showBranches();
    saved_.show(controls()[kSavedList]);
    showResults();
}

void SystemWindow::showTexts()
{
    using namespace branch_text;
    ControlModel& c = controls();
    const std::string pressure = pressureUnitLabel(state_);
    c[kNameCaption].text = text(system_window_text::kSystemName);
    settingTexts_.showCaptions(c, state_, kSettingFields);
    c[kPipeSeriesCaption].text = text(branch_design_text::kPipeSeries);
    c[kDeleteRowButton].text = text(kDeleteRow);
    c[kMoveUpButton].text = text(kMoveUp);
    c[kMoveDownButton].text = text(kMoveDown);
    c[kOpenBranchButton].text = text(system_window_text::kOpenBranch);
    c[kCalculateButton].text = text(kCalculate);
    c[kAddToValveListButton].text = text(kAddToValveList);
    c[kPrintReportButton].text = text(report_text::kPrintReport);
    c[kSimulateButton].text = text(simulation_text::kSimulate);
    c[kOpenFileButton].text = text(system_window_text::kOpenSystemFile);
    c[kSaveFileButton].text = text(system_window_text::kSaveSystemFile);
    c[kReturnSectionsButton].text = text(system_window_text::kReturnSections);
    c[kSavedCaption].text = text(system_window_text::kSavedSystems);
    c[kOpenButton].text = text(kOpen);
    c[kRenameButton].text = text(kRename);
    c[kDeleteButton].text = text(kDelete);
    c[kNameField].maxLength = static_cast<int>(kProjectNameLength);

    std::vector<ListColumn> columns;
    for (std::size_t i = 0; i < kBranchColumns.size(); ++i) {
        const BranchColumn& column = kBranchColumns[i];
        // Numbers stand to the right, names and devices to the left.
        const bool number = i != system_column::kBranch && i != system_column::kFoot;
        // Only the section-loss column takes the pressure unit in its caption; the other columns
        // pass an empty unit.
        columns.push_back(
            {captionWithUnit(state_.languageIndex, column.textId, column.pressureUnit ? pressure : ""), column.width,
             number});
    }
    c[kBranchTable].columns = columns;
    // One choices slot for each column up to the foot column, so the branch column's slot exists
    // for showBranches. The foot choices are the device names in the language in force, the same
    // names applySystemBranchCell matches.
    c[kBranchTable].columnChoices.assign(system_column::kFoot + 1, {});
    for (const FootDevice device : kFootDevices)
        c[kBranchTable].columnChoices[system_column::kFoot].push_back(footDeviceName(state_.languageIndex, device));
}

void SystemWindow::showSettings()
{
    ControlModel& c = controls();
    c[kNameField].text = utf8ToUtf16(system_.settings.name);
    settingTexts_.show(c, state_, kSettingFields, system_.settings);
    // The list's current entry follows the system's pipe series.
    showPipeSeries(c[kPipeSeriesList], state_.languageIndex, system_.settings.limits.pipeSeries);
}

void SystemWindow::onClick(int controlId)
{
    // Each button maps to one action, and an unknown identifier does nothing.
    switch (controlId) {
    case kCalculateButton: calculate(); break;
    case kDeleteRowButton: deleteRow(); break;
    case kMoveUpButton: moveRow(-1); break;
    case kMoveDownButton: moveRow(1); break;
    case kOpenBranchButton: openBranch(); break;
    case kOpenButton: openPicked(); break;
    case kRenameButton: renameSystem(); break;
    case kDeleteButton: deletePicked(); break;
    case kAddToValveListButton: addToValveList(); break;
    case kPrintReportButton: printReport(); break;
    case kSimulateButton: simulate(); break;
    case kOpenFileButton: openSystemFile(); break;
    case kSaveFileButton: saveSystemFile(); break;
    case kReturnSectionsButton: editReturns(); break;
    default: break;
    }
}

bool SystemWindow::onKeyDown(Key key, int focusedControlId)
{
    // Escape closes the window with kResultOk.
    if (key == Key::Escape) {
        end(kResultOk);
        return true;
    }
    // Outside the branch table, any other key that arrives here starts a calculation.
    if (focusedControlId == kBranchTable)
        return false; // the table moves on to the next cell
    calculate();
    return true;
}

void SystemWindow::onTextChanged(int controlId)
{
    // Only a setting field whose text apply takes counts as a change.
    if (settingTexts_.apply(controls(), state_, kSettingFields, system_.settings, controlId))
        changed();
    // the name takes effect with Rename
}

void SystemWindow::onSelectionChanged(int controlId)
{
    if (controlId == kPipeSeriesList) {
        // A new pipe series goes through changed(), like any other edit, so the result is dropped.
        system_.settings.limits.pipeSeries = pickedPipeSeries(controls()[kPipeSeriesList]);
        changed();
        return;
    }
    if (controlId != kViewList)
        return;
    // A negative index, meaning nothing is picked, becomes the branches view.
    view_ = std::max(0, controls()[kViewList].currentIndex);
    showResults();
}

// The result no longer matches the edited system, so it is dropped before the results are redrawn;
// then the system is persisted.
void SystemWindow::changed()
{
    result_.reset();
    showResults();
    persist();
}
