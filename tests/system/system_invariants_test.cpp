// Random systems: every branch alone equals the branch calculation at the
// head it is fed with, every circuit's path from the pump closes at the pump
// head, and every foot valve and controller is the one the engine sizes on
// its own.

#include "tests/system/system_fixture.h"

#include "sizing/valve_families.h"

#include <random>

namespace {

using Kind = BranchValveKind;
using SystemInvariants = SystemTest;

void expectSameValve(const BranchValve& actual, const BranchValve& expected)
{
    EXPECT_EQ(actual.found, expected.found);
    EXPECT_EQ(actual.technicalCode, expected.technicalCode);
    EXPECT_FLOAT_EQ(actual.presetting, expected.presetting);
    EXPECT_FLOAT_EQ(actual.kvAtSetting, expected.kvAtSetting);
}

// A controller's flow range holds the branch's flow and its setting range
// the setpoint.
void expectHolds(const ChosenController& controller, float flow, float setpoint)
{
    const DpcvRow& row = controller.product;
    EXPECT_LE(row.qMin, flow);
    EXPECT_GE(row.qMax, flow);
    EXPECT_LE(row.dpMin, setpoint);
    EXPECT_GE(row.dpMax, setpoint);
    EXPECT_NEAR(controller.share, flow / row.qMax, 1e-6f);
}


TEST_F(SystemInvariants, HoldOnRandomSystems)
{
    std::mt19937 random(11);
    int complete = 0;
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const HydronicSystem system = randomSystem(random, trial);
        const SystemResult result = balanceSystem(state, db, system);
        ASSERT_EQ(result.branches.size(), system.branches.size());
        complete += result.complete ? 1 : 0;
        EXPECT_LT(result.indexBranch, system.branches.size());
        for (std::size_t j = 0; j < system.branches.size(); ++j) {
            SCOPED_TRACE("branch " + std::to_string(j));
            const SystemBranch& input = system.branches[j];
            const SystemBranchResult& b = result.branches[j];

            // The branch alone, at the head it is fed with.
            const bool behindDevice = input.foot != FootDevice::None;
            const BranchResult alone = balanceBranch(
                state, db, input.branch,
                BranchOptions{input.returns, behindDevice ? std::nullopt : std::optional<float>(b.available)});
            EXPECT_FLOAT_EQ(b.branch.pumpHead, alone.pumpHead);
            EXPECT_FLOAT_EQ(b.requirement, balanceBranch(state, db, input.branch, {input.returns, std::nullopt}).pumpHead);
            ASSERT_EQ(b.branch.circuits.size(), alone.circuits.size());
            for (std::size_t i = 0; i < alone.circuits.size(); ++i) {
                EXPECT_FLOAT_EQ(b.branch.circuits[i].valveDp, alone.circuits[i].valveDp) << i;
                expectSameValve(b.branch.circuits[i].valve, alone.circuits[i].valve);
            }

            // Every circuit's path from the pump closes at the pump head.
            for (const CircuitResult& c : b.branch.circuits)
                EXPECT_NEAR(result.plantLoss + b.mainUpTo + b.foot.drop + c.riserUpTo + c.circuitLoss +
                                c.controlValveDp + c.valveDp,
                            result.pumpHead, result.pumpHead * 2e-5f);
            EXPECT_GE(b.foot.drop, b.foot.minimumDrop);
            EXPECT_NEAR(b.available, b.requirement + b.surplus, b.available * 2e-5f);

            // Foot devices and proposals as the engine sizes them alone.
            if (input.foot == FootDevice::FixedOrificeValve || input.foot == FootDevice::VariableOrificeValve) {
                AppState engine = engineSettingsOf(state);
                const Kind kind = input.foot == FootDevice::FixedOrificeValve ? Kind::FixedOrifice
                                                                              : Kind::VariableOrifice;
                expectSameValve(b.foot.valve, staticValveAt(engine, db, kind, b.flow, b.surplus));
            }
            // A controller holds the branch's flow and setpoint, and stays
            // within the budget at 30 % of its range or more, unless told.
            if (b.foot.controller) {
                expectHolds(*b.foot.controller, b.flow, b.requirement);
                EXPECT_TRUE((b.foot.minimumDrop <= kDefaultControllerMaxDp && b.foot.controller->share >= 0.3f) ||
                            hasWarning(b.warnings, SystemWarning::ControllerAboveBudget) ||
                            hasWarning(b.warnings, SystemWarning::ControllerBelowRange));
            }
            if (b.proposal && b.proposal->controller)
                expectHolds(*b.proposal->controller, b.flow, b.requirement);
            EXPECT_EQ(b.proposal.has_value(), input.foot != FootDevice::Controller && b.surplus > 25.0f);
        }
        if (result.complete) {
            const SystemBranchResult& index = result.branches[result.indexBranch];
            EXPECT_NEAR(index.foot.drop, index.foot.minimumDrop, 1e-4f);
        }
    }
    // The draw must exercise complete systems, not only refusals.
    EXPECT_GT(complete, 10);
}

} // namespace
