/*
 * Builds the system's stacked bar chart. Each branch becomes a row of cumulative pressure ends,
 * from the plant loss through its take-off and its index circuit's riser, own loss and optional
 * control valve drop, to the point before its foot drop and finally the pump head. The control
 * valve end is added to every row when any circuit in the system has one, so all rows have the
 * same number of segments.
 */
#include "system/system_chart.h"

#include <algorithm>

bool systemHasControlValves(const SystemResult& result)
{
    // Counts a circuit as having a control valve only when its control valve dp is positive.
    return std::any_of(result.branches.begin(), result.branches.end(), [](const SystemBranchResult& branch) {
        return std::any_of(branch.branch.circuits.begin(), branch.branch.circuits.end(),
                           [](const CircuitResult& circuit) { return circuit.controlValveDp > 0.0f; });
    });
}

StackedBarChart systemChart(const SystemResult& result, std::size_t legendLines)
{
    const bool controlValves = systemHasControlValves(result);
    std::vector<std::vector<double>> segmentEnds;
    for (const SystemBranchResult& branch : result.branches) {
        // For example, a plant loss of 10 and a main of 5 up to the take-off put the take-off end
        // at 15.
        const double takeOff = double{result.plantLoss} + branch.mainUpTo;
        // A branch without circuits shows its whole head as the valve's.
        const std::vector<CircuitResult>& circuits = branch.branch.circuits;
        const CircuitResult index =
            branch.branch.indexCircuit < circuits.size() ? circuits[branch.branch.indexCircuit] : CircuitResult{};
        const double riserEnd = takeOff + index.riserUpTo;
        const double ownLossEnd = riserEnd + index.circuitLoss;
        std::vector<double> ends{result.plantLoss, takeOff, riserEnd, ownLossEnd};
        if (controlValves)
            ends.push_back(ownLossEnd + index.controlValveDp);
        // For example, with the take-off at 15, an available pressure of 30 and a foot drop of 8,
        // this end lies at 37, and the last segment runs from there to the pump head.
        ends.push_back(takeOff + branch.available - branch.foot.drop);
        // Every row ends at the same pump head.
        ends.push_back(result.pumpHead);
        segmentEnds.push_back(std::move(ends));
    }
    // The title, the duty point and the legend above the rows; a row 28 high, its bar 18.
    return stackedBarChart(segmentEnds, result.pumpHead, result.indexBranch,
                           {80.0 + 20.0 * static_cast<double>(legendLines), 28.0, 18.0});
}
