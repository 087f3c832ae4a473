#pragma once

#include "branch/balance_branch.h"
#include "simulation/simulation.h"
#include "system/balance_system.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

// The fixed codes a script keys on beside the texts shown, which change
// with the language: each warning's, in snake case, in its enumeration's
// order.

template <typename Warning, std::size_t N>
std::string codeOf(const std::array<const char*, N>& codes, Warning warning)
{
    const auto index = static_cast<std::size_t>(warning);
    return index < codes.size() ? codes[index] : "unknown";
}

inline std::string warningCode(BranchWarning warning)
{
    static constexpr std::array<const char*, 8> kCodes{
        "no_valve",      "presetting_outside_scale", "noise_risk",           "above_picv_maximum",
        "velocity_above_limit", "low_authority",     "gradient_above_limit", "control_valve_above_limit"};
    return codeOf(kCodes, warning);
}

inline std::string warningCode(SystemWarning warning)
{
    static constexpr std::array<const char*, 11> kCodes{
        "main_velocity_above_limit", "no_foot_valve",          "no_controller",
        "foot_valve_outside_scale",  "foot_noise_risk",        "controller_proposed",
        "branch_incomplete",         "controller_below_range", "controller_above_budget",
        "main_gradient_above_limit", "one_size_up_lowers_head"};
    return codeOf(kCodes, warning);
}

inline std::string warningCode(SimulationWarning warning)
{
    static constexpr std::array<const char*, 3> kCodes{"noise_risk", "picv_under_dp_min", "outside_tolerance"};
    return codeOf(kCodes, warning);
}

// The codes of a list of warnings, as a JSON array.
template <typename Warning>
nlohmann::ordered_json warningCodes(const std::vector<Warning>& warnings)
{
    nlohmann::ordered_json codes = nlohmann::ordered_json::array();
    for (const Warning warning : warnings)
        codes.push_back(warningCode(warning));
    return codes;
}
