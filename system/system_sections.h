#pragma once

#include "branch/balance_branch.h"
#include "db/system_record.h"
#include "system/balance_system.h"

#include <cstddef>
#include <optional>
#include <vector>

// A section of the system's pipework outside the circuits: the main from
// the pump (or the previous take-off) to a branch's take-off, or a reverse-
// return branch's return from a circuit on; flows and losses in the units
// in force.
struct SystemSection {
    enum class Kind { Main, Return };
    Kind kind = Kind::Main;
    std::size_t branch = 0;  // its branch's index
    std::size_t circuit = 0; // a return's circuit's index
    float flow = 0.0f;       // the main: the branches beyond; a return: the circuits up to it
    float loss = 0.0f;
    const std::optional<PipeSection>* pipe = nullptr; // as entered, when it has one
    std::optional<SectionResult> computed;            // from its pipe
};

// The main's sections in order from the pump, then each reverse-return
// branch's return sections in order from its foot.
std::vector<SystemSection> systemSections(const HydronicSystem& system, const SystemResult& result);
