// Balanced branches and systems simulated: with the exact Kv of every valve
// each circuit gets its design flow; a closed circuit, a pump head too low
// for a controller, a pump curve.

#include "simulation/simulation.h"
#include "tests/system/system_fixture.h"

#include <cmath>
#include <random>

namespace {

using Kind = BranchValveKind;
class Simulate : public SystemTest {
protected:
    static HydronicSystem workedExample();
};

// Random systems as the system's invariants draw them: every foot device,
// direct and reverse return, pipes and typed losses, both static kinds.
HydronicSystem randomSystem(std::mt19937& random, int trial)
{
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float diameters[] = {27.3f, 36.0f, 41.9f, 53.1f};
    HydronicSystem system;
    system.settings.plantLoss = 20.0f * unit(random);
    system.settings.limits.fluidTemperature = 10.0f + 80.0f * unit(random);
    const int branches = 1 + trial % 4;
    for (int j = 0; j < branches; ++j) {
        SystemBranch branch;
        branch.foot = static_cast<FootDevice>((trial + j) % 4);
        const int circuits = 1 + (trial + 2 * j) % 4;
        const bool reverse = (trial + j) % 3 == 0;
        for (int i = 0; i < circuits; ++i) {
            const bool fixed = i % 3 == 2;
            const float flow = fixed ? 0.3f + 0.35f * unit(random) : 0.05f + 0.2f * unit(random);
            BranchCircuit c{"C", flow, 2.0f + 20.0f * unit(random), 0,
                            fixed ? Kind::FixedOrifice : Kind::VariableOrifice, std::nullopt, std::nullopt,
                            std::nullopt};
            if (unit(random) < 0.5f)
                c.pipe = PipeSection{1.0f + 20.0f * unit(random), diameters[i % 4], kSteelRoughnessMm, unit(random)};
            else
                c.riserLoss = 3.0f * unit(random);
            if (unit(random) < 0.3f)
                c.controlValveKvs = 1.0f + 5.0f * unit(random);
            branch.branch.circuits.push_back(c);
            if (reverse)
                branch.returns.push_back({3.0f * unit(random), std::nullopt});
        }
        if (unit(random) < 0.5f)
            branch.main.pipe = PipeSection{5.0f + 30.0f * unit(random), 53.1f, kSteelRoughnessMm, 2.0f * unit(random)};
        else
            branch.main.loss = 5.0f * unit(random);
        system.branches.push_back(branch);
    }
    return system;
}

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

// The worked example of the system (balance_system_test.cpp): A1 and A2 on
// AN-020, B behind AS-040-03 at 30.96 kPa, C behind AQ-025 at 4.3.
HydronicSystem Simulate::workedExample()
{
    HydronicSystem system;
    system.settings.plantLoss = 10;
    system.branches = {
        branchOf({circuit("A1", 0.3f, 8, 1, Kind::VariableOrifice), circuit("A2", 0.2f, 10, 2, Kind::VariableOrifice)},
                 4, FootDevice::None),
        branchOf({circuit("B1", 0.4f, 12, 1.5f, Kind::VariableOrifice),
                  circuit("B2", 0.4f, 15, 1.5f, Kind::VariableOrifice)},
                 3, FootDevice::Controller),
        branchOf({circuit("C1", 0.2f, 9, 1.0f, Kind::VariableOrifice), circuit("C2", 0.2f, 9, 0.8f, Kind::VariableOrifice),
                  circuit("C3", 0.2f, 9.5f, 0.6f, Kind::VariableOrifice)},
                 2, FootDevice::FixedOrificeValve),
    };
    system.branches[2].returns = {{0.5f, std::nullopt}, {0.6f, std::nullopt}, {1.2f, std::nullopt}};
    return system;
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
