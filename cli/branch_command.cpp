/*
 * Wires the branch command into runBalanceCommand. It defines the options and help text, and it
 * supplies the circuits reader, the plausibility check and the balancing step as callables. These
 * callables all work on one Branch and one Arguments object local to runBranchCommand. balanced
 * computes the result and its texts once, then hands out lazy producers of the JSON, the two
 * tables, the chart and the report, which all share that one computation.
 */
#include "cli/branch_command.h"

#include "branch/balance_branch.h"
#include "branch/branch_chart_svg.h"
#include "branch/branch_plausibility.h"
#include "branch/branch_result_texts.h"
#include "branch/circuits_file.h"
#include "cli/balance_command.h"
#include "commissioning/commissioning_protocol.h"
#include "cli/branch_setting_options.h"
#include "cli/branch_tables.h"
#include "data/text_format.h"

#include <memory>

namespace {

// Help text shown below the option list. It is a fixed literal, so its figures and defaults must
// be changed by hand together with the code that enforces them.
constexpr const char* kFooter = R"(Circuits file:
  Semicolon-separated UTF-8, one circuit per line in order from the pump, with a
  header line naming the columns designation, flow, flow_unit, circuit_loss,
  pressure_unit, kind (fixed, variable or picv), and optionally riser_loss, power,
  power_unit, supply, return, pipe_length_m, pipe_inner_diameter_mm,
  pipe_roughness_mm, pipe_zeta, control_valve_kvs. A line without a flow takes it
  from its power and temperatures (in the temperature unit in force, C). An empty
  unit cell takes the unit in force (--flow-unit, --pressure-unit; power kW).
  circuit_loss is the circuit's own loss without its balancing valve. The riser
  from the previous take-off (or the pump) to this one is either riser_loss (its
  loss, supply and return) or a pipe section: pipe_length_m (supply and return
  together), pipe_inner_diameter_mm, pipe_roughness_mm (0,045), pipe_zeta (sum of
  its fittings, 0), carrying the flow of this circuit and all beyond it; water at
  --fluid-temperature. control_valve_kvs: the circuit's control valve, whose drop
  adds to the circuit loss. presetting: the presetting found on site, which
  arvelo-size simulate reads. Header names and unit labels in any case; at most
  10000 circuits and 4096 bytes a line.

Output: an aligned table per circuit (the index circuit marked *), the total flow
and the pump head, in --language and the units in force; with --out or --csv the
same as a semicolon-separated table; with --json one JSON object. Exit status 1
when no valve of its kind carries a circuit's flow: the result is incomplete and
no pump head is given; and, with nothing written, for a figure beyond any
building's water circuit: a section faster than 5 m/s, a loss or head above 1600
kPa, a circuit loss above 1000 kPa, a control valve's Kvs below 0,01. --out and
--svg are written both or neither; a device or pipe named is written into.)";

// The shared arguments plus the branch's own setting texts, so that one object receives every
// option.
struct Arguments : BalanceArguments {
    BranchSettingTexts branch;
};

CommandLine commandLine(Arguments& args)
{
    // Each option stores into a member of args through a pointer, so args must stay in place until
    // parsing is done.
    CommandLine line{"Balances a two-pipe direct-return branch: every valve's presetting, the pump head and the index "
                     "circuit.",
                     "arvelo-size branch",
                     kFooter,
                     {{"file", &args.files.input, "Circuits file (semicolon-separated, with a header)", true},
                      {"--json", &args.json, "Print one JSON object"},
                      {"--csv", &args.csv, "Print the semicolon-separated table instead of the aligned one"},
                      {"--out", &args.files.outFile, "Write the semicolon-separated results to this file"},
                      {"--svg", &args.files.svgFile, "Write the chart of the branch as an SVG file"},
                      {"--pdf", &args.files.pdfFile, "Write the design report of the branch as a PDF file"}}};
    // Options are appended in this order: the shared settings, then the branch limits, then
    // --name.
    for (const auto& options : {commandSettingOptions(args.setting), branchSettingOptions(args.branch)})
        line.options.insert(line.options.end(), options.begin(), options.end());
    line.options.push_back({"--name", &args.branch.name, "Name of the branch"});
    return line;
}

// The balanced branch; its results, texts and chart shared by the forms.
BalancedOutputs balanced(const AppState& state, ProductDb& db, const Branch& branch)
{
    // The branch is balanced once, here; the shared pointers let each lazy producer below keep the
    // result and texts alive after this function returns.
    const auto result = std::make_shared<const BranchResult>(balanceBranch(state, db, branch));
    const auto texts = std::make_shared<const BranchResultTexts>(branchDesignTexts(state, branch, *result));
    // The refusal and the incomplete text are computed now. state and branch are captured by
    // reference, so both must outlive the returned outputs, which they do inside runBalanceCommand
    // and runBranchCommand.
    return {implausibleBranchResult(state, branch, *result), utf16ToUtf8(texts->incomplete),
            [&state, &branch, result, texts] { return branchTableJson(state, branch, *result, *texts); },
            [texts] { return branchTableText(*texts); },
            [texts] { return branchAlignedText(*texts); },
            [&state, &branch, result] { return branchChartSvg(state, branch, *result); },
            [&state, &branch, result] { return branchDesignReport(state, branch, *result, todayIsoDate()); }};
}

} // namespace

int runBranchCommand(int argc, char** argv, const ReportRenderer& renderPdf)
{
    Arguments args;
    // branch gets its settings from checkedSettings and then its circuits from read, and it is
    // balanced afterwards, all through the lambdas' references.
    Branch branch;
    const BalanceCommand command{
        "branch", "circuits file", commandLine(args), args,
        [&] { return checkedBranchSettings(args.branch, branch.settings); },
        [&](std::istream& in, const AppState& state) { return readBranchCircuits(in, state, branch); },
        [&] { return implausibleCircuits(branch); },
        [&](const AppState& state, ProductDb& db) { return balanced(state, db, branch); },
        renderPdf};
    // args, branch and everything the lambdas capture live until this call returns, which covers
    // every use of them.
    return runBalanceCommand(command, argc, argv);
}
