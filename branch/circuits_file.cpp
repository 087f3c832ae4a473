/*
 * Reads a branch's circuits from a semicolon-separated file and writes them back in the same
 * layout. Reading fills branch.circuits line by line through circuitOf and empties it again on any
 * error, so the branch ends up either fully read or with no circuits. Writing puts
 * circuitsFileHeader first and then one circuitsFileCells line per circuit. Numbers are written
 * with a decimal comma, flows in l/s and losses in kPa.
 */
#include "branch/circuits_file.h"

#include "branch/circuit_row.h"
#include "branch/csv_lines.h"
#include "data/csv_cell.h"

#include <algorithm>
#include <locale>
#include <sstream>

std::string readBranchCircuits(std::istream& in, const AppState& state, Branch& branch)
{
    branch.circuits.clear();
    std::string error = readCsvLines(in, kCircuitColumns, kCircuitOptionalColumns, "a circuit line",
                                     [&](const CsvLine& line, std::size_t) {
                                         // Refuses the line after the limit. The circuits read so
                                         // far are cleared below.
                                         if (branch.circuits.size() == kMaxBranchCircuits)
                                             return "more than " + std::to_string(kMaxBranchCircuits) +
                                                    " circuits; split the branch";
                                         BranchCircuit circuit;
                                         std::string fault = circuitOf(line, state, circuit);
                                         if (fault.empty())
                                             branch.circuits.push_back(std::move(circuit));
                                         return fault;
                                     });
    if (error.empty() && branch.circuits.empty())
        error = "no circuits below the header";
    if (!error.empty())
        branch.circuits.clear();
    return error;
}

std::string circuitsFileNumber(float value)
{
    std::string text;
    // Tries 6 to 9 significant digits and keeps the first that reads back as the same float. For
    // example, 0.1f prints as "0.1" at 6 digits.
    for (int digits = 6; digits <= 9; ++digits) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out.precision(digits);
        out << value;
        text = out.str();
        if (std::stof(text) == value)
            break;
    }
    // The decimal point becomes a comma, so 1.5 is written as 1,5.
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}


std::string pipeFileCells(const std::optional<PipeSection>& pipe)
{
    // Three separators give four empty cells, which keep the columns aligned when there is no
    // section.
    if (!pipe)
        return ";;;";
    return circuitsFileNumber(pipe->lengthM) + ';' + circuitsFileNumber(pipe->innerDiameterMm) + ';' +
           circuitsFileNumber(pipe->roughnessMm) + ';' + circuitsFileNumber(pipe->zeta);
}

std::string circuitsFileHeader()
{
    return "designation;flow;flow_unit;circuit_loss;pressure_unit;kind;riser_loss;pipe_length_m;"
           "pipe_inner_diameter_mm;pipe_roughness_mm;pipe_zeta;control_valve_kvs";
}

std::string circuitsFileCells(const BranchCircuit& circuit)
{
    return csvCell(circuit.designation) + ';' + circuitsFileNumber(circuit.flow) + ";l/s;" +
           circuitsFileNumber(circuit.circuitLoss) + ";kPa;" + kindWord(circuit.kind) + ';' +
           (circuit.pipe ? std::string() : circuitsFileNumber(circuit.riserLoss)) + ';' + pipeFileCells(circuit.pipe) +
           ';' + (circuit.controlValveKvs ? circuitsFileNumber(*circuit.controlValveKvs) : std::string());
}

std::string branchCircuitsFile(const Branch& branch)
{
    std::string file = circuitsFileHeader() + '\n';
    for (const BranchCircuit& circuit : branch.circuits)
        file += circuitsFileCells(circuit) + '\n';
    return file;
}
