/*
 * Models a balanced branch or system as a hydraulic network and solves it, to see how flows settle
 * under the chosen valve settings, closed circuits and pump. NetworkBuilder adds nodes and links
 * in a set order: first the return node at head zero, then the pump's delivery, each branch from
 * its far end, and, for a system, the plant and the main. Each link carries a law of loss against
 * flow, with a starting design flow kept beside it. solve runs the solver once and maps flows and
 * heads back onto circuits, controllers and the pump's operating point, in the units in force.
 */
#include "simulation/simulation.h"

#include "app/unit_conversion.h"
#include "branch/pipe_section_loss.h"
#include "commissioning/measurement_judgement.h"
#include "sizing/hydraulic_factors.h"
#include "system/controller_drop.h"
#include "simulation/hydraulic_network.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// dp = k Q^2 through the design point; nothing where no flow was designed.
double resistanceAt(double lossKpa, double litresPerSecond)
{
    // Zero flow gives zero resistance, so such a link loses nothing. For example, 20 kPa at 2 l/s
    // gives k = 5.
    return litresPerSecond > 0.0 ? lossKpa / (litresPerSecond * litresPerSecond) : 0.0;
}

// A pipe section's loss by Darcy-Weisbach and Colebrook-White at the flow,
// its slope by a small step.
LinkLaw pipeLaw(const PipeSection& pipe, const FluidProperties& fluid)
{
    return [pipe, fluid](double q) {
        const double flow = std::fabs(q);
        // Under 1e-9 l/s the loss and slope are both zero, which also keeps the relative step from
        // reaching zero.
        if (flow < 1e-9)
            return LawPoint{0.0, 0.0};
        const double step = flow * 1e-6;
        const double loss = pipeSectionLoss(pipe, flow, fluid).lossKpa;
        const double further = pipeSectionLoss(pipe, flow + step, fluid).lossKpa;
        // The loss takes the sign of q, so reversed flow loses head the other way. The slope is a
        // forward difference on the magnitude.
        return LawPoint{std::copysign(loss, q), (further - loss) / step};
    };
}

// A circuit in the network: its link, the part of its law before the
// balancing valve (its own loss and its control valve), its valve.
struct CircuitLink {
    std::size_t branch = 0;
    std::size_t circuit = 0;
    std::optional<std::size_t> link; // none when closed
    double designFlow = 0.0;         // l/s
    // Resistance of the circuit's own loss and its control valve; solve takes the valve's drop as
    // what remains of the link's drop after it.
    double seriesK = 0.0;
    bool picv = false;
    double noiseLimit = 0.0;         // kPa
};

struct ControllerLink {
    std::size_t branch = 0;
    std::size_t link = 0;
};

// The network of a balanced design as it is built: nodes in the order the
// solver eliminates them (each branch from its far end), links with the
// design flow they start from.
class NetworkBuilder {
public:
    // The return node comes first, fixed at head zero, so all heads are relative to the plant's
    // return.
    NetworkBuilder(const AppState& state, const SimulationSetup& setup)
        : state_(state), setup_(setup),
          relativeDensity_(hydraulicFactors(state).value_or(HydraulicFactors{}).relativeDensity)
    {
        returnNode_ = node(0.0);
    }

    std::size_t node(std::optional<double> fixedHead = std::nullopt)
    {
        network_.nodes.push_back({fixedHead});
        return network_.nodes.size() - 1;
    }

    std::size_t link(std::size_t from, std::size_t to, LinkLaw law, double designFlow)
    {
        network_.links.push_back({from, to, std::move(law)});
        start_.push_back(designFlow);
        return network_.links.size() - 1;
    }

    // A section typed or from its pipe, at its design flow (l/s).
    LinkLaw sectionLaw(float typedKpa, const std::optional<PipeSection>& pipe, double designFlow,
                       const HydraulicLimits& limits) const
    {
        // The pipe law needs both a pipe and the fluid's properties at the limits' temperature.
        // Otherwise a quadratic law is used, through the typed loss at the design flow.
        if (pipe)
            if (const std::optional<FluidProperties> fluid = pipeFluidOf(state_, limits.fluidTemperature))
                return pipeLaw(*pipe, *fluid);
        return quadraticLaw(resistanceAt(typedKpa, designFlow));
    }

    // The branch behind node root, back to the plant's return: its risers,
    // its circuits with their valves, its returns in reverse return.
    void addBranch(std::size_t index, std::size_t firstCircuit, const Branch& branch, const BranchResult& result,
                   const std::vector<ReturnSection>& returns, std::size_t root)
    {
        const std::size_t count = branch.circuits.size();
        // Reverse return applies whenever return sections are given; returns must then hold one
        // section per circuit.
        const bool reverse = !returns.empty();
        std::vector<double> flows(count);
        for (std::size_t i = 0; i < count; ++i)
            flows[i] = branch.circuits[i].flow;
        // From the far end: the supply take-offs and, in reverse return,
        // the returns of each circuit.
        std::vector<std::size_t> supply(count), back(count);
        for (std::size_t i = count; i-- > 0;) {
            supply[i] = node();
            // In direct return every circuit ends at the plant's return node.
            back[i] = reverse ? node() : returnNode_;
        }
        double beyond = 0.0;
        std::vector<double> sectionFlow(count);
        // Each riser section carries its own circuit and all beyond it: flows of 1, 2 and 3 l/s
        // give sections of 6, 5 and 3.
        for (std::size_t i = count; i-- > 0;)
            sectionFlow[i] = beyond += flows[i];
        double upTo = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const BranchCircuit& circuit = branch.circuits[i];
            link(i == 0 ? root : supply[i - 1], supply[i],
                 sectionLaw(circuit.riserLoss, circuit.pipe, sectionFlow[i], branch.settings.limits), sectionFlow[i]);
            addCircuit({index, i, firstCircuit + i}, circuit, result.circuits[i], supply[i], back[i],
                       branch.settings.limits);
            if (reverse) {
                // Return section i collects circuits 0 to i and joins the next circuit's return,
                // and the last joins the plant's return: flows of 1, 2 and 3 give 1, 3 and 6.
                upTo += flows[i];
                const ReturnSection& section = returns[i];
                link(back[i], i + 1 < count ? back[i + 1] : returnNode_,
                     sectionLaw(section.loss, section.pipe, upTo, branch.settings.limits), upTo);
            }
        }
    }

    // The system's plant and main from the pump's delivery, each branch
    // behind its foot device.
    void addSystem(const HydronicSystem& system, const SystemResult& result, std::size_t delivery)
    {
        const std::size_t count = system.branches.size();
        // mainFlow[j] sums branches j to the last. The trailing zero makes each branch's own flow
        // a simple difference.
        std::vector<double> mainFlow(count + 1, 0.0);
        for (std::size_t j = count; j-- > 0;) {
            double flow = 0.0;
            for (const BranchCircuit& circuit : system.branches[j].branch.circuits)
                flow += circuit.flow;
            mainFlow[j] = mainFlow[j + 1] + flow;
        }
        // The circuits' numbers in the system's order.
        std::vector<std::size_t> firstCircuit(count, 0);
        // These are overall numbers, counted as closed and valveValues count them: branches of 3
        // and 4 circuits start at 0 and 3.
        for (std::size_t j = 1; j < count; ++j)
            firstCircuit[j] = firstCircuit[j - 1] + system.branches[j - 1].branch.circuits.size();
        // Each branch from the last: its circuits, its foot, its take-off.
        std::vector<std::size_t> takeOff(count);
        for (std::size_t j = count; j-- > 0;) {
            const SystemBranch& input = system.branches[j];
            const SystemBranchResult& branch = result.branches[j];
            const double flow = mainFlow[j] - mainFlow[j + 1];
            const std::size_t root = node();
            addBranch(j, firstCircuit[j], input.branch, branch.branch, input.returns, root);
            // Without a foot device, the branch's root is its take-off. Otherwise the foot link
            // joins a separate take-off node to the root.
            takeOff[j] = input.foot == FootDevice::None ? root : node();
            addFoot(j, input, branch, flow, takeOff[j], root);
        }
        const std::size_t plant = node();
        // The plant is a quadratic loss through its balanced loss at the total design flow.
        link(delivery, plant,
             quadraticLaw(resistanceAt(pressureToBase(state_, result.plantLoss), mainFlow[0])), mainFlow[0]);
        for (std::size_t j = 0; j < count; ++j) {
            const MainSection& main = system.branches[j].main;
            // Main section j feeds branch j and all the branches after it.
            link(j == 0 ? plant : takeOff[j - 1], takeOff[j],
                 sectionLaw(main.loss, main.pipe, mainFlow[j], system.settings.limits), mainFlow[j]);
        }
    }

    // The pump at node delivery: a fixed head (kPa) or its curve from the
    // return, whose link comes first.
    std::size_t pump(double head, double designFlow)
    {
        // Without a curve no pump link is made, and the delivery is fixed at the requested head,
        // or else at the balanced one.
        if (!setup_.pump)
            return node(setup_.pumpHead ? *setup_.pumpHead : head);
        const std::size_t delivery = node();
        const PumpCurve& curve = *setup_.pump;
        // With a curve the delivery head is left to the solver, and the pump is a link from the
        // return, starting at the total design flow.
        link(returnNode_, delivery, pumpLaw(curve.a, curve.b, curve.c), designFlow);
        return delivery;
    }

    Simulation solve(std::size_t delivery) const
    {
        Simulation simulation;
        const NetworkSolution solution = solveNetwork(network_, start_);
        simulation.converged = solution.converged;
        simulation.iterations = solution.iterations;
        // Without convergence, only the convergence flag and the iteration count are filled.
        if (!solution.converged)
            return simulation;
        const auto flowText = [this](double litresPerSecond) {
            return flowFromBase(state_, static_cast<float>(litresPerSecond)).value_or(0.0f);
        };
        const auto pressureText = [this](double kilopascal) {
            return pressureFromBase(state_, static_cast<float>(kilopascal));
        };
        double total = 0.0;
        std::vector<CircuitLink> ordered = circuits_;
        // Branches were built last to first, so the circuits are sorted back into branch and
        // circuit order.
        std::sort(ordered.begin(), ordered.end(), [](const CircuitLink& a, const CircuitLink& b) {
            return std::make_pair(a.branch, a.circuit) < std::make_pair(b.branch, b.circuit);
        });
        for (const CircuitLink& circuit : ordered) {
            SimulatedCircuit shown{circuit.branch, circuit.circuit, !circuit.link, flowText(circuit.designFlow)};
            shown.noiseLimit = static_cast<float>(circuit.noiseLimit);
            if (circuit.link) {
                const NetworkLink& link = network_.links[*circuit.link];
                const double flow = solution.flows[*circuit.link];
                const double across = solution.heads[link.from] - solution.heads[link.to];
                // For example, 30 kPa across with k = 5 at 2 l/s leaves the valve 10 kPa.
                const double valveDp = across - circuit.seriesK * flow * std::fabs(flow);
                total += flow;
                shown.flow = flowText(flow);
                // For example, 1.8 l/s against 2 l/s designed gives -10 %.
                shown.deviationPercent = static_cast<float>((flow / circuit.designFlow - 1.0) * 100.0);
                shown.valveDp = pressureText(valveDp);
                // Only static valves are judged for noise, and on the drop before it is converted
                // for display.
                if (!circuit.picv && valveDp > circuit.noiseLimit)
                    shown.warnings.push_back(SimulationWarning::NoiseRisk);
                if (circuit.picv && solution.states[*circuit.link] == RegulatorState::FullyOpen)
                    shown.warnings.push_back(SimulationWarning::PicvUnderDpMin);
                if (std::fabs(shown.deviationPercent) > kFlowTolerancePercent)
                    shown.warnings.push_back(SimulationWarning::OutsideTolerance);
            }
            simulation.circuits.push_back(std::move(shown));
        }
        for (const ControllerLink& controller : controllers_) {
            const NetworkLink& link = network_.links[controller.link];
            simulation.controllers.push_back(
                {controller.branch, solution.states[controller.link] == RegulatorState::Regulating,
                 pressureText(solution.heads[link.from] - solution.heads[link.to]),
                 flowText(solution.flows[controller.link])});
        }
        // The return sits at zero, so the delivery's head is the pump's head.
        simulation.pumpHead = pressureText(solution.heads[delivery]);
        simulation.totalFlow = flowText(total);
        return simulation;
    }

private:
    bool closed(std::size_t circuit) const
    {
        return std::find(setup_.closed.begin(), setup_.closed.end(), circuit) != setup_.closed.end();
    }

    // A circuit's place: its branch, its number there and in the whole design.
    struct Place {
        std::size_t branch;
        std::size_t circuit;
        std::size_t overall;
    };

    void addCircuit(Place place, const BranchCircuit& circuit, const CircuitResult& result, std::size_t from,
                    std::size_t to, const HydraulicLimits& limits)
    {
        const double flow = circuit.flow;
        CircuitLink shown{place.branch, place.circuit, std::nullopt, flow};
        shown.noiseLimit = limits.noiseLimit;
        // The circuit's own loss at its design flow, plus its control valve where it has a Kvs.
        shown.seriesK = resistanceAt(circuit.circuitLoss, flow) +
                        (circuit.controlValveKvs ? valveResistance(*circuit.controlValveKvs, relativeDensity_) : 0.0);
        const bool exact = setup_.valves == ValveSetting::Exact;
        const BranchValve& valve = result.valve;
        shown.picv = circuit.kind == BranchValveKind::PressureIndependent;
        const auto set = setup_.valveValues.find(place.overall);
        const float* setValue = set == setup_.valveValues.end() ? nullptr : &set->second;
        // A closed circuit is listed but gets no link, so nothing flows through it.
        if (closed(place.overall)) {
            circuits_.push_back(shown);
            return;
        }
        if (setup_.valves == ValveSetting::ToFind) {
            // Held at its design flow by a valve that takes what is left.
            shown.link = link(from, to, quadraticLaw(shown.seriesK), flow);
            network_.links.back().flowLimit = flow;
        } else if (shown.picv) {
            // A valve without a curve has no presetting on a scale: it
            // stands at what it requires.
            const double onScale = flowToBase(state_, valve.flowAtSetting).value_or(0.0f);
            // Uses the value set for it. Otherwise it uses the design flow when exact or when the
            // presetting gives no flow, and else its presetting's flow.
            const double limit = setValue ? *setValue : exact || !(onScale > 0.0) ? flow : onScale;
            // The resistance that gives dP min at that flow: 20 kPa at 0.5 l/s makes k = 80.
            const double valveK = resistanceAt(pressureToBase(state_, valve.dpMin), limit);
            shown.link = link(from, to, quadraticLaw(shown.seriesK + valveK), flow);
            network_.links.back().flowLimit = limit;
        } else {
            // Uses a Kv set for it. Otherwise it uses the balanced valve drop at the design flow
            // when exact or without a Kv at setting, and else that Kv.
            const double valveK = setValue ? valveResistance(*setValue, relativeDensity_)
                                  : exact || !(valve.kvAtSetting > 0.0f)
                                      ? resistanceAt(pressureToBase(state_, result.valveDp), flow)
                                      : valveResistance(valve.kvAtSetting, relativeDensity_);
            shown.link = link(from, to, quadraticLaw(shown.seriesK + valveK), flow);
        }
        circuits_.push_back(shown);
    }

    void addFoot(std::size_t j, const SystemBranch& input, const SystemBranchResult& branch, double flow,
                 std::size_t takeOff, std::size_t root)
    {
        const FootResult& foot = branch.foot;
        const bool exact = setup_.valves == ValveSetting::Exact;
        switch (input.foot) {
        case FootDevice::None: return;
        case FootDevice::FixedOrificeValve:
        case FootDevice::VariableOrificeValve: {
            // As for circuits: the balanced drop at the branch's flow when exact or without a Kv
            // at setting, and otherwise that Kv.
            const double k = exact || !(foot.valve.kvAtSetting > 0.0f)
                                 ? resistanceAt(pressureToBase(state_, foot.drop), flow)
                                 : valveResistance(foot.valve.kvAtSetting, relativeDensity_);
            link(takeOff, root, quadraticLaw(k), flow);
            return;
        }
        case FootDevice::Controller: break;
        }
        if (!foot.controller)
            return;
        const double qMax = foot.controller->product.qMax;
        // Resistance of the fully open controller: its drop at maximum flow, scaled by the
        // relative density, over qMax squared.
        const double open = relativeDensity_ * kControllerDropAtMaximumFlow / (qMax * qMax);
        const std::size_t controller = link(takeOff, root, quadraticLaw(open), flow);
        // The setpoint makes the solver regulate this link, and its index is kept for the report.
        network_.links.back().headSetpoint = pressureToBase(state_, foot.setpoint);
        controllers_.push_back({j, controller});
    }

    const AppState& state_;
    const SimulationSetup& setup_;
    double relativeDensity_ = 1.0;
    HydraulicNetwork network_;
    // Starting flows, one per link in link order, as solveNetwork takes them.
    std::vector<double> start_;
    std::size_t returnNode_ = 0;
    std::vector<CircuitLink> circuits_;
    std::vector<ControllerLink> controllers_;
};

} // namespace

Simulation simulateBranch(const AppState& state, const Branch& branch, const BranchResult& result,
                          const SimulationSetup& setup, const std::vector<ReturnSection>& returns)
{
    NetworkBuilder builder(state, setup);
    double total = 0.0;
    for (const BranchCircuit& circuit : branch.circuits)
        total += circuit.flow;
    // The pump starts at the total design flow. Without a curve, its fixed head defaults to the
    // balanced one.
    const std::size_t delivery = builder.pump(pressureToBase(state, result.pumpHead), total);
    // The first riser starts at the delivery itself, as branch 0, with circuits numbered from 0.
    builder.addBranch(0, 0, branch, result, returns, delivery);
    return builder.solve(delivery);
}

Simulation simulateSystem(const AppState& state, const HydronicSystem& system, const SystemResult& result,
                          const SimulationSetup& setup)
{
    NetworkBuilder builder(state, setup);
    double total = 0.0;
    for (const SystemBranch& branch : system.branches)
        for (const BranchCircuit& circuit : branch.branch.circuits)
            total += circuit.flow;
    const std::size_t delivery = builder.pump(pressureToBase(state, result.pumpHead), total);
    builder.addSystem(system, result, delivery);
    return builder.solve(delivery);
}
