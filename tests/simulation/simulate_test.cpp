// Balanced branches and systems simulated: with the exact Kv of every valve
// each circuit gets its design flow; a closed circuit, a pump head too low
// for a controller, a pump curve.

#include "simulation/simulation.h"
#include "tests/system/system_fixture.h"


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

} // namespace
