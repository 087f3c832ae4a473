#pragma once

#include "simulation/link_law.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A hydronic network as the solver sees it: nodes, of which some have a
// fixed head (the pump's delivery, the return at the plant), and links
// between them, each with its law. Heads in kPa against the plant's return,
// flows in l/s from a link's start to its end.
struct NetworkNode {
    std::optional<double> fixedHead;
};

struct NetworkLink {
    std::size_t from = 0;
    std::size_t to = 0;
    LinkLaw law; // a regulator's when fully open
    // A pressure-independent valve: holds at most this flow while the head
    // across it gives its law at least that flow; below, its law.
    std::optional<double> flowLimit{};
    // A differential pressure controller: holds its end's head at this
    // setpoint while its start has enough head above it; below, fully open.
    std::optional<double> headSetpoint{};
};

struct HydraulicNetwork {
    // The order of the nodes is the order of elimination: a node's
    // neighbours close before it keep the solve fast.
    std::vector<NetworkNode> nodes;
    std::vector<NetworkLink> links;
};

// How a regulator works at the solution.
enum class RegulatorState { Regulating, FullyOpen };

struct NetworkSolution {
    bool converged = false;
    std::vector<double> flows; // per link
    std::vector<double> heads; // per node
    std::vector<RegulatorState> states; // per link; FullyOpen for a plain link
    int iterations = 0;
};

// Solves the network by the global gradient method (Todini and Pilati, as
// public water-network solvers use it): Newton steps on the heads of the
// free nodes and the flows of the links together, each step one symmetric
// positive definite system, until the flows change by less than tolerance
// relative to the flows; the regulators' states are settled in rounds
// around it. Starts from the given flows (per link). Not converged when the
// steps or the rounds run out or a part of the network has no fixed head.
NetworkSolution solveNetwork(const HydraulicNetwork& network, const std::vector<double>& startFlows,
                             double tolerance = 1e-6);
