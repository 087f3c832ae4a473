/*
 * Builds the system's stacked bar chart as SVG, one bar per branch, split into the plant's loss,
 * the main to its take-off, the riser, the circuit, the control valve where there is one, the
 * valve and the foot device. The series, legend, titles and duty-point note are gathered into
 * StackedBarChartTexts. They are handed to stackedBarChartSvg together with the bars that
 * systemChart builds from the result.
 */
#include "system/system_chart_svg.h"

#include "app/unit_conversion.h"
#include "branch/branch_result_texts.h"
#include "branch/branch_text_ids.h"
#include "data/figure_text.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "plot/stacked_bar_chart_svg.h"
#include "system/system_chart.h"
#include "system/system_text_ids.h"

#include <vector>

namespace {

// One series of the chart: its id in the SVG, its fill colour and the text id of its legend
// caption, which caption() completes with the pressure unit.
struct Part {
    const char* id;
    const char* colour;
    int captionId;
};
// In the order of a branch's bar; the control valve's only where the
// system has control valves. The circuit's parts take the branch chart's
// colours.
const Part kPlantPart{"plant", "#4a5866", system_text::kPlantLoss};
const Part kMainPart{"main", "#c3ccd6", system_text::kMainLossToTakeOff};
const Part kRiserPart{"riser", "#9aa9b8", branch_text::kRiserLoss};
const Part kCircuitPart{"circuit", "#1f5fa8", branch_text::kCircuitLoss};
const Part kControlValvePart{"control-valve", "#7a4fb0", branch_text::kDpControlValve};
const Part kValvePart{"valve", "#e0a030", branch_text::kDpValve};
const Part kFootPart{"foot", "#3a9a6a", system_text::kDpFootDevice};

// Looks up the text by id in the language in force and adds the unit. The UTF-16 result is
// converted to UTF-8 for the SVG.
std::string caption(const AppState& state, int id, const std::string& unit)
{
    return utf16ToUtf8(captionWithUnit(state.languageIndex, id, unit));
}

// "Pump head (kPa) 56,28    Total flow (l/s) 1,90".
std::string dutyPoint(const AppState& state, const SystemResult& result)
{
    return caption(state, branch_text::kPumpHead, pressureUnitLabel(state)) + " " +
           formatFigure(result.pumpHead) + "    " +
           caption(state, branch_text::kTotalFlow, flowUnitLabel(state)) + " " + formatFigure(result.totalFlow);
}

} // namespace

std::string systemChartSvg(const AppState& state, const HydronicSystem& system, const SystemResult& result)
{
    StackedBarChartTexts texts;
    texts.title = TextTable::utf8(state.languageIndex, system_text::kSystem);
    // Without a name the title is the bare word for the system. With a name such as North, the
    // title is that word, a dash and North.
    if (!system.settings.name.empty())
        texts.title += " – " + system.settings.name;
    texts.titleBaseline = 28.0;
    texts.note = ChartNote{"duty-point", dutyPoint(state, result), 50.0};
    // The control valve's series is added only when systemHasControlValves finds one in the
    // result, so the chart has six series without control valves and seven with them.
    std::vector<Part> parts{kPlantPart, kMainPart, kRiserPart, kCircuitPart};
    if (systemHasControlValves(result))
        parts.push_back(kControlValvePart);
    parts.push_back(kValvePart);
    parts.push_back(kFootPart);
    for (const Part& part : parts)
        texts.series.push_back({part.id, part.colour, caption(state, part.captionId, pressureUnitLabel(state))});
    // Two entries a line: the longest captions (Russian) need the room.
    const std::size_t legendLines = (parts.size() + 1) / 2;
    texts.legend = {16.0, 66.0, 2, 370.0};
    texts.axisCaption = pressureUnitLabel(state);
    for (const SystemBranch& branch : system.branches)
        texts.names.push_back(branch.branch.settings.name);
    texts.indexId = "index-branch";
    texts.head = {"pump-head", 6.0, ""};
    return stackedBarChartSvg(systemChart(result, legendLines), texts);
}
