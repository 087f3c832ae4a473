/*
 * Turns a branch's sizing results into the texts that the window and the design view show: a table
 * row per circuit, the duty point, and any notice that the result is incomplete. Each entry of
 * kColumns pairs a key, a heading text id and a unit with either a text getter or a number getter
 * over a CellInput, which bundles one circuit, its result and the branch's settings. textsOf first
 * keeps the columns whose Shown condition the branch meets. It then builds one CellInput per
 * circuit that has both an input and a result, and passes both lists to fillResultTable. The
 * header also declares the warning, valve-kind, pipe-series and suggested-size helpers beside the
 * two entry points.
 */
#include "branch/branch_result_texts.h"

#include "app/unit_conversion.h"
#include "branch/branch_design_text_ids.h"
#include "branch/branch_text_ids.h"
#include "data/text_format.h"
#include "data/text_table.h"

#include <array>
#include <map>
#include <string_view>

namespace {

using namespace branch_text;

// Columns only a branch with pipe sections, with those and a series to
// suggest sizes from, or with control valves has.
enum class Shown { Always, WithPipes, WithPipeSeries, WithControlValves };

// Holds everything a column's getter may read for one row. It holds references, so it must not
// outlive the state, branch and result it was built from; textsOf keeps all of them alive for the
// whole fill. number is 1-based, as the number column shows it.
struct CellInput {
    const AppState& state;
    std::size_t number;
    const BranchCircuit& circuit;
    const CircuitResult& result;
    const BranchSettings& settings;
};

// Fixed- and variable-orifice valves count as static and pressure-independent ones do not. This
// decides whether a row shows Kv and opening or dp_min.
bool isStatic(const BranchCircuit& circuit)
{
    return circuit.kind != BranchValveKind::PressureIndependent;
}

// Joins the circuit's warnings in their stored order with "; " between them, so no separator comes
// first. Two warnings give "A; B", and none gives an empty cell.
std::u16string warningsOf(const CellInput& in)
{
    std::u16string text;
    for (const BranchWarning warning : in.result.warnings)
        text += (text.empty() ? u"" : u"; ") + warningText(in.state, warning, in.settings, in.result.valve);
    return text;
}

using Figure = std::optional<float>;

// Reads one member of the section result through a pointer to member. A circuit without a pipe
// section gets no figure, so its cell stays empty instead of showing zero.
Figure sectionFigure(const CellInput& in, float SectionResult::*field)
{
    return in.result.section ? Figure(*in.result.section.*field) : std::nullopt;
}

// Figures of the valve found, of a static valve or of the other kind.
Figure valveFigure(const CellInput& in, bool staticOnly, float value)
{
    // Gives the value only when a valve was found and its kind matches. With staticOnly true, Kv
    // and opening appear only for fixed or variable orifice valves; with false, dp_min appears
    // only for pressure-independent ones.
    return in.result.valve.found && isStatic(in.circuit) == staticOnly ? Figure(value) : std::nullopt;
}

using Column = ResultColumn<CellInput>;

// The order here is the column order of the table. Text columns give their getter as the fourth
// item. Number columns pass nullptr there and give a Figure getter fifth, which is paired with
// their UnitOf. The 23 counts the entries below. A key listed in kOptionalColumns must match a key
// here exactly, or that column is always shown.
const std::array<Column, 23> kColumns{{
    {"number", kNumber, UnitOf::None, [](const CellInput& in) { return utf8ToUtf16(std::to_string(in.number)); }},
    {"designation", kDesignation, UnitOf::None, [](const CellInput& in) { return utf8ToUtf16(in.circuit.designation); }},
    {"kind", kValveType, UnitOf::None,
     [](const CellInput& in) { return valveKindName(in.state.languageIndex, in.circuit.kind); }},
    {"flow", kFlowRate, UnitOf::Flow, nullptr, [](const CellInput& in) { return Figure(in.result.flow); }},
    {"riser_loss_to_take_off", kRiserLossToTakeOff, UnitOf::Pressure, nullptr,
     [](const CellInput& in) { return Figure(in.result.riserUpTo); }},
    {"section_flow", kSectionFlow, UnitOf::Flow, nullptr,
     [](const CellInput& in) { return sectionFigure(in, &SectionResult::flow); }},
    {"velocity", kVelocity, UnitOf::Velocity, nullptr,
     [](const CellInput& in) { return sectionFigure(in, &SectionResult::velocity); }},
    {"pressure_gradient", kPressureGradient, UnitOf::None, nullptr,
     [](const CellInput& in) { return sectionFigure(in, &SectionResult::pressureGradient); }},
    {"suggested_size", kSuggestedSize, UnitOf::None,
     [](const CellInput& in) { return suggestedSizeText(in.result.section); }},
    {"suggested_inner_diameter_mm", kSuggestedDiameter, UnitOf::None, nullptr,
     [](const CellInput& in) { return suggestedDiameter(in.result.section); }},
    {"section_loss", kSectionLoss, UnitOf::Pressure, nullptr,
     [](const CellInput& in) { return in.result.section ? Figure(in.result.riserLoss) : std::nullopt; }},
    {"circuit_loss", kCircuitLoss, UnitOf::Pressure, nullptr,
     [](const CellInput& in) { return Figure(in.result.circuitLoss); }},
    {"control_valve_dp", kDpControlValve, UnitOf::Pressure, nullptr,
     [](const CellInput& in) { return in.circuit.controlValveKvs ? Figure(in.result.controlValveDp) : std::nullopt; }},
    {"authority", kAuthority, UnitOf::None, nullptr, [](const CellInput& in) { return in.result.authority; }},
    {"valve_dp", kDpValve, UnitOf::Pressure, nullptr, [](const CellInput& in) { return Figure(in.result.valveDp); }},
    {"model", kNameType, UnitOf::None, [](const CellInput& in) { return utf8ToUtf16(in.result.valve.model); }},
    {"nominal_size", kNominalSize, UnitOf::None,
     [](const CellInput& in) { return utf8ToUtf16(in.result.valve.nominalSize); }},
    {"material_number", kMaterialNumber, UnitOf::None,
     [](const CellInput& in) { return utf8ToUtf16(in.result.valve.technicalCode); }},
    {"presetting", kPresetting, UnitOf::None, nullptr,
     [](const CellInput& in) { return in.result.valve.found ? Figure(in.result.valve.presetting) : std::nullopt; }},
    {"kv", kKvValue, UnitOf::None, nullptr,
     [](const CellInput& in) { return valveFigure(in, true, in.result.valve.kvAtSetting); }},
    {"opening_percent", kOpening, UnitOf::None, nullptr,
     [](const CellInput& in) { return valveFigure(in, true, in.result.valve.opening * 100.0f); }},
    {"dp_min", kDpMin, UnitOf::Pressure, nullptr,
     [](const CellInput& in) { return valveFigure(in, false, in.result.valve.dpMin); }},
    {"warnings", kWarnings, UnitOf::None, warningsOf},
}};

// The columns only a branch with pipe sections or control valves has, by key.
const std::map<std::string_view, Shown> kOptionalColumns{
    {"section_flow", Shown::WithPipes},          {"velocity", Shown::WithPipes},
    {"pressure_gradient", Shown::WithPipes},       {"suggested_size", Shown::WithPipeSeries},
    {"suggested_inner_diameter_mm", Shown::WithPipeSeries},
    {"section_loss", Shown::WithPipes},          {"control_valve_dp", Shown::WithControlValves},
    {"authority", Shown::WithControlValves},
};

// A column missing from kOptionalColumns is shown always. The lookup goes by key, so renaming a
// key in kColumns but not in the map makes that column always shown.
Shown shownWith(const Column& column)
{
    const auto optional = kOptionalColumns.find(column.key);
    return optional == kOptionalColumns.end() ? Shown::Always : optional->second;
}

// A pressure given in kPa as the user reads it: number and unit in force.
std::u16string pressureText(const AppState& state, float kilopascal)
{
    // Converts from kPa into the pressure unit in force before formatting, so a warning's limit
    // reads in the same unit as the table's pressure columns.
    return resultNumber(pressureFromBase(state, kilopascal)) + u" " + utf8ToUtf16(pressureUnitLabel(state));
}

} // namespace

std::u16string pipeSeriesName(int language, PipeSeries series)
{
    // Adds the enum's underlying value to kNoPipeSeries. So the series' texts must sit in
    // consecutive ids in PipeSeries' order, and the enum's values must count up from zero.
    return std::u16string(TextTable::text(language, branch_design_text::kNoPipeSeries + static_cast<int>(series)));
}

std::u16string suggestedSizeText(const std::optional<SectionResult>& section)
{
    // Returns empty when there is no section or the section holds no suggestion.
    return section && section->suggested ? utf8ToUtf16(section->suggested->name) : std::u16string();
}

std::optional<float> suggestedDiameter(const std::optional<SectionResult>& section)
{
    return section && section->suggested ? std::optional<float>(section->suggested->innerDiameterMm) : std::nullopt;
}

std::u16string valveKindName(int language, BranchValveKind kind)
{
    // Pressure-independent breaks out to the return after the switch, and that return also catches
    // any value outside the enum.
    switch (kind) {
    case BranchValveKind::FixedOrifice: return std::u16string(TextTable::text(language, kFixedOrificeFamily));
    case BranchValveKind::VariableOrifice: return std::u16string(TextTable::text(language, kVariableOrificeFamily));
    case BranchValveKind::PressureIndependent: break;
    }
    return std::u16string(TextTable::text(language, kPressureIndependentFamily));
}

std::u16string warningText(const AppState& state, BranchWarning warning, const BranchSettings& settings,
                           const BranchValve& valve)
{
    const int language = state.languageIndex;
    // Each case fills its text's %s with the limit that was broken, taken from the branch settings
    // or from the valve. The velocity gets a fixed m/s suffix, pressures are converted into the
    // unit in force, and authority and gradient appear as bare numbers.
    switch (warning) {
    case BranchWarning::NoValve:
        // The required Kv is appended in parentheses only when sizing computed one above zero, for
        // example required Kv 2.5 inside the brackets after the no-valve text.
        if (valve.requiredKv > 0.0f)
            return std::u16string(TextTable::text(language, kNoValve)) + u" (Kv " +
                   formatText(TextTable::text(language, kRequired), {resultNumber(valve.requiredKv)}) + u")";
        return std::u16string(TextTable::text(language, kNoValve));
    case BranchWarning::VelocityAboveLimit:
        return formatText(TextTable::text(language, kVelocityAboveLimit),
                          {resultNumber(settings.limits.velocityLimit) + u" m/s"});
    case BranchWarning::LowAuthority:
        return formatText(TextTable::text(language, kAuthorityBelowLimit), {resultNumber(settings.limits.authorityLimit)});
    case BranchWarning::PresettingOutsideScale:
        return std::u16string(TextTable::text(language, kPresettingOutsideScale));
    case BranchWarning::NoiseRisk:
        return formatText(TextTable::text(language, kNoiseRisk), {pressureText(state, settings.limits.noiseLimit)});
    case BranchWarning::GradientAboveLimit:
        return formatText(TextTable::text(language, kGradientAboveLimit),
                          {resultNumber(settings.limits.gradientLimit)});
    case BranchWarning::ControlValveAboveLimit:
        return formatText(TextTable::text(language, kControlValveAboveLimit),
                          {pressureText(state, settings.limits.controlValveMaxDp)});
    // AbovePicvMaximum breaks out to the final return, which states the valve's own maximum dp.
    case BranchWarning::AbovePicvMaximum: break;
    }
    return formatText(TextTable::text(language, kAbovePicvMaximum), {pressureText(state, valve.dpMaxKpa)});
}

namespace {

// Design columns appear only in the design view (withDesignColumns) and only when at least one
// circuit has the pipe section or control valve they describe. A branch with no circuits shows
// none of them.
bool isShown(Shown shown, const Branch& branch, bool withDesignColumns)
{
    const auto any = [&branch](auto has) {
        for (const BranchCircuit& circuit : branch.circuits)
            if (has(circuit))
                return true;
        return false;
    };
    switch (shown) {
    case Shown::Always: return true;
    case Shown::WithPipes:
        return withDesignColumns && any([](const BranchCircuit& circuit) { return circuit.pipe.has_value(); });
    case Shown::WithPipeSeries:
        // A suggested size needs a chosen series and also the pipe columns, so this case reuses
        // the WithPipes test.
        return branch.settings.limits.pipeSeries != PipeSeries::None &&
               isShown(Shown::WithPipes, branch, withDesignColumns);
    case Shown::WithControlValves: break;
    }
    return withDesignColumns && any([](const BranchCircuit& circuit) { return circuit.controlValveKvs.has_value(); });
}

BranchResultTexts textsOf(const AppState& state, const Branch& branch, const BranchResult& result,
                          bool withDesignColumns)
{
    BranchResultTexts texts;
    std::vector<const Column*> columns;
    for (const Column& column : kColumns)
        if (isShown(shownWith(column), branch, withDesignColumns))
            columns.push_back(&column);
    std::vector<CellInput> inputs;
    std::vector<std::u16string> names;
    // The rows stop at the shorter of the two lists. This way, a result computed before circuits
    // were added or removed never reads past either vector.
    for (std::size_t i = 0; i < result.circuits.size() && i < branch.circuits.size(); ++i)
        inputs.push_back({state, i + 1, branch.circuits[i], result.circuits[i], branch.settings});
    // Names cover every circuit, not only those with a result. They use the same 1-based numbering
    // as the number column, so the third circuit becomes "3" followed by its designation.
    for (std::size_t i = 0; i < branch.circuits.size(); ++i)
        names.push_back(utf8ToUtf16(std::to_string(i + 1)) + u" " + utf8ToUtf16(branch.circuits[i].designation));
    fillResultTable(texts, state, columns, inputs);
    // Passes the pump head, the total flow, the index circuit and the unsized circuits together
    // with the text ids that label them. The names let those circuits be shown by number and
    // designation.
    fillDutyPoint(texts, state,
                  {result.pumpHead, result.totalFlow, kIndexCircuit, result.indexCircuit, kResultIncomplete,
                   result.unsized},
                  names);
    // This is set last, so it overrides any incomplete notice that the fill before may have set.
    if (result.gap == BranchGap::PipeFluidUnknown)
        texts.incomplete = std::u16string(TextTable::text(state.languageIndex, branch_design_text::kPipesWaterOnly));
    return texts;
}

} // namespace

BranchResultTexts branchResultTexts(const AppState& state, const Branch& branch, const BranchResult& result)
{
    // The plain view: no pipe or control valve columns, whatever the circuits hold.
    return textsOf(state, branch, result, false);
}

BranchResultTexts branchDesignTexts(const AppState& state, const Branch& branch, const BranchResult& result)
{
    // The design view: optional columns appear where the circuits have the data for them.
    return textsOf(state, branch, result, true);
}
