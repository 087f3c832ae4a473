/*
 * Balances a system of branches fed off one main, in two passes. The first pass prepares each
 * branch alone to get its requirement, sums its circuit flows, sizes its main section and its foot
 * device's least drop, and records a BranchDemand. systemHeads then turns the plant loss and all
 * demands into the pump head, the index branch and each take-off's available pressure and surplus.
 * The second pass finishes each branch against its feed and sizes its foot device at the duty, and
 * judgeControllers weighs proposed and larger controllers. A shared Context carries the engine
 * copy, catalogue rows, fluid and limits.
 */
#include "system/balance_system.h"

#include "app/unit_conversion.h"
#include "branch/pipe_section_loss.h"
#include "branch/static_drop_ranges.h"
#include "db/product_db.h"
#include "sizing/hydraulic_factors.h"
#include "sizing/valve_families.h"
#include "system/controller_choice.h"
#include "system/system_heads.h"

#include <utility>

namespace {

// The static valve kind of a foot device that is one.
std::optional<BranchValveKind> staticKindOf(FootDevice device)
{
    // Only the two orifice valves are sized as static valves; no device and a controller both give
    // none.
    switch (device) {
    case FootDevice::FixedOrificeValve:
        return BranchValveKind::FixedOrifice;
    case FootDevice::VariableOrificeValve:
        return BranchValveKind::VariableOrifice;
    case FootDevice::None:
    case FootDevice::Controller:
        break;
    }
    return std::nullopt;
}

// The controller for the flow and setpoint (units in force) among those the
// engine finds for them, chosen within the budget; its least drops in the
// unit in force.
struct SizedController {
    // minimumDrop and the controller's one-size-up drop are converted out of kPa by controllerFor;
    // the two flags are copied from the choice.
    ChosenController controller;
    float minimumDrop = 0.0f;
    bool aboveBudget = false;
    bool belowRange = false;
};

// selectDpcv works on the engine, which is why it is non-const, and chooseController then picks
// among engine.dpcvRows. The flow and setpoint are in the units in force, while litresPerSecond
// and the budget are in base units. The choice's kPa drops come back converted to the pressure
// unit in force.
std::optional<SizedController> controllerFor(AppState& engine, ProductDb& db, float flow, float setpoint,
                                             float litresPerSecond, float relativeDensity, float budgetKpa)
{
    selectDpcv(engine, db, flow, setpoint, std::nullopt);
    const std::optional<ControllerChoice> choice =
        chooseController(engine.dpcvRows, engine.engine.modelNames[DpControllerKind], litresPerSecond,
                         relativeDensity, budgetKpa);
    // No choice means there were no rows for this flow and setpoint.
    if (!choice)
        return std::nullopt;
    return SizedController{{choice->controller, choice->share, choice->oneSizeUp,
                            pressureFromBase(engine, choice->oneSizeUpDropKpa)},
                           pressureFromBase(engine, choice->leastDropKpa),
                           choice->aboveBudget,
                           choice->belowRange};
}

// What the whole system needs to know of each branch before the heads.
struct Context {
    // The engine is held by value, so controllerFor's changes stay in this Context; db and limits
    // are references, so a Context must not outlive them.
    AppState engine;
    ProductDb& db;
    StaticValveRows staticRows;
    std::optional<FluidProperties> fluid;
    const HydraulicLimits& limits;
    float relativeDensity = 1.0f;
    float minimumStatic = 0.0f; // unit in force
};

// With both a pipe and fluid properties, the pipe's loss at the main flow replaces the typed loss
// and the section result is recorded. With a pipe but no fluid, the typed loss is kept and the
// branch is marked incomplete. Without a pipe, the typed loss is used as is. litresPerSecond is
// the flow of the section, which carries this branch and every later one.
void sizeMain(Context& context, const MainSection& main, float litresPerSecond, SystemBranchResult& result,
              bool& complete)
{
    float lossKpa = main.loss;
    if (main.pipe && context.fluid) {
        const SectionHydraulics section = pipeSectionLoss(*main.pipe, litresPerSecond, *context.fluid);
        result.mainSection =
            sectionResultOf(context.engine, litresPerSecond, section, context.limits, *context.fluid);
        lossKpa = static_cast<float>(section.lossKpa);
    } else if (main.pipe) {
        complete = false;
    }
    result.mainLoss = pressureFromBase(context.engine, lossKpa);
}

// The foot device's least drop at the branch flow; a device the catalogue
// lacks leaves the branch incomplete.
void sizeFootMinimum(Context& context, FootDevice device, float litresPerSecond, SystemBranchResult& result,
                     bool& complete)
{
    // The device is recorded even when it is None, so sizeFootAtDuty can tell the cases apart
    // later.
    result.foot.device = device;
    if (const std::optional<BranchValveKind> kind = staticKindOf(device)) {
        const std::optional<float> least = leastStaticDrop(context.engine, context.db, context.staticRows, *kind,
                                                           result.flow, context.minimumStatic);
        // When no valve carries the flow, the least drop falls back to the minimum static dp, so
        // the demand still has a foot drop.
        result.foot.minimumDrop = least.value_or(context.minimumStatic);
        if (!least) {
            result.warnings.push_back(SystemWarning::NoFootValve);
            complete = false;
        }
    } else if (device == FootDevice::Controller) {
        // The setpoint is the branch's requirement, and the budget passed to controllerFor is the
        // limits' controller maximum dp.
        result.foot.setpoint = result.requirement;
        const std::optional<SizedController> sized =
            controllerFor(context.engine, context.db, result.flow, result.requirement, litresPerSecond,
                          context.relativeDensity, context.limits.controllerMaxDp);
        if (sized) {
            result.foot.controller = sized->controller;
            result.foot.minimumDrop = sized->minimumDrop;
            if (sized->aboveBudget)
                result.warnings.push_back(SystemWarning::ControllerAboveBudget);
            if (sized->belowRange)
                result.warnings.push_back(SystemWarning::ControllerBelowRange);
        } else {
            result.warnings.push_back(SystemWarning::NoController);
            complete = false;
        }
    }
}

// Must run after the branch's surplus has been set from systemHeads. Every foot device takes the
// whole surplus; without one the drop is zero. For example, a fixed-orifice branch with a surplus
// of 12 gets a valve sized to take 12 at the branch flow.
void sizeFootAtDuty(Context& context, float litresPerSecond, SystemBranchResult& result)
{
    const HydraulicLimits& limits = context.limits;
    result.foot.drop = result.foot.device == FootDevice::None ? 0.0f : result.surplus;
    if (const std::optional<BranchValveKind> kind = staticKindOf(result.foot.device)) {
        result.foot.valve = staticValveAt(context.engine, context.db, *kind, result.flow, result.foot.drop);
        if (result.foot.valve.found && result.foot.valve.outsideScale)
            result.warnings.push_back(SystemWarning::FootValveOutsideScale);
        // The drop is compared in base units because the limits are stored there.
        if (pressureToBase(context.engine, result.foot.drop) > limits.noiseLimit)
            result.warnings.push_back(SystemWarning::FootNoiseRisk);
    }
    // This also applies to a branch with a static valve, so FootNoiseRisk and ControllerProposed
    // can both appear. The proposal and its warning are recorded even when no product is found, in
    // which case the proposal's controller is empty and its least drop zero.
    if (result.foot.device != FootDevice::Controller &&
        pressureToBase(context.engine, result.surplus) > limits.noiseLimit) {
        const std::optional<SizedController> sized =
            controllerFor(context.engine, context.db, result.flow, result.requirement, litresPerSecond,
                          context.relativeDensity, limits.controllerMaxDp);
        result.proposal = ControllerProposal{sized ? std::optional(sized->controller) : std::nullopt,
                                             result.requirement, sized ? sized->minimumDrop : 0.0f};
        result.warnings.push_back(SystemWarning::ControllerProposed);
    }
}

// The heads the proposals and one size up of the index branch's controller
// would give: each a change of the branches' least foot drops.
void judgeControllers(SystemResult& result, const std::vector<BranchDemand>& demands)
{
    // Each branch whose proposal found a product has its foot minimum replaced by that product's
    // least drop, and the head is recomputed. pumpHeadWithProposals stays empty when no proposal
    // found a product. proposed[j] lines up with branches[j] because balanceSystem sizes both to
    // the branch count.
    std::vector<BranchDemand> proposed = demands;
    bool anyProposal = false;
    for (std::size_t j = 0; j < result.branches.size(); ++j)
        if (const std::optional<ControllerProposal>& proposal = result.branches[j].proposal;
            proposal && proposal->controller) {
            proposed[j].footMinimum = proposal->minimumDrop;
            anyProposal = true;
        }
    if (anyProposal)
        result.pumpHeadWithProposals = systemHeads(result.plantLoss, proposed).pumpHead;

    // The one-size-up check needs a complete result and at least one branch, so that indexBranch
    // names an existing branch.
    if (!result.complete || result.branches.empty())
        return;
    SystemBranchResult& index = result.branches[result.indexBranch];
    if (!index.foot.controller || !index.foot.controller->oneSizeUp)
        return;
    std::vector<BranchDemand> larger = demands;
    larger[result.indexBranch].footMinimum = index.foot.controller->oneSizeUpDrop;
    // For example, a head of 60 that drops to 57 with the larger controller records a saving of 3.
    // If another branch then sets the head so that it does not drop, the saving is not positive
    // and no warning is added.
    const float saving = result.pumpHead - systemHeads(result.plantLoss, larger).pumpHead;
    if (saving > 0.0f) {
        index.foot.controller->oneSizeUpSaving = saving;
        index.warnings.push_back(SystemWarning::OneSizeUpLowersHead);
    }
}

} // namespace

// The Context is built once. relativeDensity falls back to a default HydraulicFactors' value when
// the engine gives none, and the minimum static dp is converted into the unit in force.
SystemResult balanceSystem(const AppState& state, ProductDb& db, const HydronicSystem& system)
{
    const HydraulicLimits& limits = system.settings.limits;
    Context context{engineSettingsOf(state), db, staticValveRows(db), pipeFluidOf(state, limits.fluidTemperature),
                    limits};
    context.relativeDensity = hydraulicFactors(context.engine).value_or(HydraulicFactors{}).relativeDensity;
    context.minimumStatic = pressureFromBase(context.engine, limits.minimumStaticDp);

    const std::size_t count = system.branches.size();
    SystemResult result;
    result.branches.resize(count);
    result.plantLoss = pressureFromBase(context.engine, system.settings.plantLoss);

    // Branch flows in l/s; main section j carries branches j..n.
    std::vector<float> branchFlow(count, 0.0f);
    // Sums circuit flows in base units (l/s); the conversion into the unit in force happens later,
    // per branch.
    for (std::size_t j = 0; j < count; ++j)
        for (const BranchCircuit& circuit : system.branches[j].branch.circuits)
            branchFlow[j] += circuit.flow;
    std::vector<float> mainFlow(count + 1, 0.0f);
    // Accumulates from the last branch backwards; the j-- > 0 form stops at zero without unsigned
    // wrap. Branch flows 1, 2, 3 give main flows 6, 5, 3, 0, where the extra last entry is the
    // zero past the end.
    for (std::size_t j = count; j-- > 0;)
        mainFlow[j] = mainFlow[j + 1] + branchFlow[j];
    // Main section 0 carries every branch, so its flow is the duty point's flow; it is zero when
    // the conversion gives none.
    result.totalFlow = flowFromBase(context.engine, mainFlow[0]).value_or(0.0f);

    std::vector<PreparedBranch> prepared;
    prepared.reserve(count);
    std::vector<BranchDemand> demands(count);
    for (std::size_t j = 0; j < count; ++j) {
        const SystemBranch& input = system.branches[j];
        SystemBranchResult& branch = result.branches[j];
        bool complete = true;
        // prepared is filled in branch order so that prepared[j] is branch j when finishBranch
        // moves it out in the second pass.
        prepared.push_back(prepareBranch(state, db, input.branch, input.returns, context.staticRows));
        // The requirement is the pump head the branch would need balanced alone, in the unit in
        // force.
        branch.requirement = balanceHeads(prepared[j].pressures).pumpHead;
        branch.flow = flowFromBase(context.engine, branchFlow[j]).value_or(0.0f);
        if (!prepared[j].result.complete) {
            branch.warnings.push_back(SystemWarning::BranchIncomplete);
            complete = false;
        }
        // The main section is sized at mainFlow[j] but the foot device at branchFlow[j]: the
        // section carries later branches too, while the foot carries only this one.
        sizeMain(context, input.main, mainFlow[j], branch, complete);
        if (branch.mainSection && branch.mainSection->velocity > limits.velocityLimit)
            branch.warnings.push_back(SystemWarning::MainVelocityAboveLimit);
        if (branch.mainSection && branch.mainSection->pressureGradient > limits.gradientLimit)
            branch.warnings.push_back(SystemWarning::MainGradientAboveLimit);
        sizeFootMinimum(context, input.foot, branchFlow[j], branch, complete);
        // The demand must be recorded after the foot's least drop is known, since systemHeads
        // counts it in the head.
        demands[j] = BranchDemand{branch.mainLoss, branch.requirement, branch.foot.minimumDrop};
        if (!complete)
            result.incomplete.push_back(j);
    }
    // complete is true only when no branch was marked incomplete.
    result.complete = result.incomplete.empty();

    // All demands must be known before any branch can be finished, because one branch's
    // requirement can set the head for all of them.
    const SystemHeads heads = systemHeads(result.plantLoss, demands);
    result.pumpHead = heads.pumpHead;
    result.indexBranch = heads.indexBranch;
    for (std::size_t j = 0; j < count; ++j) {
        SystemBranchResult& branch = result.branches[j];
        branch.mainUpTo = heads.mainUpTo[j];
        branch.available = heads.available[j];
        branch.surplus = heads.surplus[j];
        const SystemBranch& input = system.branches[j];
        // prepared[j] is moved into finishBranch and must not be read afterwards. feedOf gives a
        // take-off pressure only to a branch without a foot device.
        branch.branch =
            finishBranch(state, db, input.branch, std::move(prepared[j]), feedOf(input, branch).availableHead);
        // Runs after branch.surplus is set just above.
        sizeFootAtDuty(context, branchFlow[j], branch);
    }
    // Uses the first-pass demands, unchanged by the second pass, as the base for both
    // recomputations.
    judgeControllers(result, demands);
    return result;
}

// With no foot device, nothing takes the surplus, so the branch is balanced at its take-off
// pressure; with one, the head is left empty and the branch is balanced against its own
// requirement.
BranchOptions feedOf(const SystemBranch& input, const SystemBranchResult& branch)
{
    const bool fedAtTakeOff = input.foot == FootDevice::None;
    return {input.returns, fedAtTakeOff ? std::optional<float>(branch.available) : std::nullopt};
}
