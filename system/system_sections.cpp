/*
 * Lists the system's pipework outside the circuits: main sections indexed like the branches, then
 * each reverse-return branch's return sections.
 */
#include "system/system_sections.h"

std::vector<SystemSection> systemSections(const HydronicSystem& system, const SystemResult& result)
{
    const std::size_t count = std::min(system.branches.size(), result.branches.size());
    std::vector<SystemSection> sections(count);
    float beyond = 0.0f;
    // Walks backwards, so each main section carries its own branch's flow plus every branch beyond
    // it: flows 1, 2, 3 give 6, 5, 3.
    for (std::size_t j = count; j-- > 0;) {
        beyond += result.branches[j].flow;
        // pipe points into system, so the sections stay valid only while system is unchanged.
        sections[j] = {SystemSection::Kind::Main, j, 0, beyond, result.branches[j].mainLoss,
                       &system.branches[j].main.pipe, result.branches[j].mainSection};
    }
    for (std::size_t j = 0; j < count; ++j) {
        const std::vector<ReturnSection>& returns = system.branches[j].returns;
        const std::vector<CircuitResult>& circuits = result.branches[j].branch.circuits;
        float upTo = 0.0f;
        // Only branches with return sections add rows. The flow accumulates from the foot, so
        // circuit flows 0.2 and 0.3 give 0.2 and 0.5.
        for (std::size_t i = 0; i < returns.size() && i < circuits.size(); ++i) {
            upTo += circuits[i].flow;
            sections.push_back({SystemSection::Kind::Return, j, i, upTo, circuits[i].returnLoss, &returns[i].pipe,
                                circuits[i].returnSection});
        }
    }
    return sections;
}
