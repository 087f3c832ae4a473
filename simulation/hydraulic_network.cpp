#include "simulation/hydraulic_network.h"

#include "simulation/envelope_cholesky.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMostSteps = 200;
constexpr int kMostRounds = 30;
// Near no flow a quadratic law has no slope; below this flow (l/s) the
// slope is taken as at this flow, and never below the least slope (kPa
// per l/s, a link that loses nothing), which keeps every step well posed.
constexpr double kLeastFlow = 1e-5;
constexpr double kLeastSlope = 1e-6;

// Each node's place among the unknowns; none for a fixed head.
std::vector<std::optional<std::size_t>> unknownsOf(const HydraulicNetwork& network,
                                                    const std::vector<std::optional<double>>& fixed)
{
    std::vector<std::optional<std::size_t>> unknown(network.nodes.size());
    std::size_t count = 0;
    for (std::size_t n = 0; n < network.nodes.size(); ++n)
        if (!fixed[n])
            unknown[n] = count++;
    return unknown;
}

struct Step {
    bool solved = false;
    double change = 0.0; // sum of |dQ| over sum of |Q|
};

// The flow a regulating controller passes: what leaves its end through the
// other links, as the flows stand.
double flowLeaving(const HydraulicNetwork& network, const std::vector<double>& flows, std::size_t node,
                   std::size_t except)
{
    double leaving = 0.0;
    for (std::size_t k = 0; k < network.links.size(); ++k) {
        if (k == except)
            continue;
        if (network.links[k].from == node)
            leaving += flows[k];
        if (network.links[k].to == node)
            leaving -= flows[k];
    }
    return leaving;
}

// One Newton step of the global gradient method at the regulators' states.
Step newtonStep(const HydraulicNetwork& network, const std::vector<RegulatorState>& states,
                const std::vector<std::optional<double>>& fixed,
                const std::vector<std::optional<std::size_t>>& unknown, std::size_t count, std::vector<double>& flows,
                std::vector<double>& heads)
{
    const std::size_t links = network.links.size();
    std::vector<double> conductance(links, 0.0); // p = 1 / slope
    std::vector<double> offset(links, 0.0);      // y: Q = p (h_from - h_to) + y
    std::vector<std::vector<std::size_t>> neighbours(count);
    for (std::size_t k = 0; k < links; ++k) {
        const NetworkLink& link = network.links[k];
        if (states[k] == RegulatorState::Regulating) {
            offset[k] = link.flowLimit ? *link.flowLimit : flowLeaving(network, flows, link.to, k);
            continue;
        }
        const LawPoint point = link.law(flows[k]);
        const double slope = std::max({point.slope, link.law(kLeastFlow).slope, kLeastSlope});
        conductance[k] = 1.0 / slope;
        offset[k] = flows[k] - conductance[k] * point.loss;
        const auto a = unknown[link.from];
        const auto b = unknown[link.to];
        if (a && b) {
            neighbours[std::max(*a, *b)].push_back(std::min(*a, *b));
        }
    }
    EnvelopeMatrix matrix(count, neighbours);
    std::vector<double> rhs(count, 0.0);
    for (std::size_t k = 0; k < links; ++k) {
        const NetworkLink& link = network.links[k];
        const auto a = unknown[link.from];
        const auto b = unknown[link.to];
        const double p = conductance[k];
        if (a) {
            matrix.add(*a, *a, p);
            rhs[*a] -= offset[k];
            if (b)
                matrix.add(*a, *b, -p);
            else
                rhs[*a] += p * *fixed[link.to];
        }
        if (b) {
            matrix.add(*b, *b, p);
            rhs[*b] += offset[k];
            if (!a)
                rhs[*b] += p * *fixed[link.from];
        }
    }
    if (!matrix.factor())
        return {};
    const std::vector<double> solved = matrix.solve(rhs);
    for (std::size_t n = 0; n < heads.size(); ++n)
        heads[n] = fixed[n] ? *fixed[n] : solved[*unknown[n]];

    double changed = 0.0;
    double total = 0.0;
    std::vector<double> next(flows);
    for (std::size_t k = 0; k < links; ++k) {
        const NetworkLink& link = network.links[k];
        if (states[k] == RegulatorState::Regulating && !link.flowLimit)
            continue; // a controller's flow follows from the others'
        next[k] = conductance[k] * (heads[link.from] - heads[link.to]) + offset[k];
    }
    for (std::size_t k = 0; k < links; ++k)
        if (states[k] == RegulatorState::Regulating && !network.links[k].flowLimit)
            next[k] = flowLeaving(network, next, network.links[k].to, k);
    for (std::size_t k = 0; k < links; ++k) {
        changed += std::fabs(next[k] - flows[k]);
        total += std::fabs(next[k]);
    }
    flows = next;
    return {true, total > 0.0 ? changed / total : changed};
}

// Whether the head across a regulator suffices for a loss: a hair short of
// it counts, so that a regulator balanced at its least drop holds.
bool suffices(double across, double loss)
{
    return across >= loss - 1e-6 * (1.0 + std::fabs(loss));
}

// The regulators' states the solution asks for; true when one changed.
bool settleStates(const HydraulicNetwork& network, const std::vector<double>& flows,
                  const std::vector<double>& heads, std::vector<RegulatorState>& states)
{
    bool changed = false;
    for (std::size_t k = 0; k < network.links.size(); ++k) {
        const NetworkLink& link = network.links[k];
        if (!link.flowLimit && !link.headSetpoint)
            continue;
        const double across = heads[link.from] - heads[link.to];
        RegulatorState wanted = states[k];
        if (link.flowLimit) {
            // Regulating while the head across it would drive at least the
            // limit through it fully open; fully open while below the limit.
            wanted = states[k] == RegulatorState::Regulating
                         ? (suffices(across, link.law(*link.flowLimit).loss) ? RegulatorState::Regulating
                                                                              : RegulatorState::FullyOpen)
                         : (flows[k] > *link.flowLimit ? RegulatorState::Regulating : RegulatorState::FullyOpen);
        } else {
            // Regulating while the head before it holds the setpoint and its
            // own least drop; fully open while its end stays below the setpoint.
            wanted = states[k] == RegulatorState::Regulating
                         ? (suffices(across, link.law(flows[k]).loss) ? RegulatorState::Regulating
                                                                       : RegulatorState::FullyOpen)
                         : (heads[link.to] > *link.headSetpoint ? RegulatorState::Regulating
                                                                 : RegulatorState::FullyOpen);
        }
        changed = changed || wanted != states[k];
        states[k] = wanted;
    }
    return changed;
}

} // namespace

NetworkSolution solveNetwork(const HydraulicNetwork& network, const std::vector<double>& startFlows, double tolerance)
{
    NetworkSolution solution;
    solution.flows = startFlows;
    solution.flows.resize(network.links.size(), 0.0);
    solution.heads.assign(network.nodes.size(), 0.0);
    solution.states.assign(network.links.size(), RegulatorState::FullyOpen);
    for (std::size_t k = 0; k < network.links.size(); ++k)
        if (network.links[k].flowLimit || network.links[k].headSetpoint)
            solution.states[k] = RegulatorState::Regulating;

    for (int round = 0; round < kMostRounds; ++round) {
        // A regulating controller fixes its end's head.
        std::vector<std::optional<double>> fixed(network.nodes.size());
        for (std::size_t n = 0; n < network.nodes.size(); ++n)
            fixed[n] = network.nodes[n].fixedHead;
        for (std::size_t k = 0; k < network.links.size(); ++k)
            if (network.links[k].headSetpoint && solution.states[k] == RegulatorState::Regulating)
                fixed[network.links[k].to] = network.links[k].headSetpoint;
        const std::vector<std::optional<std::size_t>> unknown = unknownsOf(network, fixed);
        const std::size_t count = static_cast<std::size_t>(
            std::count_if(unknown.begin(), unknown.end(), [](const auto& u) { return u.has_value(); }));

        bool converged = false;
        for (int step = 0; step < kMostSteps && !converged; ++step) {
            const Step done = newtonStep(network, solution.states, fixed, unknown, count, solution.flows,
                                         solution.heads);
            ++solution.iterations;
            if (!done.solved)
                return solution;
            converged = done.change < tolerance;
        }
        if (!converged)
            return solution;
        if (!settleStates(network, solution.flows, solution.heads, solution.states)) {
            solution.converged = true;
            return solution;
        }
    }
    return solution;
}
