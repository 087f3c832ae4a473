/*
 * Turns a balanced system's results into display texts. systemResultTexts builds one CellInput for
 * each branch found in both the system and the result, and fillResultTable renders each one
 * through the kColumns table. Each entry ties a column key, caption id and unit kind to a function
 * that gives either a text or an optional figure. Warnings are rendered one at a time by
 * systemWarningText, which fills each warning's text with limits, drops and products from the
 * settings and the branch result.
 */
#include "system/system_result_texts.h"

#include "app/unit_conversion.h"
#include "branch/branch_result_texts.h"
#include "branch/branch_text_ids.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "system/system_text_ids.h"

#include <array>

namespace {

using namespace system_text;

// Everything a column needs for one branch row, held by reference, so it must not outlive the
// state, system and result it was built from; number is the row's 1-based number.
struct CellInput {
    const AppState& state;
    std::size_t number;
    const SystemBranch& branch;
    const SystemBranchResult& result;
    const SystemSettings& settings;
};

// Joins the branch's warnings with "; " in their stored order; a branch without warnings gives an
// empty cell.
std::u16string warningsOf(const CellInput& in)
{
    std::u16string text;
    for (const SystemWarning warning : in.result.warnings)
        text += (text.empty() ? u"" : u"; ") + systemWarningText(in.state, warning, in.settings, in.result);
    return text;
}

bool hasDevice(const CellInput& in)
{
    return in.result.foot.device != FootDevice::None;
}

// True only for a fixed or variable orifice valve that selection found. A controller or a valve
// that was not found gives false, and the presetting column then stays empty.
bool isStaticValve(const CellInput& in)
{
    return in.result.foot.valve.found &&
           (in.result.foot.device == FootDevice::FixedOrificeValve ||
            in.result.foot.device == FootDevice::VariableOrificeValve);
}

// The product at the foot: the static valve or the controller.
struct Product {
    std::string model, nominalSize, code;
};

// A chosen controller comes before the valve. With neither, all three product cells are empty.
Product productOf(const CellInput& in)
{
    if (const std::optional<ChosenController>& controller = in.result.foot.controller)
        return {controller->product.model, controller->product.nominalSize, controller->product.technicalCode};
    if (isStaticValve(in))
        return {in.result.foot.valve.model, in.result.foot.valve.nominalSize, in.result.foot.valve.technicalCode};
    return {};
}

using Column = ResultColumn<CellInput>;
using Figure = std::optional<float>;

// Entries with nullptr after the unit kind give their cell through the last lambda as an optional
// figure, std::nullopt where it does not apply (for example a setpoint without a controller). The
// other entries give their text directly.
const std::array<Column, 16> kColumns{{
    {"number", branch_text::kNumber, UnitOf::None,
     [](const CellInput& in) { return utf8ToUtf16(std::to_string(in.number)); }},
    {"branch", branch_text::kBranch, UnitOf::None,
     [](const CellInput& in) { return utf8ToUtf16(in.branch.branch.settings.name); }},
    {"flow", branch_text::kFlowRate, UnitOf::Flow, nullptr, [](const CellInput& in) { return Figure(in.result.flow); }},
    {"main_loss_to_take_off", kMainLossToTakeOff, UnitOf::Pressure, nullptr,
     [](const CellInput& in) { return Figure(in.result.mainUpTo); }},
    {"available", kAvailableAtTakeOff, UnitOf::Pressure, nullptr,
     [](const CellInput& in) { return Figure(in.result.available); }},
    {"requirement", kBranchRequirement, UnitOf::Pressure, nullptr,
     [](const CellInput& in) { return Figure(in.result.requirement); }},
    {"foot_device", kFootDevice, UnitOf::None,
     [](const CellInput& in) { return footDeviceName(in.state.languageIndex, in.result.foot.device); }},
    {"model", branch_text::kNameType, UnitOf::None, [](const CellInput& in) { return utf8ToUtf16(productOf(in).model); }},
    {"nominal_size", branch_text::kNominalSize, UnitOf::None,
     [](const CellInput& in) { return utf8ToUtf16(productOf(in).nominalSize); }},
    {"material_number", branch_text::kMaterialNumber, UnitOf::None,
     [](const CellInput& in) { return utf8ToUtf16(productOf(in).code); }},
    {"presetting", branch_text::kPresetting, UnitOf::None, nullptr,
     [](const CellInput& in) { return isStaticValve(in) ? Figure(in.result.foot.valve.presetting) : std::nullopt; }},
    {"setpoint", kSetpoint, UnitOf::Pressure, nullptr,
     [](const CellInput& in) { return in.result.foot.controller ? Figure(in.result.foot.setpoint) : std::nullopt; }},
    {"foot_dp", kDpFootDevice, UnitOf::Pressure, nullptr,
     [](const CellInput& in) { return hasDevice(in) ? Figure(in.result.foot.drop) : std::nullopt; }},
    {"foot_least_dp", kLeastDpFootDevice, UnitOf::Pressure, nullptr,
     [](const CellInput& in) { return hasDevice(in) ? Figure(in.result.foot.minimumDrop) : std::nullopt; }},
    {"controller_share_percent", kControllerShare, UnitOf::None, nullptr,
     [](const CellInput& in) {
         // The share is a fraction, so 0.85 is shown as 85.
         return in.result.foot.controller ? Figure(in.result.foot.controller->share * 100.0f) : std::nullopt;
     }},
    {"warnings", branch_text::kWarnings, UnitOf::None, warningsOf},
}};

// A pressure in the unit in force with its label.
std::u16string pressureText(const AppState& state, float value)
{
    return resultNumber(value) + u" " + utf8ToUtf16(pressureUnitLabel(state));
}

std::u16string text(int language, int id)
{
    return std::u16string(TextTable::text(language, id));
}

std::u16string productText(const DpcvRow& row)
{
    return utf8ToUtf16(row.model + " " + row.nominalSize + " " + row.technicalCode);
}

// One size up of the index branch's controller, its least drop and the
// pump head it would save.
std::u16string oneSizeUpText(const AppState& state, const SystemBranchResult& branch)
{
    // Empty unless a controller was chosen and a larger size of it exists.
    if (!branch.foot.controller || !branch.foot.controller->oneSizeUp)
        return {};
    const ChosenController& controller = *branch.foot.controller;
    return formatText(text(state.languageIndex, kOneSizeUpLowersHead),
                      {productText(*controller.oneSizeUp), pressureText(state, controller.oneSizeUpDrop),
                       pressureText(state, controller.oneSizeUpSaving)});
}

} // namespace

std::u16string footDeviceName(int language, FootDevice device)
{
    // None, and any value outside the listed cases, fall through to the None text.
    switch (device) {
    case FootDevice::FixedOrificeValve: return valveKindName(language, BranchValveKind::FixedOrifice);
    case FootDevice::VariableOrificeValve: return valveKindName(language, BranchValveKind::VariableOrifice);
    case FootDevice::Controller: return text(language, kControllerFamily);
    case FootDevice::None: break;
    }
    return text(language, kNoFootDevice);
}

std::u16string systemWarningText(const AppState& state, SystemWarning warning, const SystemSettings& settings,
                                 const SystemBranchResult& branch)
{
    const int language = state.languageIndex;
    switch (warning) {
    case SystemWarning::MainVelocityAboveLimit:
        // The velocity limit is shown in m/s whatever unit is in force; the gradient limit below
        // gets no unit.
        return formatText(text(language, kMainVelocityAboveLimit), {resultNumber(settings.limits.velocityLimit) + u" m/s"});
    case SystemWarning::NoFootValve: return text(language, kNoFootValve);
    case SystemWarning::NoController: return text(language, kNoController);
    case SystemWarning::FootValveOutsideScale: return text(language, branch_text::kPresettingOutsideScale);
    case SystemWarning::FootNoiseRisk:
        // The noise limit and the controller budget are held in the base pressure unit and
        // converted before display. The branch's minimum drop is shown as it is held.
        return formatText(text(language, branch_text::kNoiseRisk),
                          {pressureText(state, pressureFromBase(state, settings.limits.noiseLimit))});
    case SystemWarning::BranchIncomplete: return text(language, kBranchIncomplete);
    case SystemWarning::ControllerBelowRange:
        return formatText(text(language, kControllerBelowRange),
                          {resultNumber(branch.foot.controller ? branch.foot.controller->share * 100.0f : 0.0f) +
                           u"\u00A0%"});
    case SystemWarning::ControllerAboveBudget:
        return formatText(text(language, kControllerAboveBudget),
                          {pressureText(state, branch.foot.minimumDrop),
                           pressureText(state, pressureFromBase(state, settings.limits.controllerMaxDp))});
    case SystemWarning::MainGradientAboveLimit:
        return formatText(text(language, branch_text::kGradientAboveLimit),
                          {resultNumber(settings.limits.gradientLimit)});
    case SystemWarning::OneSizeUpLowersHead: return oneSizeUpText(state, branch);
    case SystemWarning::ControllerProposed: break;
    }
    // ControllerProposed leaves the switch and ends up here. Without a proposal, or with one that
    // lacks a controller, it shows the no-controller text instead.
    if (!branch.proposal || !branch.proposal->controller)
        return text(language, kNoController);
    return formatText(text(language, kControllerProposed),
                      {productText(branch.proposal->controller->product), pressureText(state, branch.proposal->setpoint)});
}

SystemResultTexts systemResultTexts(const AppState& state, const HydronicSystem& system, const SystemResult& result)
{
    SystemResultTexts texts;
    std::vector<const Column*> columns;
    for (const Column& column : kColumns)
        columns.push_back(&column);
    std::vector<CellInput> inputs;
    std::vector<std::u16string> names;
    // Rows are made only for branches present in both lists, so a result shorter than the system
    // gives fewer rows than names.
    for (std::size_t j = 0; j < result.branches.size() && j < system.branches.size(); ++j)
        inputs.push_back({state, j + 1, system.branches[j], result.branches[j], system.settings});
    // Names every system branch, numbered from 1 like the rows (for example 2 North), for
    // fillDutyPoint's index-branch and incomplete-system texts.
    for (std::size_t j = 0; j < system.branches.size(); ++j)
        names.push_back(utf8ToUtf16(std::to_string(j + 1)) + u" " + utf8ToUtf16(system.branches[j].branch.settings.name));
    fillResultTable(texts, state, columns, inputs);
    fillDutyPoint(texts, state,
                  {result.pumpHead, result.totalFlow, kIndexBranch, result.indexBranch, kSystemIncomplete,
                   result.incomplete},
                  names);
    texts.plantLossCaption = captionWithUnit(state.languageIndex, kPlantLoss, pressureUnitLabel(state));
    texts.plantLossValue = resultNumber(result.plantLoss);
    texts.plantLoss = result.plantLoss;
    // Shown only for a complete result that carries a head with proposals; otherwise both texts
    // stay empty.
    if (result.pumpHeadWithProposals && result.complete) {
        texts.withProposalsCaption = captionWithUnit(state.languageIndex, kPumpHeadWithProposals, pressureUnitLabel(state));
        texts.withProposalsValue = resultNumber(*result.pumpHeadWithProposals);
    }
    return texts;
}
