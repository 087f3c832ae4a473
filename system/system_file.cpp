/*
 * Reads and writes the semicolon-separated system file. readSystem passes each line to lineOf,
 * which files it under its branch's case-folded key in a map of PendingBranch. A line becomes
 * either the branch's main line (mainOf) or a circuit with an optional return section (returnOf),
 * and mainOrder records the branches in the order of their main lines. After the last line,
 * assembled checks that each branch is whole and moves the branches into the HydronicSystem in
 * that order. systemFile writes the same layout back, per branch its main line then its circuits,
 * with footDeviceWord giving the foot cell.
 */
#include "system/system_file.h"

#include "branch/cell_word.h"
#include "branch/circuit_row.h"
#include "branch/circuits_file.h"
#include "branch/csv_lines.h"
#include "data/argument_text.h"
#include "data/csv_cell.h"

#include <array>
#include <map>
#include <optional>

namespace {

// Takes a by value so the copy can be extended and returned; b's entries follow a's.
std::vector<const char*> joined(std::vector<const char*> a, const std::vector<const char*>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Built at first use: the circuit columns they extend belong to another
// library, whose objects may not be made yet while this one's are.
const std::vector<const char*>& requiredColumns()
{
    static const std::vector<const char*> columns = joined(kCircuitColumns, {"branch"});
    return columns;
}

const std::vector<const char*>& optionalColumns()
{
    static const std::vector<const char*> columns =
        joined(kCircuitOptionalColumns, {"foot", "return_loss", "return_pipe_length_m",
                                         "return_pipe_inner_diameter_mm", "return_pipe_roughness_mm",
                                         "return_pipe_zeta"});
    return columns;
}

// Cells a main line leaves empty: they belong to circuits.
constexpr std::array<const char*, 7> kCircuitOnly{"flow",        "circuit_loss", "power",
                                                  "control_valve_kvs", "return_loss", "return_pipe_length_m",
                                                  "return_pipe_inner_diameter_mm"};

// Maps the foot cell's words to devices. The empty word reads as None, and both lookups walk the
// table in this order.
constexpr std::array<CellWord<FootDevice>, 5> kFeet{{
    {"", FootDevice::None},
    {"none", FootDevice::None},
    {"fixed", FootDevice::FixedOrificeValve},
    {"variable", FootDevice::VariableOrificeValve},
    {"controller", FootDevice::Controller},
}};

// A branch as its lines come: its main line (if read yet) and its circuits
// with their return sections.
struct PendingBranch {
    std::string name; // as first spelled: names are one branch whatever their case
    // Line number of the branch's main line. It stays empty until one is read, which tells a
    // second main line from the first and catches a branch that has only circuits.
    std::optional<std::size_t> mainLine;
    MainSection main;
    FootDevice foot = FootDevice::None;
    std::vector<BranchCircuit> circuits;
    // One entry per circuit, kept parallel to circuits and lines; an empty optional means that
    // circuit gave no return section.
    std::vector<std::optional<ReturnSection>> returns;
    // Each circuit's line in the file, so assembled can name it in its messages.
    std::vector<std::size_t> lines;
};

// The circuit-only cells must be empty, the section comes from riser_loss or the pipe_ cells, and
// the foot cell is read last. The first failing check's message is returned.
std::string mainOf(const CsvLine& line, const AppState& state, PendingBranch& branch)
{
    for (const char* column : kCircuitOnly)
        if (!line[column].empty())
            return std::string("a main line has no ") + column + "; it belongs to a circuit line";
    if (std::string error =
            lossOrPipeOf(line, state, "riser_loss", "pipe_", "a pipe section", branch.main.loss, branch.main.pipe);
        !error.empty())
        return error;
    // A line that gives neither a pipe nor a riser_loss is refused here.
    if (!branch.main.pipe && line["riser_loss"].empty())
        return "a main line needs riser_loss or a pipe section (pipe_length_m, pipe_inner_diameter_mm)";
    return cellWord(line, "foot", kFeet, branch.foot);
}

std::string returnOf(const CsvLine& line, const AppState& state, std::optional<ReturnSection>& section)
{
    ReturnSection back;
    if (std::string error =
            lossOrPipeOf(line, state, "return_loss", "return_pipe_", "a return pipe", back.loss, back.pipe);
        !error.empty())
        return error;
    // The section stays empty when the line gives no return at all; assembled then decides whether
    // the branch is reverse return.
    if (back.pipe || !line["return_loss"].empty())
        section = back;
    return {};
}

std::string lineOf(const CsvLine& line, std::size_t lineNumber, const AppState& state,
                   std::map<std::string, PendingBranch>& branches, std::vector<std::string>& mainOrder,
                   std::size_t& circuits)
{
    if (line["branch"].empty())
        return "the branch cell is empty; name the line's branch";
    const std::string key = caseKey(line["branch"]);
    // Keys fold case, so Nord and NORD land in one entry. operator[] creates the entry on first
    // sight, whether that line is a main or a circuit.
    PendingBranch& branch = branches[key];
    if (branch.name.empty())
        branch.name = line["branch"];
    const std::string& name = branch.name;
    if (equalsIgnoringCase(line["kind"], "main")) {
        // Checked before the branch limit, so a repeated main line is reported as such even when
        // the limit has been reached.
        if (branch.mainLine)
            return "branch '" + name + "' has a main line already (line " + std::to_string(*branch.mainLine) + ")";
        if (mainOrder.size() == kMaxSystemBranches)
            return "more than " + std::to_string(kMaxSystemBranches) + " branches; split the system";
        branch.mainLine = lineNumber;
        mainOrder.push_back(key);
        return mainOf(line, state, branch);
    }
    if (!line["foot"].empty())
        return "foot '" + line["foot"] + "' belongs to the branch's main line";
    // circuits counts across all branches and rises only after a circuit is fully read, so a
    // refused line is never counted.
    if (circuits == kMaxSystemCircuits)
        return "more than " + std::to_string(kMaxSystemCircuits) + " circuits; split the system";
    if (branch.circuits.size() == kMaxBranchCircuits)
        return "more than " + std::to_string(kMaxBranchCircuits) + " circuits in branch '" + name + "'; split it";
    BranchCircuit circuit;
    if (std::string error = circuitOf(line, state, circuit); !error.empty())
        return error;
    std::optional<ReturnSection> back;
    if (std::string error = returnOf(line, state, back); !error.empty())
        return error;
    branch.circuits.push_back(std::move(circuit));
    branch.returns.push_back(back);
    branch.lines.push_back(lineNumber);
    ++circuits;
    return {};
}

// The branches in the main's order, each whole: a main line and circuits,
// returns for all its circuits or for none.
std::string assembled(std::map<std::string, PendingBranch>& branches, const std::vector<std::string>& mainOrder,
                      const BranchSettings& settings, HydronicSystem& system)
{
    // The map walks in key order. With several faulty branches, the one reported is the one whose
    // case-folded name sorts first, not the first in the file.
    for (const auto& [key, branch] : branches) {
        const std::string& name = branch.name;
        if (!branch.mainLine)
            return "branch '" + name + "' has no main line (kind main) giving its place on the main";
        if (branch.circuits.empty())
            return "branch '" + name + "' (line " + std::to_string(*branch.mainLine) + ") has no circuits";
        // front() is safe because circuits is non-empty here and returns grows with it. Example:
        // returns on circuits 1 and 3 but not 2 make reverse true, and the loop reports circuit
        // 2's line.
        const bool reverse = branch.returns.front().has_value();
        for (std::size_t i = 0; i < branch.returns.size(); ++i)
            if (branch.returns[i].has_value() != reverse)
                return "line " + std::to_string(branch.lines[i]) + ": branch '" + name +
                       "' is reverse return only if every circuit gives its return (return_loss or a return pipe)";
    }
    // Every map entry has a main line by the check above, and a main line is only ever recorded
    // together with its key in mainOrder, so every branch is moved.
    for (const std::string& key : mainOrder) {
        PendingBranch& pending = branches[key];
        SystemBranch branch;
        branch.branch.settings = settings;
        branch.branch.settings.name = pending.name;
        branch.branch.circuits = std::move(pending.circuits);
        branch.main = pending.main;
        branch.foot = pending.foot;
        // By the check above, these are either every circuit's section or none.
        for (const std::optional<ReturnSection>& back : pending.returns)
            if (back)
                branch.returns.push_back(*back);
        system.branches.push_back(std::move(branch));
    }
    return {};
}

} // namespace

std::string footDeviceWord(FootDevice device)
{
    // Skips the empty word, so None is written as none; a value the table lacks also falls back to
    // none.
    for (const CellWord<FootDevice>& foot : kFeet)
        if (foot.value == device && *foot.word)
            return foot.word;
    return "none";
}

std::string readSystem(std::istream& in, const AppState& state, const BranchSettings& settings,
                       HydronicSystem& system)
{
    // Cleared first and again on any error, so a failed read never leaves a partial system behind.
    system.branches.clear();
    std::map<std::string, PendingBranch> branches;
    std::vector<std::string> mainOrder;
    std::size_t circuits = 0;
    std::string error =
        readCsvLines(in, requiredColumns(), optionalColumns(), "a system line", [&](const CsvLine& line, std::size_t lineNumber) {
            return lineOf(line, lineNumber, state, branches, mainOrder, circuits);
        });
    // A file with only a header gives an empty map and no reader error, so it is refused here.
    if (error.empty() && branches.empty())
        error = "no lines below the header";
    if (error.empty())
        error = assembled(branches, mainOrder, settings, system);
    if (!error.empty())
        system.branches.clear();
    return error;
}

std::string systemFile(const HydronicSystem& system)
{
    std::string file = "branch;" + circuitsFileHeader() +
                       ";foot;return_loss;return_pipe_length_m;return_pipe_inner_diameter_mm;"
                       "return_pipe_roughness_mm;return_pipe_zeta\n";
    // A loss typed, or a pipe: the loss's cell and the pipe's four.
    const auto section = [](float loss, const std::optional<PipeSection>& pipe) {
        // With a pipe the loss cell stays empty; without one the loss is written and pipeFileCells
        // is given the empty pipe.
        return (pipe ? std::string() : circuitsFileNumber(loss)) + ';' + pipeFileCells(pipe);
    };
    for (const SystemBranch& branch : system.branches) {
        const std::string name = csvCell(branch.branch.settings.name);
        // On the main line the circuit-only cells stay empty and the pressure unit is written as
        // kPa, so the loss reads back in kPa. The return cells after the foot are empty.
        file += name + ";;;;;kPa;main;" + section(branch.main.loss, branch.main.pipe) + ";;" +
                footDeviceWord(branch.foot) + ";;;;;\n";
        for (std::size_t i = 0; i < branch.branch.circuits.size(); ++i) {
            file += name + ';' + circuitsFileCells(branch.branch.circuits[i]) + ";;";
            // A circuit with no return section writes five empty cells, for return_loss and the
            // four return pipe cells.
            file += i < branch.returns.size() ? section(branch.returns[i].loss, branch.returns[i].pipe) : ";;;;";
            file += '\n';
        }
    }
    return file;
}
