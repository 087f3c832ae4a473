/*
 * Parses and checks one semicolon-separated circuit line into a BranchCircuit, and holds the
 * helpers that the circuits file reader and writer share. circuitOf runs its steps in this order:
 * flow (typed, or from a power and two temperatures), circuit loss, riser loss or pipe section,
 * the optional control valve Kvs and presetting, and then the valve kind. The first step that
 * fails returns its message and leaves the circuit partly filled. Every function reports failure
 * as a non-empty message and success as an empty string, and writes its value through an out
 * parameter. headerColumns checks a header and maps its names to cell positions.
 */
#include "branch/circuit_row.h"

#include "app/unit_conversion.h"
#include "branch/cell_word.h"
#include "data/argument_text.h"
#include "data/csv_fields.h"
#include "sizing/flow_from_power.h"

#include <array>
#include <utility>

// These are the columns every header must name. Their order matches the start of the header that
// circuitsFileHeader writes.
const std::vector<const char*> kCircuitColumns{"designation", "flow", "flow_unit", "circuit_loss", "pressure_unit",
                                               "kind"};
// These are the columns a header may add; headerColumns refuses any other name. power, power_unit,
// supply and return are read only when the flow cell is empty.
const std::vector<const char*> kCircuitOptionalColumns{
    "riser_loss",    "power",          "power_unit", "supply", "return", "pipe_length_m", "pipe_inner_diameter_mm",
    "pipe_roughness_mm", "pipe_zeta", "control_valve_kvs", "presetting"};

namespace {

// These are the words a kind cell may hold. kindWord writes the same words, so a written file uses
// words this table knows.
constexpr std::array<CellWord<BranchValveKind>, 3> kKinds{{
    {"fixed", BranchValveKind::FixedOrifice},
    {"variable", BranchValveKind::VariableOrifice},
    {"picv", BranchValveKind::PressureIndependent},
}};

// The flow of a row in l/s: typed in its unit, or from its power.
std::string flowOf(const CsvLine& line, const AppState& state, float& litresPerSecond)
{
    // A copy whose unit indices are switched to the row's own units, so the conversions below use
    // them without changing the state in force.
    AppState unitState = state;
    const auto flowUnit = unitIndex(state.engine.flowUnits, line["flow_unit"], state.engine.flowUnitIndex);
    if (!flowUnit)
        return "unknown flow unit '" + line["flow_unit"] + "'";
    unitState.engine.flowUnitIndex = *flowUnit;
    float flow = 0.0f;
    // A flow cell wins when both flow and power are given. When both are empty, the flow path runs
    // and the empty flow cell goes to cellNumber.
    if (!line["flow"].empty() || line["power"].empty()) {
        if (std::string error = cellNumber(line, "flow", NumberRange::Positive, flow); !error.empty())
            return error;
    } else {
        const auto powerUnit = unitIndex(state.engine.powerUnits, line["power_unit"], state.engine.powerUnitIndex);
        if (!powerUnit)
            return "unknown power unit '" + line["power_unit"] + "'";
        unitState.engine.powerUnitIndex = *powerUnit;
        float power = 0.0f, supply = 0.0f, back = 0.0f;
        if (std::string error = cellNumber(line, "power", NumberRange::Positive, power); !error.empty())
            return error;
        for (auto [column, value] : {std::pair{"supply", &supply}, {"return", &back}})
            if (std::string error = cellNumber(line, column, NumberRange::Any, *value); !error.empty())
                return error;
        // Written as a negated greater-than test so that a NaN difference is refused too, which a
        // plain less-or-equal test would let through.
        const float difference = temperatureDifferenceKelvin(unitState, supply, back);
        if (!(difference > 0.0f))
            return "no flow from the power: supply '" + line["supply"] + "' and return '" + line["return"] +
                   "' must differ";
        // The power is converted to the base unit first. flowFromPower gives nothing when the
        // fluid lacks the properties it needs.
        const auto fromPower = flowFromPower(unitState, powerToBase(unitState, power), difference);
        if (!fromPower)
            return "no flow from the power: the fluid has no usable density or specific heat";
        flow = *fromPower;
    }
    // Both paths end here. The flow in the row's unit becomes l/s, and this fails when the unit
    // needs a density that the fluid lacks.
    const auto base = flowToBase(unitState, flow);
    if (!base)
        return "the flow unit needs a fluid density";
    litresPerSecond = *base;
    return {};
}

// The canonical spelling of a column name typed in any case; the name as
// typed when it is none of them.
std::string columnName(const std::string& typed, const std::vector<const char*>& required,
                       const std::vector<const char*>& optional)
{
    // Required names are searched before optional ones. Returning the name as typed lets
    // headerColumns report it as unknown.
    for (const auto* names : {&required, &optional})
        for (const char* name : *names)
            if (equalsIgnoringCase(typed, name))
                return name;
    return typed;
}

} // namespace

std::optional<std::uint8_t> unitIndex(const std::vector<UnitEntry>& units, const std::string& label,
                                      std::uint8_t inForce)
{
    // An empty label keeps the unit in force. Otherwise the label is matched against the list
    // without regard to case, so "L/S" finds "l/s", and the match's position becomes the index. No
    // match gives nullopt, so the caller can name the label in its message.
    if (label.empty())
        return inForce;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (equalsIgnoringCase(units[i].label, label))
            return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

std::string cellNumber(const CsvLine& line, const std::string& column, NumberRange range, float& value)
{
    return rangedNumber(column, line[column], range, value);
}

std::string pipeSectionOf(const CsvLine& line, const std::string& prefix, std::optional<PipeSection>& pipe)
{
    // A section counts as given when any of its four cells holds text. Length and inner diameter
    // are then required and positive. Roughness and zeta keep what a default PipeSection holds
    // when their cells are empty.
    const std::string length = prefix + "length_m", diameter = prefix + "inner_diameter_mm",
                      roughness = prefix + "roughness_mm", zeta = prefix + "zeta";
    const bool any = !line[length].empty() || !line[diameter].empty() || !line[roughness].empty() ||
                     !line[zeta].empty();
    if (!any)
        return {};
    PipeSection section;
    for (auto [column, value] : {std::pair{&length, &section.lengthM}, {&diameter, &section.innerDiameterMm}}) {
        if (line[*column].empty())
            return "a pipe section needs " + *column;
        if (std::string error = cellNumber(line, *column, NumberRange::Positive, *value); !error.empty())
            return error;
    }
    for (auto [column, value] : {std::pair{&roughness, &section.roughnessMm}, {&zeta, &section.zeta}})
        if (!line[*column].empty())
            if (std::string error = cellNumber(line, *column, NumberRange::NotNegative, *value); !error.empty())
                return error;
    // The roughness must stay below the radius. For example, a 10 mm inner diameter refuses a
    // roughness of 5 mm or more.
    if (section.roughnessMm * 2.0f >= section.innerDiameterMm)
        return roughness + " '" + line[roughness] + "' is not below half the inner diameter";
    // pipe is written only after every check passes, so a failed line leaves it unset.
    pipe = section;
    return {};
}

std::string lossOf(const CsvLine& line, const AppState& state, const std::string& column, float& kilopascal)
{
    // Reads the cell in the row's pressure unit, or in the unit in force when pressure_unit is
    // empty, and converts it to kPa with that unit's factor.
    const auto unit = unitIndex(state.engine.pressureUnits, line["pressure_unit"], state.engine.pressureUnitIndex);
    if (!unit)
        return "unknown pressure unit '" + line["pressure_unit"] + "'";
    if (std::string error = cellNumber(line, column, NumberRange::NotNegative, kilopascal); !error.empty())
        return error;
    kilopascal = toBase(kilopascal, state.engine.pressureUnits[*unit].factor);
    return {};
}

std::string lossOrPipeOf(const CsvLine& line, const AppState& state, const std::string& lossColumn,
                         const std::string& pipePrefix, const std::string& pipeName, float& loss,
                         std::optional<PipeSection>& pipe)
{
    // A pipe section and a typed loss exclude each other. With neither given, nothing is read and
    // loss keeps its value, and circuitOf refuses the line afterwards.
    if (std::string error = pipeSectionOf(line, pipePrefix, pipe); !error.empty())
        return error;
    if (pipe && !line[lossColumn].empty())
        return lossColumn + " '" + line[lossColumn] + "' and " + pipeName + " are both given; keep one";
    if (pipe || line[lossColumn].empty())
        return {};
    return lossOf(line, state, lossColumn, loss);
}

std::string circuitOf(const CsvLine& line, const AppState& state, BranchCircuit& circuit)
{
    circuit.designation = line["designation"];
    if (std::string error = flowOf(line, state, circuit.flow); !error.empty())
        return error;
    if (std::string error = lossOf(line, state, "circuit_loss", circuit.circuitLoss); !error.empty())
        return error;
    if (std::string error =
            lossOrPipeOf(line, state, "riser_loss", "pipe_", "a pipe section", circuit.riserLoss, circuit.pipe);
        !error.empty())
        return error;
    // This is checked here because lossOrPipeOf lets an empty loss pass without a section.
    if (!circuit.pipe && line["riser_loss"].empty())
        return "riser_loss is empty and no pipe section (pipe_length_m, pipe_inner_diameter_mm) is given";
    if (!line["control_valve_kvs"].empty()) {
        float kvs = 0.0f;
        if (std::string error = cellNumber(line, "control_valve_kvs", NumberRange::Positive, kvs); !error.empty())
            return error;
        circuit.controlValveKvs = kvs;
    }
    if (!line["presetting"].empty()) {
        float presetting = 0.0f;
        if (std::string error = cellNumber(line, "presetting", NumberRange::NotNegative, presetting); !error.empty())
            return error;
        circuit.presettingFound = presetting;
    }
    // The kind is checked last, so its result is the result of the whole line.
    return cellWord(line, "kind", kKinds, circuit.kind);
}

std::vector<std::string> trimmedCells(const std::string& text)
{
    std::vector<std::string> cells = splitCsvLine(text);
    // Each cell loses the whitespace around it, so header names and values compare without stray
    // spaces.
    for (std::string& cell : cells)
        cell = trimmedText(cell);
    return cells;
}

std::string headerColumns(const std::string& header, const std::vector<const char*>& required,
                          const std::vector<const char*>& optional, std::map<std::string, std::size_t>& columns)
{
    // Tabs or commas with no semicolon mean the file uses another separator. Saying so helps more
    // than the missing-column message that would follow.
    if (header.find(';') == std::string::npos && header.find('\t') != std::string::npos)
        return "the header has no semicolon; the cells are separated by semicolons, not tabs";
    if (header.find(';') == std::string::npos && header.find(',') != std::string::npos)
        return "the header has no semicolon; the cells are separated by semicolons, not commas";
    const std::vector<std::string> names = trimmedCells(header);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!columns.emplace(columnName(names[i], required, optional), i).second)
            return "the column " + names[i] + " appears twice in the header";
    for (const char* name : required)
        if (!columns.count(name))
            return std::string("the header lacks the column ") + name;
    // Only names that matched nothing keep their typed spelling, so this loop finds exactly the
    // columns that are outside both lists.
    for (const auto& [name, index] : columns) {
        bool known = false;
        for (const auto* names : {&required, &optional})
            for (const char* allowed : *names)
                known = known || name == allowed;
        if (!known)
            return "unknown column '" + name + "' in the header";
    }
    return {};
}

std::string kindWord(BranchValveKind kind)
{
    for (const CellWord<BranchValveKind>& word : kKinds)
        if (word.value == kind)
            return word.word;
    // Falls back to the first word for a value that is not in kKinds.
    return kKinds.front().word;
}
