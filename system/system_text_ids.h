#pragma once

// Ids of the texts the system shows, in one place.
namespace system_text {

// A text of the program that the system shows too.
inline constexpr int kControllerFamily = 15; // "Arvelo Statra"

// The system's own texts.

inline constexpr int kBalanceSystem = 224;
inline constexpr int kPlantLoss = 225;             // "Plant loss (%s)"
inline constexpr int kMainLossToTakeOff = 226;     // M_j
inline constexpr int kBranchRequirement = 227;     // H_b
inline constexpr int kAvailableAtTakeOff = 228;    // A_j
inline constexpr int kFootDevice = 229;
inline constexpr int kNoFootDevice = 230;          // "None"
inline constexpr int kSetpoint = 231;
inline constexpr int kDpFootDevice = 232;
inline constexpr int kIndexBranch = 233;
inline constexpr int kControllerProposed = 234;    // "%s at %s": product, setpoint with unit
inline constexpr int kNoController = 235;
inline constexpr int kNoFootValve = 236;
inline constexpr int kMainVelocityAboveLimit = 237; // "%s": the limit with its unit
inline constexpr int kBranchIncomplete = 238;
inline constexpr int kSystemIncomplete = 239;      // "%s": the branches' numbers and names
inline constexpr int kSystem = 243;
inline constexpr int kBranches = 264;
inline constexpr int kSections = 265;
inline constexpr int kCircuitsOfBranch = 266;     // "%s": the branch's number and name
inline constexpr int kSection = 267;
inline constexpr int kLeastDpFootDevice = 284;     // "%s": the unit
inline constexpr int kControllerShare = 285;       // the branch flow in % of the controller's q_max
inline constexpr int kControllerBelowRange = 286;  // "%s": the share
inline constexpr int kControllerAboveBudget = 299; // "%s", "%s": the least drop, the budget
inline constexpr int kOneSizeUpLowersHead = 300;   // "%s", "%s", "%s": product, its least drop, the saving
inline constexpr int kPumpHeadWithProposals = 301; // "%s": the unit
inline constexpr int kMainTo = 268;                // "%s": the branch's number and name
inline constexpr int kReturnFrom = 269;            // "%s": the circuit's number and designation

} // namespace system_text
