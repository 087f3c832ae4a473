/*
 * Builds benchmark hydronic systems with deterministic but varied circuits. branchOf makes one
 * branch: it cycles the valve kinds and flows, then sizes each riser section from the flow of the
 * circuits it carries. For every third branch it also sizes reverse-return sections from the flow
 * gathered so far. systemOf adds the branches, then sizes each main section from the last branch
 * backward, so each section carries its own branch's flow and every branch beyond it.
 */
#include "bench/bench_system.h"

#include "db/branch_record.h"

#include <cmath>
#include <string>

namespace {

// The inner diameter (mm) that carries the flow (l/s) at about 0.8 m/s, as
// a designer would size it.
float diameterFor(float litresPerSecond)
{
    // Uses d = sqrt(4Q / (pi v)), with Q converted from l/s to m3/s and d converted from m to mm.
    // For example, 0.05 l/s gives sqrt(0.0002 / 2.513) = 0.00892 m, about 8.9 mm.
    return 1000.0f * std::sqrt(4.0f * litresPerSecond / 1000.0f / (3.14159265f * 0.8f));
}

SystemBranch branchOf(int number, int circuits)
{
    SystemBranch branch;
    branch.branch.settings.name = "Riser " + std::to_string(number + 1);
    // Cycles through the first four enumerator values, branch by branch.
    branch.foot = static_cast<FootDevice>(number % 4);
    for (int i = 0; i < circuits; ++i) {
        const auto kind = static_cast<BranchValveKind>((number + i) % 3);
        // The shift (number + i) % 40 keeps flows between 0.05 l/s (remainder 0) and 0.44 l/s
        // (remainder 39).
        const float flow = 0.05f + 0.01f * static_cast<float>((number + i) % 40);
        branch.branch.circuits.push_back(BranchCircuit{"C" + std::to_string(i + 1), flow,
                                                       8.0f + static_cast<float>(i % 7), 0, kind, std::nullopt,
                                                       std::nullopt, std::nullopt});
    }
    float beyond = 0.0f;
    // Walks backward so that section i carries circuit i and every circuit after it.
    for (int i = circuits; i-- > 0;) {
        beyond += branch.branch.circuits[i].flow;
        branch.branch.circuits[i].pipe =
            PipeSection{3.0f + static_cast<float>(i % 4), diameterFor(beyond), kSteelRoughnessMm, 1.5f};
    }
    // Every third branch is reverse return, its returns sized like its supply.
    if (number % 3 == 0) {
        // Walks forward: the return after circuit i carries circuits 0..i.
        float before = 0.0f;
        for (const BranchCircuit& circuit : branch.branch.circuits) {
            before += circuit.flow;
            branch.returns.push_back({0.0f, PipeSection{3.0f, diameterFor(before), kSteelRoughnessMm, 1.0f}});
        }
    }
    return branch;
}

} // namespace

HydronicSystem systemOf(int branches, int circuits)
{
    HydronicSystem system;
    system.settings.plantLoss = 30.0f;
    for (int j = 0; j < branches; ++j)
        system.branches.push_back(branchOf(j, circuits));
    float beyond = 0.0f;
    // Backward over branches, so main j carries branches j through the last; beyond keeps growing
    // across branches.
    for (int j = branches; j-- > 0;) {
        for (const BranchCircuit& circuit : system.branches[j].branch.circuits)
            beyond += circuit.flow;
        system.branches[j].main.pipe = PipeSection{8.0f, diameterFor(beyond), kSteelRoughnessMm, 2.0f};
    }
    return system;
}

