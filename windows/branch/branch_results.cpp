// The branch window's results: the calculation, the results table with the
// pump duty point and the index circuit, the chart and its export.
#include "windows/branch/branch_window.h"

#include "app/user_messages.h"
#include "branch/branch_chart_svg.h"
#include "branch/branch_design_text_ids.h"
#include "branch/branch_result_texts.h"
#include "branch/branch_text_ids.h"
#include "data/text_format.h"
#include "commissioning/commissioning_protocol.h"
#include "simulation/simulation_text_ids.h"
#include "windows/simulation/simulation_dlg.h"
#include "report/design_report.h"
#include "windows/branch/branch_window_ids.h"
#include "windows/branch/circuit_cells.h"
#include "windows/common/balance_results.h"
#include "windows/common/keyed_columns.h"
#include "windows/common/file_export.h"

using namespace BranchWindowId;
using namespace branch_text;

// Checks circuits in table order and stops at the first whose pipe is set but not usable. The
// message names that circuit by its 1-based position and designation, so the third circuit "R2"
// shows as "3 R2". Circuits without a pipe pass this check.
bool BranchWindow::refusedPipe()
{
    for (std::size_t i = 0; i < branch_.circuits.size(); ++i) {
        const BranchCircuit& circuit = branch_.circuits[i];
        if (circuit.pipe && !usablePipe(*circuit.pipe)) {
            const std::u16string name = utf8ToUtf16(std::to_string(i + 1) + " " + circuit.designation);
            services_.messages.showMessage(formatText(text(branch_design_text::kPipeIncomplete), {name}));
            return true;
        }
    }
    return false;
}

void BranchWindow::calculate()
{
    // An empty table returns without a message, while a refused pipe has already shown its own
    // message.
    if (branch_.circuits.empty() || refusedPipe())
        return;
    // The feed's options apply only while the branch is still saved under the name that fedBranch_
    // holds; otherwise the branch is balanced with default options.
    const bool fed = feed_ && saved_.savedName() == fedBranch_;
    result_ = balanceBranch(state_, db_, branch_, fed ? feed_->options : BranchOptions{});
    showResults();
}

void BranchWindow::showResults()
{
    ControlModel& c = controls();
    // The texts are built even without a result, from an empty BranchResult, so the table's
    // columns are still set.
    const BranchResultTexts texts = branchDesignTexts(state_, branch_, result_.value_or(BranchResult{}));
    c[kResultList].columns = keyedColumns(texts.keys, texts.headers, circuitColumnWidths(), kCircuitColumnWidth);
    std::optional<ShownBalance> shown;
    // A missing result leaves shown empty. The chart lambda builds its SVG only when called,
    // reading result_ at that moment.
    if (result_)
        shown.emplace(ShownBalance{texts, result_->complete,
                             texts.pumpHeadCaption + u": " + texts.pumpHeadValue + u"    " + texts.totalFlowCaption +
                                 u": " + texts.totalFlowValue,
                             [this] { return branchChartSvg(state_, branch_, *result_); }});
    // All four buttons take the value that showBalanceResults returns for the shown result.
    c[kAddButton].enabled = c[kExportChartButton].enabled = c[kPrintReportButton].enabled =
        c[kSimulateButton].enabled = showBalanceResults(c, {kResultList, kPumpHeadLabel, kIndexLabel, kChart}, shown);
}

void BranchWindow::simulate()
{
    // A result that exists but is not complete is ignored here without any message.
    if (!result_ || !result_->complete)
        return;
    const bool fed = feed_ && saved_.savedName() == fedBranch_;
    // The return sections are copied into the simulation lambda so it keeps them for the dialog's
    // lifetime.
    const std::vector<ReturnSection> returns = fed ? feed_->options.returns : std::vector<ReturnSection>{};
    std::vector<std::string> designations;
    for (const BranchCircuit& circuit : branch_.circuits)
        designations.push_back(circuit.designation);
    SimulatedDesign design = simulatedDesign(
        state_, db_,
        [this, returns](const SimulationSetup& setup) { return simulateBranch(state_, branch_, *result_, setup, returns); },
        designations, designations, {branch_.settings.name}, installedValves(branch_, *result_));
    // These lambdas capture this, so they read branch_ and result_ as they are when the dialog
    // calls them.
    design.designReport = [this] { return branchDesignReport(state_, branch_, *result_, todayIsoDate()); };
    design.printReport = [this](const DesignReport& report) { printDesignReport(report); };
    SimulationDlg dialog(state_, services_.messages,
                         text(simulation_text::kSimulation) + u" \u2013 " + utf8ToUtf16(branch_.settings.name),
                         std::move(design));
    services_.windows.runModal(dialog);
}

void BranchWindow::exportChart()
{
    // Unlike simulate, an incomplete result tells the user to calculate first instead of returning
    // silently.
    if (!result_ || !result_->complete) {
        services_.messages.showMessage(text(kCalculateFirst));
        return;
    }
    exportToFile(services_.messages, services_.files, services_.exportFolder, state_.languageIndex,
                 {u"SVG (*.svg)", u"svg"}, [this] { return branchChartSvg(state_, branch_, *result_); });
}

void BranchWindow::printReport()
{
    if (!result_)
        return; // the button is disabled until the branch is calculated
    printDesignReport(branchDesignReport(state_, branch_, *result_, todayIsoDate()));
}

void BranchWindow::printDesignReport(const DesignReport& report)
{
    exportToFile(services_.messages, services_.files, services_.exportFolder, state_.languageIndex,
                 {u"PDF (*.pdf)", u"pdf"}, [this, &report] { return services_.reports.reportPdf(report); });
}
