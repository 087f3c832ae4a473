// Balanced branches and systems simulated: with the exact Kv of every valve
// each circuit gets its design flow; a closed circuit, a pump head too low
// for a controller, a pump curve.

#include "simulation/fitter_settings.h"
#include "simulation/simulation.h"
#include "sizing/presetting_correction.h"
#include "tests/system/system_fixture.h"

#include <algorithm>
#include <cmath>


namespace {

using Kind = BranchValveKind;
using Simulate = SystemTest;

// The balance holds every circuit's path at the pump head with each valve
// taking exactly its drop: with those Kv the network gives the design flows.
TEST_F(Simulate, WithTheExactKvEveryCircuitGetsItsDesignFlow)
{
    std::mt19937 random(3);
    int simulated = 0;
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const HydronicSystem system = randomSystem(random, trial);
        const SystemResult result = balanceSystem(state, db, system);
        if (!result.complete)
            continue;
        ++simulated;
        const Simulation simulation = simulateSystem(state, system, result, {ValveSetting::Exact});
        ASSERT_TRUE(simulation.converged);
        EXPECT_NEAR(simulation.pumpHead, result.pumpHead, 1e-4f);
        EXPECT_NEAR(simulation.totalFlow, result.totalFlow, 1e-4f * result.totalFlow);
        for (const SimulatedCircuit& circuit : simulation.circuits) {
            EXPECT_NEAR(circuit.flow, circuit.designFlow, 2e-4f * circuit.designFlow)
                << circuit.branch << "/" << circuit.circuit;
            const float valveDp = result.branches[circuit.branch].branch.circuits[circuit.circuit].valveDp;
            EXPECT_NEAR(circuit.valveDp, valveDp, 1e-3f * (1.0f + valveDp));
        }
        for (const SimulatedController& controller : simulation.controllers)
            EXPECT_NEAR(controller.drop, result.branches[controller.branch].foot.drop, 1e-3f);
    }
    EXPECT_GT(simulated, 10);
}

// Closing A2 leaves more pressure for the rest: A1 gets more than its design
// flow, B's controller still holds B at its design flows, and C's flows rise.
// Each random system's branches alone, direct or reverse return: the same.
TEST_F(Simulate, WithTheExactKvEveryCircuitOfABranchGetsItsDesignFlow)
{
    std::mt19937 random(9);
    int simulated = 0;
    for (int trial = 0; trial < 30; ++trial) {
        for (const SystemBranch& input : randomSystem(random, trial).branches) {
            SCOPED_TRACE("trial " + std::to_string(trial));
            const BranchResult result = balanceBranch(state, db, input.branch, {input.returns, std::nullopt});
            if (!result.complete)
                continue;
            ++simulated;
            const Simulation simulation =
                simulateBranch(state, input.branch, result, {ValveSetting::Exact}, input.returns);
            ASSERT_TRUE(simulation.converged);
            EXPECT_NEAR(simulation.pumpHead, result.pumpHead, 1e-4f);
            for (const SimulatedCircuit& circuit : simulation.circuits)
                EXPECT_NEAR(circuit.flow, circuit.designFlow, 2e-4f * circuit.designFlow) << circuit.circuit;
        }
    }
    EXPECT_GT(simulated, 20);
}

TEST_F(Simulate, AClosedCircuitGetsNothingAndTheOthersMore)
{
    const HydronicSystem system = workedExample();
    const SystemResult result = balanceSystem(state, db, system);
    ASSERT_TRUE(result.complete);
    SimulationSetup setup{ValveSetting::Exact};
    setup.closed = {1};
    const Simulation simulation = simulateSystem(state, system, result, setup);
    ASSERT_TRUE(simulation.converged);
    ASSERT_EQ(simulation.circuits.size(), 7u);
    EXPECT_TRUE(simulation.circuits[1].closed);
    EXPECT_EQ(simulation.circuits[1].flow, 0.0f);
    EXPECT_GT(simulation.circuits[0].flow, 0.3f);
    EXPECT_NEAR(simulation.circuits[2].flow, 0.4f, 1e-4f);
    EXPECT_NEAR(simulation.circuits[3].flow, 0.4f, 1e-4f);
    for (std::size_t i = 4; i < 7; ++i)
        EXPECT_GT(simulation.circuits[i].flow, 0.2f) << i;
    ASSERT_EQ(simulation.controllers.size(), 1u);
    EXPECT_TRUE(simulation.controllers[0].regulating);
}

// At 40 kPa instead of 56.28 B's controller cannot hold 30.96 kPa with its
// own least drop (7 kPa of main before it): it opens fully and B's circuits
// fall short.
TEST_F(Simulate, AControllerOutOfPressureOpensFully)
{
    const HydronicSystem system = workedExample();
    const SystemResult result = balanceSystem(state, db, system);
    ASSERT_TRUE(result.complete);
    SimulationSetup setup{ValveSetting::Exact};
    setup.pumpHead = 40.0f;
    const Simulation simulation = simulateSystem(state, system, result, setup);
    ASSERT_TRUE(simulation.converged);
    ASSERT_EQ(simulation.controllers.size(), 1u);
    EXPECT_FALSE(simulation.controllers[0].regulating);
    EXPECT_LT(simulation.circuits[2].flow, 0.4f);
    EXPECT_LT(simulation.circuits[3].flow, 0.4f);
    EXPECT_NEAR(simulation.pumpHead, 40.0f, 1e-5f);
}

// A pump curve through (0, 80), (1.5, 70) and (3, 40) kPa gives 80 - 4.444
// x 1.9^2 = 63.96 kPa at the design flow, more than the 56.28 designed:
// the operating point lies on the curve beyond the design flow.
TEST_F(Simulate, OnAPumpCurveTheOperatingPointLiesOnIt)
{
    const HydronicSystem system = workedExample();
    const SystemResult result = balanceSystem(state, db, system);
    ASSERT_TRUE(result.complete);
    SimulationSetup setup{ValveSetting::OnScale};
    setup.pump = fitPumpCurve({PumpPoint{0.0, 80.0}, PumpPoint{1.5, 70.0}, PumpPoint{3.0, 40.0}});
    ASSERT_TRUE(setup.pump);
    const Simulation simulation = simulateSystem(state, system, result, setup);
    ASSERT_TRUE(simulation.converged);
    EXPECT_NEAR(simulation.pumpHead, setup.pump->headAt(simulation.totalFlow), 1e-3f);
    EXPECT_GT(simulation.pumpHead, result.pumpHead);
    EXPECT_LT(simulation.pumpHead, 63.96f);
    EXPECT_GT(simulation.totalFlow, result.totalFlow);
    double sum = 0.0;
    for (const SimulatedCircuit& circuit : simulation.circuits)
        sum += circuit.flow;
    EXPECT_NEAR(simulation.totalFlow, sum, 1e-5);
}

// A1's valve found at the first mark of its scale (Kv 0.5) starves A1 and
// gives the others more. The fitter's presettings, found on the network with
// every circuit held at its design flow, are the design's for A and B at the
// balanced head; C's foot valve stands at its presetting on the scale (Kv
// 4.7625 where 4.7197 was required), takes less and leaves C's circuits more,
// so they are set a step or two lower. Set so, every circuit is within 10 %.
TEST_F(Simulate, TheFittersPresettingsCorrectTheSettingsFoundOnSite)
{
    const HydronicSystem system = workedExample();
    const SystemResult result = balanceSystem(state, db, system);
    ASSERT_TRUE(result.complete);
    const std::vector<InstalledValve> valves = installedValves(system, result);
    ASSERT_EQ(valves.size(), 7u);
    const ValveFactsByCode facts = installedFacts(db, valves);
    const ValveFacts& a1 = facts.at(valves[0].technicalCode);
    const auto range = curvePresettingRange(a1.curve, a1.presetStart, a1.presetStep);
    ASSERT_TRUE(range);

    SimulationSetup found;
    found.valveValues[0] = *valueAtPresetting(a1, range->first);
    const Simulation asFound = simulateSystem(state, system, result, found);
    ASSERT_TRUE(asFound.converged);
    EXPECT_LT(asFound.circuits[0].flow, 0.27f);
    EXPECT_NE(std::find(asFound.circuits[0].warnings.begin(), asFound.circuits[0].warnings.end(),
                        SimulationWarning::OutsideTolerance),
              asFound.circuits[0].warnings.end());
    EXPECT_GT(asFound.circuits[1].flow, 0.2f);

    const DesignSimulation simulate = [&](const SimulationSetup& setup) {
        return simulateSystem(state, system, result, setup);
    };
    const std::map<std::size_t, FitterSetting> settings = fitterSettings(state, facts, valves, simulate, found);
    ASSERT_EQ(settings.size(), 7u);
    SimulationSetup corrected;
    std::size_t i = 0;
    for (std::size_t j = 0; j < system.branches.size(); ++j)
        for (const CircuitResult& circuit : result.branches[j].branch.circuits) {
            SCOPED_TRACE(i);
            const FitterSetting& setting = settings.at(i);
            ASSERT_EQ(setting.outcome, SettingOutcome::Set);
            if (j < 2) {
                EXPECT_NEAR(setting.presetting, circuit.valve.presetting, 1e-4f);
            } else {
                EXPECT_LT(setting.presetting, circuit.valve.presetting);
            }
            corrected.valveValues[i++] = setting.value;
        }
    const Simulation asSet = simulateSystem(state, system, result, corrected);
    ASSERT_TRUE(asSet.converged);
    for (const SimulatedCircuit& circuit : asSet.circuits)
        EXPECT_LE(std::fabs(circuit.deviationPercent), 10.0f) << circuit.branch << "/" << circuit.circuit;
}

} // namespace
