// The network solver against networks solved by hand: a two-circuit branch,
// a pressure-independent valve regulating and fully open, a differential
// pressure controller regulating and out of pressure, mass balance on a
// looped network, and a network it cannot solve.

#include "simulation/hydraulic_network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr std::size_t kPump = 0;
constexpr std::size_t kReturn = 1;

// Pump head 30 kPa at S; riser 1 (k 20) to B1, circuit 1 (k 100) back;
// riser 2 (k 40) to B2, circuit 2 (k 150) back (k in kPa per (l/s)^2).
//   h_B2 = 150 Q2^2, h_B1 = h_B2 + 40 Q2^2 = 190 Q2^2 = 100 Q1^2,
//   so Q1 = sqrt(1.9) Q2, and 30 = 190 Q2^2 + 20 (Q1 + Q2)^2
//   = (190 + 20 (1 + sqrt(1.9))^2) Q2^2 = 303.1362 Q2^2:
//   Q2 = 0.3145877, Q1 = 0.4336292, h_B1 = 18.80343, h_B2 = 14.84481.
HydraulicNetwork twoCircuits()
{
    HydraulicNetwork network;
    network.nodes = {{30.0}, {0.0}, {}, {}}; // S, R, B1, B2
    network.links = {{kPump, 2, quadraticLaw(20)},
                     {2, kReturn, quadraticLaw(100)},
                     {2, 3, quadraticLaw(40)},
                     {3, kReturn, quadraticLaw(150)}};
    return network;
}

TEST(NetworkSolver, TwoCircuitsAsSolvedByHand)
{
    const NetworkSolution solution = solveNetwork(twoCircuits(), {0.8, 0.5, 0.3, 0.3});
    ASSERT_TRUE(solution.converged);
    EXPECT_NEAR(solution.flows[1], 0.4336292, 1e-6);
    EXPECT_NEAR(solution.flows[3], 0.3145877, 1e-6);
    EXPECT_NEAR(solution.flows[0], 0.4336292 + 0.3145877, 1e-6);
    EXPECT_NEAR(solution.heads[2], 18.80343, 1e-4);
    EXPECT_NEAR(solution.heads[3], 14.84481, 1e-4);
}

// Circuit 1 a pressure-independent valve with that law fully open:
// - limited to 0.35 l/s it regulates: 30 = 20 (0.35 + Q2)^2 + 190 Q2^2,
//   210 Q2^2 + 14 Q2 - 27.55 = 0, Q2 = 0.3303995; across it h_B1 =
//   190 Q2^2 = 20.74 kPa, above the 100 x 0.35^2 = 12.25 it needs;
// - limited to 0.5 l/s, more than its law passes (0.4336), it is fully open.
TEST(NetworkSolver, APressureIndependentValveHoldsItsFlowWhileTheHeadAllows)
{
    HydraulicNetwork network = twoCircuits();
    network.links[1].flowLimit = 0.35;
    NetworkSolution solution = solveNetwork(network, {0.7, 0.35, 0.35, 0.35});
    ASSERT_TRUE(solution.converged);
    EXPECT_EQ(solution.states[1], RegulatorState::Regulating);
    EXPECT_NEAR(solution.flows[1], 0.35, 1e-9);
    EXPECT_NEAR(solution.flows[3], 0.3303995, 1e-6);

    network.links[1].flowLimit = 0.5;
    solution = solveNetwork(network, {0.8, 0.5, 0.3, 0.3});
    ASSERT_TRUE(solution.converged);
    EXPECT_EQ(solution.states[1], RegulatorState::FullyOpen);
    EXPECT_NEAR(solution.flows[1], 0.4336292, 1e-6);
}

// A controller (fully open k 10) holds 12 kPa across a circuit of k 100:
// - at a pump head of 30 it regulates: Q = sqrt(12 / 100) = 0.3464102,
//   taking 30 - 12 = 18 kPa, more than the 10 x 0.12 = 1.2 it needs open;
// - at 12.5 kPa it runs out of pressure and is fully open:
//   Q = sqrt(12.5 / 110) = 0.3370999, 11.36364 kPa across the circuit.
TEST(NetworkSolver, AControllerHoldsItsSetpointUntilItRunsOutOfPressure)
{
    HydraulicNetwork network;
    network.nodes = {{30.0}, {0.0}, {}}; // S, R, F
    network.links = {{kPump, 2, quadraticLaw(10), std::nullopt, 12.0}, {2, kReturn, quadraticLaw(100)}};
    NetworkSolution solution = solveNetwork(network, {0.3, 0.3});
    ASSERT_TRUE(solution.converged);
    EXPECT_EQ(solution.states[0], RegulatorState::Regulating);
    EXPECT_NEAR(solution.flows[1], 0.3464102, 1e-6);
    EXPECT_NEAR(solution.flows[0], 0.3464102, 1e-6);
    EXPECT_NEAR(solution.heads[2], 12.0, 1e-9);

    network.nodes[kPump].fixedHead = 12.5;
    solution = solveNetwork(network, {0.3, 0.3});
    ASSERT_TRUE(solution.converged);
    EXPECT_EQ(solution.states[0], RegulatorState::FullyOpen);
    EXPECT_NEAR(solution.flows[1], 0.3370999, 1e-6);
    EXPECT_NEAR(solution.heads[2], 11.36364, 1e-4);
}

// A reverse-return ladder of random size and resistances, on a pump curve:
// every free node balances its flows, every link's law holds at the heads.
TEST(NetworkSolver, EveryNodeBalancesOnRandomLoopedNetworks)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 30; ++trial) {
        SCOPED_TRACE(trial);
        const std::size_t circuits = 1 + static_cast<std::size_t>(trial % 12);
        HydraulicNetwork network;
        network.nodes = {{0.0}, {}}; // the pump's suction, its delivery
        network.links.push_back({0, 1, pumpLaw(40.0 + 20.0 * unit(random), -5.0 * unit(random), -20.0)});
        std::size_t supply = 1;
        std::size_t lastReturn = 0;
        for (std::size_t i = 0; i < circuits; ++i) {
            const std::size_t b = network.nodes.size();
            network.nodes.push_back({});
            const std::size_t c = network.nodes.size();
            network.nodes.push_back({});
            network.links.push_back({supply, b, quadraticLaw(1.0 + 20.0 * unit(random))});
            network.links.push_back({b, c, quadraticLaw(50.0 + 300.0 * unit(random))});
            if (i > 0)
                network.links.push_back({lastReturn, c, quadraticLaw(1.0 + 20.0 * unit(random))});
            supply = b;
            lastReturn = c;
        }
        network.links.push_back({lastReturn, 0, quadraticLaw(1.0 + 20.0 * unit(random))});
        const NetworkSolution solution =
            solveNetwork(network, std::vector<double>(network.links.size(), 0.1));
        ASSERT_TRUE(solution.converged);
        std::vector<double> balance(network.nodes.size(), 0.0);
        for (std::size_t k = 0; k < network.links.size(); ++k) {
            const NetworkLink& link = network.links[k];
            balance[link.from] -= solution.flows[k];
            balance[link.to] += solution.flows[k];
            const double across = solution.heads[link.from] - solution.heads[link.to];
            EXPECT_NEAR(link.law(solution.flows[k]).loss, across, 1e-4 * (1.0 + std::fabs(across))) << k;
        }
        for (std::size_t n = 1; n < network.nodes.size(); ++n)
            EXPECT_NEAR(balance[n], 0.0, 1e-9) << n;
    }
}

// Two nodes joined to each other only: no head fixes them.
TEST(NetworkSolver, APartWithoutAFixedHeadIsNotSolved)
{
    HydraulicNetwork network = twoCircuits();
    network.nodes.push_back({});
    network.nodes.push_back({});
    network.links.push_back({4, 5, quadraticLaw(10)});
    EXPECT_FALSE(solveNetwork(network, std::vector<double>(network.links.size(), 0.1)).converged);
}

} // namespace
