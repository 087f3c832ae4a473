// The system window's results: the calculation, the results list (the
// branches, the sections, or a branch's circuits as the system feeds
// them), the pump's duty point, the index branch and the chart.
#include "windows/system/system_window.h"

#include "app/user_messages.h"
#include "branch/branch_result_texts.h"
#include "data/text_format.h"
#include "db/usable_pipe.h"
#include "system/system_chart_svg.h"
#include "system/system_result_texts.h"
#include "system/system_section_texts.h"
#include "system/system_text_ids.h"
#include "windows/common/balance_results.h"
#include "windows/common/keyed_columns.h"
#include "windows/system/system_window_ids.h"
#include "windows/system/system_window_text_ids.h"

#include <map>

using namespace SystemWindowId;

namespace {

// The results' columns by key; a column not named here takes the default.
constexpr int kResultColumnWidth = 110;
// Widths for the branches and sections views, looked up by column key. A key missing from this map
// gets kResultColumnWidth, which is 110.
const std::map<std::string, int> kResultColumnWidths{
    {"number", 44},           {"branch", 120},      {"flow", 220},        {"main_loss_to_take_off", 280},
    {"available", 260},       {"requirement", 220}, {"foot_device", 150}, {"nominal_size", 70},
    {"material_number", 110}, {"setpoint", 130},    {"foot_dp", 200},     {"warnings", 420},
    {"section", 300},         {"velocity", 150},    {"loss", 200},        {"pressure_gradient", 200},
    {"foot_least_dp", 230},   {"controller_share_percent", 230}, {"suggested_size", 190},
    {"suggested_inner_diameter_mm", 280},
};

// The view list's indices: branches, then sections, then one circuits view per balanced branch, so
// index 3 shows the circuits of the second branch.
constexpr int kBranchesView = 0;
constexpr int kSectionsView = 1;
constexpr int kFirstCircuitsView = 2;

} // namespace

// Checks the branches in table order and reports only the first whose main pipe is given but
// unusable, naming it by its 1-based row number and branch name, for example "2 North".
bool SystemWindow::refusedPipe()
{
    for (std::size_t j = 0; j < system_.branches.size(); ++j) {
        const SavedSystemBranch& branch = system_.branches[j];
        if (branch.main.pipe && !usablePipe(*branch.main.pipe)) {
            const std::u16string name = utf8ToUtf16(std::to_string(j + 1) + " " + branch.branchName);
            services_.messages.showMessage(formatText(text(system_window_text::kMainPipeIncomplete), {name}));
            return true;
        }
    }
    return false;
}

bool SystemWindow::refusedDeleted()
{
    // An empty list means every branch the system names is still saved.
    const std::vector<std::string> deleted = deletedBranches(system_, branches_);
    if (deleted.empty())
        return false;
    std::string names;
    // The names are joined with commas, so A and B give "A, B".
    for (const std::string& name : deleted)
        names += (names.empty() ? "" : ", ") + name;
    services_.messages.showMessage(formatText(text(system_window_text::kBranchesDeleted), {utf8ToUtf16(names)}));
    return true;
}

// A refusal shows its message and leaves result_ as it was.
void SystemWindow::calculate()
{
    // The checks stop at the first refusal, so at most one message is shown.
    if (system_.branches.empty() || refusedDeleted() || refusedPipe())
        return;
    std::optional<HydronicSystem> assembled = withSavedBranches(system_, branches_);
    if (!assembled)
        return;
    // The results, views and hand-overs refer to balanced_. system_ may differ after later edits,
    // but each of those edits resets result_.
    balanced_ = std::move(*assembled);
    result_ = balanceSystem(state_, db_, balanced_);
    showResults();
}

// Circuits views exist only while there is a result. A view_ past the list, as after a result is
// dropped, falls back to the branches view.
void SystemWindow::showViews()
{
    ControlState& views = controls()[kViewList];
    views.entries = {text(system_text::kBranches), text(system_text::kSections)};
    if (result_)
        for (std::size_t j = 0; j < balanced_.branches.size(); ++j)
            views.entries.push_back(
                formatText(text(system_text::kCircuitsOfBranch),
                           {utf8ToUtf16(std::to_string(j + 1) + " " + balanced_.branches[j].branch.settings.name)}));
    if (view_ < 0 || static_cast<std::size_t>(view_) >= views.entries.size())
        view_ = kBranchesView;
    views.currentIndex = view_;
}

void SystemWindow::showResults()
{
    showViews();
    ControlModel& c = controls();
    // Without a result, the texts are made from an empty SystemResult, so the headers and columns
    // still show.
    const SystemResultTexts texts = systemResultTexts(state_, balanced_, result_.value_or(SystemResult{}));
    const BalanceTexts* table = &texts;
    BalanceTexts viewed;
    bool circuits = false;
    // The sections and circuits views point table at their own texts in viewed; the branches view
    // keeps the system texts. viewed outlives every use of table in this function.
    if (result_ && view_ == kSectionsView) {
        viewed = systemSectionTexts(state_, balanced_, systemSections(balanced_, *result_));
        table = &viewed;
    } else if (result_ && view_ >= kFirstCircuitsView) {
        // View 2 is branch 0; at() throws if balanced_ or result_ has fewer branches than the
        // views.
        const std::size_t j = static_cast<std::size_t>(view_ - kFirstCircuitsView);
        viewed = branchDesignTexts(state_, balanced_.branches.at(j).branch, result_->branches.at(j).branch);
        table = &viewed;
        circuits = true;
    }
    // A circuits view takes the circuit columns' widths and default; the other views take this
    // file's map and default.
    c[kResultList].columns =
        circuits ? keyedColumns(table->keys, table->headers, circuitColumnWidths(), kCircuitColumnWidth)
                 : keyedColumns(table->keys, table->headers, kResultColumnWidths, kResultColumnWidth);
    std::optional<ShownBalance> shown;
    // A ShownBalance is made only when there is a result. Its summary line joins pump head, total
    // flow and plant loss. The with-proposals part is appended only when it has a value. The chart
    // is passed as a function, so the SVG is built only when it is called.
    if (result_)
        shown.emplace(ShownBalance{texts, result_->complete,
                                   texts.pumpHeadCaption + u": " + texts.pumpHeadValue + u"    " +
                                       texts.totalFlowCaption + u": " + texts.totalFlowValue + u"    " +
                                       texts.plantLossCaption + u": " + texts.plantLossValue,
                                   [this] { return systemChartSvg(state_, balanced_, *result_); }, table,
                                   view_ != kSectionsView,
                                   texts.withProposalsValue.empty()
                                       ? std::u16string()
                                       : u"    " + texts.withProposalsCaption + u": " + texts.withProposalsValue});
    // Printing needs any result, and simulating needs a complete one. The valve-list button takes
    // whatever showBalanceResults returns.
    c[kPrintReportButton].enabled = result_.has_value();
    c[kSimulateButton].enabled = result_ && result_->complete;
    c[kAddToValveListButton].enabled = showBalanceResults(c, {kResultList, kPumpHeadLabel, kIndexLabel, kChart}, shown);
}
