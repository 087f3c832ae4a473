/*
 * Assembles the printable design of a branch or a system from texts the result builders already
 * format. Both entry points start from reportHead, then add the settings from settingsLines, the
 * duty lines, the chart for a complete result, and then the tables, ending with the bill of
 * valves. A system also gets a plant loss setting, and its branch and foot device tables as chosen
 * columns of one results text, plus one circuits table per branch.
 */
#include "report/design_report.h"

#include "app/unit_conversion.h"
#include "branch/branch_chart_svg.h"
#include "branch/branch_design_text_ids.h"
#include "branch/branch_result_texts.h"
#include "branch/branch_text_ids.h"
#include "branch/branch_valve_rows.h"
#include "data/figure_text.h"
#include "data/fluid_name.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "report/bill_of_valves.h"
#include "report/report_text_ids.h"
#include "system/system_chart_svg.h"
#include "system/system_result_texts.h"
#include "system/system_section_texts.h"
#include "system/system_text_ids.h"
#include "system/system_valve_rows.h"

#include <algorithm>

namespace {

std::u16string text(const AppState& state, int id)
{
    return std::u16string(TextTable::text(state.languageIndex, id));
}

// "Noise limit (kPa): 25,0": a caption with its unit, and the figure.
std::u16string settingLine(const AppState& state, int captionId, const std::string& unit, float value)
{
    // Joins the caption with its unit and the formatted figure with a colon; an empty unit, as for
    // the gradient and authority limits, goes to captionWithUnit as it is.
    return captionWithUnit(state.languageIndex, captionId, unit) + u": " + utf8ToUtf16(formatFigure(value));
}

// What stands in a design: a branch's control valves, a system's controllers.
enum class Design { Branch, System };

// The limits in the units in force; the control valves' limits only where
// the design has control valves of its own (a branch), the controllers'
// budget only where it has controllers (a system).
std::vector<std::u16string> settingsLines(const AppState& state, const HydraulicLimits& limits, Design design)
{
    // Pressures are converted from base units with pressureFromBase and all take this one label,
    // so every pressure line agrees; temperature and velocity keep fixed units.
    const std::string pressure = pressureUnitLabel(state);
    std::vector<std::u16string> lines{
        text(state, report_text::kFluid) + u": " +
            std::u16string(fluidName(state.engine.fluidIndex, state.languageIndex)),
        settingLine(state, branch_design_text::kFluidTemperature, "\u00B0C", limits.fluidTemperature),
        settingLine(state, branch_design_text::kVelocityLimit, "m/s", limits.velocityLimit),
        settingLine(state, branch_text::kMinimumStaticDp, pressure, pressureFromBase(state, limits.minimumStaticDp)),
        settingLine(state, branch_text::kNoiseLimit, pressure, pressureFromBase(state, limits.noiseLimit)),
        settingLine(state, branch_design_text::kGradientLimit, "", limits.gradientLimit),
        text(state, branch_design_text::kPipeSeries) + u": " + pipeSeriesName(state.languageIndex, limits.pipeSeries),
    };
    // The fluid line comes first, which systemDesignReport relies on when it inserts the plant
    // loss right after it.
    if (design == Design::Branch) {
        lines.push_back(settingLine(state, branch_design_text::kAuthorityLimit, "", limits.authorityLimit));
        lines.push_back(settingLine(state, branch_design_text::kControlValveMaxDp, pressure,
                                    pressureFromBase(state, limits.controlValveMaxDp)));
    } else {
        lines.push_back(settingLine(state, branch_design_text::kControllerMaxDp, pressure,
                                    pressureFromBase(state, limits.controllerMaxDp)));
    }
    return lines;
}

// The duty point and the index, or the line that says why there is none.
std::vector<std::u16string> dutyLines(const BalanceTexts& texts)
{
    // An incomplete balance gives just its explanation in place of all three duty lines.
    if (!texts.incomplete.empty())
        return {texts.incomplete};
    return {texts.pumpHeadCaption + u": " + texts.pumpHeadValue, texts.totalFlowCaption + u": " + texts.totalFlowValue,
            texts.indexCaption + u": " + texts.indexValue};
}

ReportTable tableOf(std::u16string title, const BalanceTexts& texts)
{
    return {std::move(title), texts.headers, texts.rows};
}

// The columns of texts under the keys, in their order.
ReportTable columnsOf(std::u16string title, const BalanceTexts& texts, const std::vector<std::string>& keys)
{
    // Rows are sized up front so each chosen column can be appended cell by cell; if no key
    // matches, the table keeps that many empty rows.
    ReportTable table{std::move(title), {}, std::vector<std::vector<std::u16string>>(texts.rows.size())};
    for (const std::string& key : keys) {
        const auto at = std::find(texts.keys.begin(), texts.keys.end(), key);
        // Keys the texts do not carry are skipped, so the table can have fewer columns than keys:
        // with texts keyed number, flow, branch and keys number, branch, columns 0 and 2 are taken
        // in that order.
        if (at == texts.keys.end())
            continue;
        const auto column = static_cast<std::size_t>(at - texts.keys.begin());
        table.headers.push_back(texts.headers[column]);
        // Every row must hold a cell at this column index.
        for (std::size_t row = 0; row < texts.rows.size(); ++row)
            table.rows[row].push_back(texts.rows[row][column]);
    }
    return table;
}

DesignReport reportHead(const AppState& state, int subjectId, const std::string& name, std::u16string_view printedDate)
{
    DesignReport report;
    report.languageIndex = state.languageIndex;
    report.title = text(state, report_text::kDesignReport);
    // An unnamed subject prints the bare caption, as Branch; a named one prints Branch: North.
    report.subject = name.empty() ? text(state, subjectId) : text(state, subjectId) + u": " + utf8ToUtf16(name);
    report.printedLine = formatText(text(state, report_text::kPrinted), {printedDate});
    report.settingsTitle = text(state, report_text::kSettings);
    return report;
}

} // namespace

DesignReport branchDesignReport(const AppState& state, const Branch& branch, const BranchResult& result,
                                std::u16string_view printedDate)
{
    DesignReport report = reportHead(state, branch_text::kBranch, branch.settings.name, printedDate);
    report.settingsLines = settingsLines(state, branch.settings.limits, Design::Branch);
    const BranchResultTexts texts = branchDesignTexts(state, branch, result);
    report.dutyLines = dutyLines(texts);
    if (result.complete)
        report.chart = branchChartSvg(state, branch, result);
    // The circuits table is the branch results table whole, headed by the branch caption and its
    // name.
    report.tables.push_back(tableOf(text(state, branch_text::kBranch) + u": " + utf8ToUtf16(branch.settings.name), texts));
    report.tables.push_back(billOfValves(state.languageIndex, branchValveRows(state, branch, result)));
    return report;
}

DesignReport systemDesignReport(const AppState& state, const HydronicSystem& system, const SystemResult& result,
                                std::u16string_view printedDate)
{
    DesignReport report = reportHead(state, system_text::kSystem, system.settings.name, printedDate);
    report.settingsLines = settingsLines(state, system.settings.limits, Design::System);
    const SystemResultTexts texts = systemResultTexts(state, system, result);
    // Goes in at position one, after the fluid line and before the temperature; settingsLines
    // always returns at least seven lines, so that position exists.
    report.settingsLines.insert(report.settingsLines.begin() + 1, texts.plantLossCaption + u": " + texts.plantLossValue);
    report.dutyLines = dutyLines(texts);
    // The duty with proposals is listed only when the texts give a value for it.
    if (!texts.withProposalsValue.empty())
        report.dutyLines.push_back(texts.withProposalsCaption + u": " + texts.withProposalsValue);
    if (result.complete)
        report.chart = systemChartSvg(state, system, result);
    // The branches and the foot devices are two views of the same results texts, each keeping only
    // the keyed columns, in the listed order.
    report.tables.push_back(columnsOf(text(state, system_text::kBranches), texts,
                                      {"number", "branch", "flow", "main_loss_to_take_off", "available",
                                       "requirement", "warnings"}));
    report.tables.push_back(tableOf(text(state, system_text::kSections),
                                    systemSectionTexts(state, system, systemSections(system, result))));
    report.tables.push_back(columnsOf(text(state, report_text::kFootDevices), texts,
                                      {"number", "branch", "foot_device", "model", "nominal_size", "material_number",
                                       "presetting", "setpoint", "foot_dp", "foot_least_dp",
                                       "controller_share_percent"}));
    // Bounded by both sizes so a result with fewer branches than the system is never indexed past
    // its end; titles number the branches from one, as 1 North.
    for (std::size_t j = 0; j < system.branches.size() && j < result.branches.size(); ++j) {
        const Branch& branch = system.branches[j].branch;
        report.tables.push_back(
            tableOf(formatText(text(state, system_text::kCircuitsOfBranch),
                               {utf8ToUtf16(std::to_string(j + 1) + " " + branch.settings.name)}),
                    branchDesignTexts(state, branch, result.branches[j].branch)));
    }
    // The bill of valves closes every system report, after all other tables.
    report.tables.push_back(billOfValves(state.languageIndex, systemValveRows(state, system, result)));
    return report;
}
