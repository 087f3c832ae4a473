/*
 * Balances one branch in two phases. prepareBranch computes each circuit's flow, its riser and
 * return losses (from a pipe or as typed), its control valve drop and its least valve drop; these
 * go into CircuitPressures, and pressure-independent valves are chosen here at their flow alone.
 * finishBranch passes those pressures to balanceHeads, sizes each static valve at the drop it was
 * given, and derives the warnings. Both phases size on a copy holding only the engine settings,
 * clearing the engine's numbers before each sizing, so the caller's state is left unchanged.
 * balanceBranch chains the two, reading the catalogue's static rows once.
 */
#include "branch/balance_branch.h"

#include "app/unit_conversion.h"
#include "branch/branch_heads.h"
#include "branch/control_valve_drop.h"
#include "branch/glycol_properties.h"
#include "branch/pipe_section_loss.h"
#include "branch/static_drop_ranges.h"
#include "sizing/flow_coefficient.h"
#include "sizing/hydraulic_factors.h"
#include "sizing/valve_families.h"

#include <algorithm>
#include <utility>

namespace {

// A valve found without a presetting curve keeps the numbers of the sizing
// before it in the engine; in a branch those would belong to another
// circuit, so every circuit starts from zero.
void clearNumbers(AppState& engine)
{
    engine.fobvPresetting = engine.fobvKvAtSetting = engine.fobvOpening = 0.0f;
    engine.vobvPresetting = engine.vobvKvAtSetting = engine.vobvOpening = 0.0f;
    engine.picvPresetting = engine.picvFlowAtSetting = engine.picvDpMin = 0.0f;
}

// Works for any row type with model, nominalSize and technicalCode; it also marks the valve as
// found.
template <typename Row>
void describe(BranchValve& valve, const Row& row)
{
    valve.found = true;
    valve.model = row.model;
    valve.nominalSize = row.nominalSize;
    valve.technicalCode = row.technicalCode;
}

// A pressure-independent valve is chosen by flow only. With no candidates or no chosen row, the
// default valve is returned with found false.
BranchValve picvAt(AppState& engine, ProductDb& db, float flow)
{
    clearNumbers(engine);
    selectPicv(engine, db, flow, std::nullopt);
    BranchValve valve;
    if (engine.picvFound == 0 || !engine.picvChosen)
        return valve;
    const PicvRow& row = engine.picvRows[*engine.picvChosen];
    describe(valve, row);
    valve.presetting = engine.picvPresetting;
    valve.flowAtSetting = engine.picvFlowAtSetting;
    valve.dpMin = engine.picvDpMin;
    // The row's fourthNumber is kept as the catalogue maximum in kPa, which warningsOf compares
    // against.
    valve.dpMaxKpa = row.fourthNumber;
    // The upper check applies only when presetFull is positive; a zero presetFull tests the scale
    // start alone.
    valve.outsideScale =
        valve.presetting < row.presetStart || (row.presetFull > 0.0f && valve.presetting > row.presetFull);
    return valve;
}

// Shared by fixed and variable orifice rows. An opening above 1 means the valve would have to open
// past full opening.
template <typename Row>
BranchValve staticValve(const std::vector<Row>& rows, std::int32_t found, ChosenRow chosen, float presetting,
                        float kv, float opening)
{
    BranchValve valve;
    if (found == 0 || !chosen)
        return valve;
    describe(valve, rows[*chosen]);
    valve.presetting = presetting;
    valve.kvAtSetting = kv;
    valve.opening = opening;
    valve.outsideScale = presetting < rows[*chosen].presetStart || opening > 1.0f;
    return valve;
}

// The Kv a static valve needs for (Q, dP), as the single-valve view shows it.
float requiredKvOf(const AppState& engine, float flow, float valveDp)
{
    // Without hydraulic factors the required Kv is reported as 0.
    const std::optional<HydraulicFactors> factors = hydraulicFactors(engine);
    if (!factors)
        return 0.0f;
    return requiredFlowCoefficient(factors->relativeDensity, factors->flowFactor, flow, factors->pressureFactor,
                                   valveDp)
        .kv;
}

std::vector<BranchWarning> warningsOf(const AppState& engine, const HydraulicLimits& limits, BranchValveKind kind,
                                      const CircuitResult& circuit)
{
    std::vector<BranchWarning> warnings;
    // An absent section (typed loss, no pipe) never raises a pipe warning.
    const auto tooFast = [&](const std::optional<SectionResult>& section) {
        return section && section->velocity > limits.velocityLimit;
    };
    const auto tooSteep = [&](const std::optional<SectionResult>& section) {
        return section && section->pressureGradient > limits.gradientLimit;
    };
    if (tooFast(circuit.section) || tooFast(circuit.returnSection))
        warnings.push_back(BranchWarning::VelocityAboveLimit);
    if (tooSteep(circuit.section) || tooSteep(circuit.returnSection))
        warnings.push_back(BranchWarning::GradientAboveLimit);
    if (circuit.authority && *circuit.authority < limits.authorityLimit)
        warnings.push_back(BranchWarning::LowAuthority);
    // The drop is converted to the base unit, because the limits are compared in it.
    if (pressureToBase(engine, circuit.controlValveDp) > limits.controlValveMaxDp)
        warnings.push_back(BranchWarning::ControlValveAboveLimit);
    // Without a valve, the checks that need one are skipped; the pipe, authority and control valve
    // checks above still apply.
    if (!circuit.valve.found) {
        warnings.push_back(BranchWarning::NoValve);
        return warnings;
    }
    if (circuit.valve.outsideScale)
        warnings.push_back(BranchWarning::PresettingOutsideScale);
    const float valveDpKpa = pressureToBase(engine, circuit.valveDp);
    // Only static valves are checked against the noise limit. Pressure-independent valves are
    // checked against their catalogue maximum, and only when that maximum is positive.
    if (kind != BranchValveKind::PressureIndependent && valveDpKpa > limits.noiseLimit)
        warnings.push_back(BranchWarning::NoiseRisk);
    if (kind == BranchValveKind::PressureIndependent && circuit.valve.dpMaxKpa > 0.0f &&
        valveDpKpa > circuit.valve.dpMaxKpa)
        warnings.push_back(BranchWarning::AbovePicvMaximum);
    return warnings;
}

// A riser section's loss in kPa: its pipe's at the flow it carries (l/s),
// else the typed one. A pipe without a known fluid leaves the result
// incomplete.
float sectionLossKpa(const AppState& engine, const HydraulicLimits& limits, float typedKpa,
                     const std::optional<PipeSection>& pipe, float litresPerSecond,
                     const std::optional<FluidProperties>& fluid, std::optional<SectionResult>& section,
                     BranchResult& result)
{
    // With no pipe, the typed loss stands and no section is produced.
    if (!pipe)
        return typedKpa;
    // A pipe whose fluid is unknown still falls back to the typed loss, but the gap marks the
    // branch incomplete.
    if (!fluid) {
        result.gap = BranchGap::PipeFluidUnknown;
        return typedKpa;
    }
    // The flow passed in is in l/s, the base unit, so no conversion is needed before the pipe
    // calculation.
    const SectionHydraulics hydraulics = pipeSectionLoss(*pipe, litresPerSecond, *fluid);
    section = sectionResultOf(engine, litresPerSecond, hydraulics, limits, *fluid);
    return static_cast<float>(hydraulics.lossKpa);
}

} // namespace

SectionResult sectionResultOf(const AppState& engine, float litresPerSecond, const SectionHydraulics& hydraulics,
                              const HydraulicLimits& limits, const FluidProperties& fluid)
{
    // A flow that cannot be converted to the unit in force is shown as 0.
    return {flowFromBase(engine, litresPerSecond).value_or(0.0f), static_cast<float>(hydraulics.velocity),
            static_cast<float>(hydraulics.reynolds), static_cast<float>(hydraulics.frictionFactor),
            static_cast<float>(hydraulics.gradientPaPerM), suggestedPipe(limits, litresPerSecond, fluid)};
}

BranchValve staticValveAt(AppState& engine, ProductDb& db, BranchValveKind kind, float flow, float valveDp)
{
    clearNumbers(engine);
    // Any kind other than FixedOrifice is sized as a variable orifice.
    if (kind == BranchValveKind::FixedOrifice) {
        sizeFixedOrifice(engine, db, flow, valveDp, std::nullopt);
        return staticValve(engine.fobvRows, engine.fobvFound, engine.fobvChosen, engine.fobvPresetting,
                           engine.fobvKvAtSetting, engine.fobvOpening);
    }
    sizeVariableOrifice(engine, db, flow, valveDp, std::nullopt);
    return staticValve(engine.vobvRows, engine.vobvFound, engine.vobvChosen, engine.vobvPresetting,
                       engine.vobvKvAtSetting, engine.vobvOpening);
}

// Below the least drop the valve would be sized fully open and still take
// more. The drop where a valve just reaches full opening can
// round to a Kv a hair above its kv_max in the query; the engine itself has
// the last word, a few float steps up.
std::optional<float> leastStaticDrop(AppState& engine, ProductDb& db, const StaticValveRows& rows,
                                     BranchValveKind kind, float flow, float minimum)
{
    // Each pass takes the lowest candidate drop, not below minimum, from the ranges that remain.
    std::vector<DropRange> ranges = staticDropRanges(engine, rows, kind, flow);
    while (const std::optional<float> least = leastDropFrom(ranges, minimum)) {
        float drop = *least;
        // Tries the drop and up to three slightly larger ones. For example, 10 becomes 10.00001,
        // then 10.00002, then 10.00003 (approximately).
        for (int nudge = 0; nudge < 4; ++nudge, drop *= 1.000001f)
            if (staticValveAt(engine, db, kind, flow, drop).found)
                return drop;
        // That row is out of the engine's reach after all; try the next.
        for (DropRange& range : ranges)
            if (std::max(range.low, minimum) == *least)
                range.high = -1.0f;
    }
    // No range yielded a valve the engine accepts, so no valve of this kind carries the flow.
    return std::nullopt;
}

AppState engineSettingsOf(const AppState& state)
{
    // Everything but the engine settings keeps its default, so no earlier selection leaks into the
    // sizing.
    AppState engine;
    engine.engine = state.engine;
    return engine;
}

std::optional<FluidProperties> pipeFluidOf(const AppState& state, float celsius)
{
    // Water is the first fluid of every catalogue, the ethylene glycol
    // mixtures from 10 to 50 % follow it.
    const std::size_t fluid = static_cast<std::size_t>(state.engine.fluidIndex);
    // Any nonzero index is passed as it stands to the glycol table.
    return fluid == 0 ? waterAt(celsius) : ethyleneGlycolAt(fluid, celsius);
}

PreparedBranch prepareBranch(const AppState& state, ProductDb& db, const Branch& branch,
                             const std::vector<ReturnSection>& returns, const StaticValveRows& staticRows)
{
    AppState engine = engineSettingsOf(state);
    const std::size_t count = branch.circuits.size();
    PreparedBranch prepared;
    BranchResult& result = prepared.result;
    std::vector<CircuitPressures>& pressures = prepared.pressures;
    result.circuits.resize(count);
    pressures.resize(count);
    // The branch minimum is stored in the base unit, but drops are compared in the unit in force,
    // so it is converted first.
    const float minimumStatic = pressureFromBase(engine, branch.settings.limits.minimumStaticDp);
    // Falls back to a default-constructed factor set when the factors cannot be derived.
    const float relativeDensity = hydraulicFactors(engine).value_or(HydraulicFactors{}).relativeDensity;
    const HydraulicLimits& limits = branch.settings.limits;
    const std::optional<FluidProperties> fluid = pipeFluidOf(state, limits.fluidTemperature);

    // Section i carries the flow of circuits i..n.
    std::vector<float> sectionFlow(count + 1, 0.0f);
    // For flows 0.1, 0.2 and 0.3 this gives sectionFlow = [0.6, 0.5, 0.3, 0]. The extra trailing
    // zero lets the last circuit read index i + 1.
    for (std::size_t i = count; i-- > 0;)
        sectionFlow[i] = sectionFlow[i + 1] + branch.circuits[i].flow;
    result.totalFlow = flowFromBase(engine, sectionFlow[0]).value_or(0.0f);

    float returnFlow = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const BranchCircuit& input = branch.circuits[i];
        CircuitResult& circuit = result.circuits[i];
        // Added before the return is sized, so return i includes circuit i itself.
        returnFlow += input.flow;
        circuit.flow = flowFromBase(engine, input.flow).value_or(0.0f);
        circuit.circuitLoss = pressureFromBase(engine, input.circuitLoss);
        circuit.riserLoss = pressureFromBase(
            engine, sectionLossKpa(engine, limits, input.riserLoss, input.pipe, sectionFlow[i], fluid, circuit.section, result));
        // Circuits beyond the list of returns keep a return loss of 0.
        if (i < returns.size()) {
            // The return after circuit i carries circuits 1..i.
            const ReturnSection& back = returns[i];
            circuit.returnLoss = pressureFromBase(
                engine, sectionLossKpa(engine, limits, back.loss, back.pipe, returnFlow, fluid, circuit.returnSection, result));
        }
        // Without a Kvs the control valve drop stays 0.
        if (input.controlValveKvs)
            circuit.controlValveDp =
                pressureFromBase(engine, controlValveDrop(input.flow, *input.controlValveKvs, relativeDensity));
        pressures[i].riserLoss = circuit.riserLoss;
        pressures[i].returnLoss = circuit.returnLoss;
        // The control valve drop is folded into the circuit loss, so the heads cover it as well.
        pressures[i].circuitLoss = circuit.circuitLoss + circuit.controlValveDp;
        if (input.kind == BranchValveKind::PressureIndependent) {
            circuit.valve = picvAt(engine, db, circuit.flow);
            // An unfound valve keeps dpMin at 0, so its minimum drop is 0 and the circuit is
            // listed as unsized.
            pressures[i].minimumValveDp = circuit.valve.dpMin;
            if (!circuit.valve.found)
                result.unsized.push_back(i);
        } else {
            const std::optional<float> least =
                leastStaticDrop(engine, db, staticRows, input.kind, circuit.flow, minimumStatic);
            // When no valve is found, the branch minimum still stands in, so that heads can be
            // computed for an incomplete branch.
            pressures[i].minimumValveDp = least.value_or(minimumStatic);
            if (!least)
                result.unsized.push_back(i);
        }
        circuit.minimumValveDp = pressures[i].minimumValveDp;
    }
    // A PipeFluidUnknown gap set earlier takes precedence over NoValveForFlow.
    if (!result.unsized.empty() && result.gap == BranchGap::None)
        result.gap = BranchGap::NoValveForFlow;
    result.complete = result.gap == BranchGap::None;
    return prepared;
}

BranchResult finishBranch(const AppState& state, ProductDb& db, const Branch& branch, PreparedBranch prepared,
                          std::optional<float> availableHead)
{
    AppState engine = engineSettingsOf(state);
    BranchResult result = std::move(prepared.result);
    // Without an available head, the heads follow the branch's own need.
    const BranchHeads heads = balanceHeads(prepared.pressures, availableHead);
    result.pumpHead = heads.pumpHead;
    result.indexCircuit = heads.indexCircuit;
    for (std::size_t i = 0; i < result.circuits.size(); ++i) {
        const BranchValveKind kind = branch.circuits[i].kind;
        CircuitResult& circuit = result.circuits[i];
        circuit.riserUpTo = heads.riserUpTo[i];
        circuit.valveDp = heads.valveDp[i];
        // Requires a head above the riser loss up to this circuit, which keeps the divisor
        // positive. For example, a drop of 10 with H = 50 and S_i = 10 gives 10 / 40 = 0.25.
        if (branch.circuits[i].controlValveKvs && heads.pumpHead > circuit.riserUpTo)
            circuit.authority = circuit.controlValveDp / (heads.pumpHead - circuit.riserUpTo);
        if (kind != BranchValveKind::PressureIndependent) {
            // Replaces the static valve with one sized at its final drop v_i. Pressure-independent
            // valves keep the one chosen during preparation.
            circuit.valve = staticValveAt(engine, db, kind, circuit.flow, circuit.valveDp);
            // Filled in whether or not a valve was found, so the duty's need is shown either way.
            circuit.valve.requiredKv = requiredKvOf(engine, circuit.flow, circuit.valveDp);
        }
        circuit.warnings = warningsOf(engine, branch.settings.limits, kind, circuit);
    }
    return result;
}

BranchResult balanceBranch(const AppState& state, ProductDb& db, const Branch& branch, const BranchOptions& options)
{
    // Reads the static rows for this one branch; a caller balancing many branches can instead call
    // prepareBranch and finishBranch with rows read once.
    return finishBranch(state, db, branch, prepareBranch(state, db, branch, options.returns, staticValveRows(db)),
                        options.availableHead);
}
