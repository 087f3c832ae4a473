#pragma once

#include "app/app_state.h"
#include "branch/balance_branch.h"
#include "db/catalogue_rows.h"
#include "db/system_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ProductDb;

// Why a branch of the system needs the engineer's attention.
enum class SystemWarning : std::int32_t {
    MainVelocityAboveLimit = 0, // the main section to its take-off runs too fast
    NoFootValve = 1,            // no static valve of the kind carries the branch's flow
    NoController = 2,           // no controller covers the branch's flow and setpoint
    FootValveOutsideScale = 3,  // the foot valve's presetting lies off its scale
    FootNoiseRisk = 4,          // the static foot valve takes more than the noise limit
    ControllerProposed = 5,     // the surplus is above the noise limit without a controller
    BranchIncomplete = 6,       // the branch's own head is incomplete
    ControllerBelowRange = 7,   // the controller runs below 30 % of its q_max
    ControllerAboveBudget = 8,  // no controller of the kind keeps its least drop within the budget
    MainGradientAboveLimit = 9, // the main section's pressure gradient exceeds the limit
    OneSizeUpLowersHead = 10,   // the index branch's controller sets the pump head; one size up lowers it
};

// A controller as the system chose it; its least drops in the unit in force.
struct ChosenController {
    DpcvRow product;
    float share = 0.0f; // the branch flow over its q_max
    std::optional<DpcvRow> oneSizeUp;
    float oneSizeUpDrop = 0.0f;
    // How much one size up would lower the system's pump head: only the
    // index branch's controller sets the head, and only while no other
    // branch would take its place.
    float oneSizeUpSaving = 0.0f;
};

// The device at a branch's foot as sized; pressures in the unit in force.
struct FootResult {
    FootDevice device = FootDevice::None;
    float minimumDrop = 0.0f; // its least drop at the branch flow, in the pump head
    float drop = 0.0f;        // what it takes at the duty: the branch's surplus
    BranchValve valve;        // a static valve, as the engine sized it
    std::optional<ChosenController> controller;
    float setpoint = 0.0f;    // a controller's: the branch's requirement
};

// A controller that would take a branch's surplus: the product (none when
// no controller covers the branch), its setpoint and its least drop.
struct ControllerProposal {
    std::optional<ChosenController> controller;
    float setpoint = 0.0f;
    float minimumDrop = 0.0f;
};

// One branch as the system feeds it; flows and pressures in the units in force.
struct SystemBranchResult {
    // Its circuits as fed: against its requirement behind a foot device,
    // against the pressure at its take-off without one.
    BranchResult branch;
    float flow = 0.0f;        // Q_b
    float requirement = 0.0f; // H_b, the branch balanced on its own
    float mainLoss = 0.0f;    // its main section, typed or from the pipe
    float mainUpTo = 0.0f;    // M_j, from the pump to its take-off
    float available = 0.0f;  // A_j, the pressure at its take-off
    float surplus = 0.0f;     // A_j - H_b
    std::optional<SectionResult> mainSection;
    FootResult foot;
    std::optional<ControllerProposal> proposal;
    std::vector<SystemWarning> warnings;
};

struct SystemResult {
    std::vector<SystemBranchResult> branches;
    float plantLoss = 0.0f;
    float pumpHead = 0.0f;  // the duty point's head
    // The head were every proposed controller fitted; none without a proposal.
    std::optional<float> pumpHeadWithProposals;
    float totalFlow = 0.0f; // the duty point's flow
    std::size_t indexBranch = 0;
    // The head holds every branch's requirement and every foot device's
    // least drop only when complete; incomplete names the branches that lack one.
    bool complete = true;
    std::vector<std::size_t> incomplete;
};

// Balances every branch on its own (its requirement), sizes the foot
// devices on the engine at the branch flow (a static valve at its least
// drop, a controller for the requirement as setpoint by chooseController
// within the limits' budget), computes the main's
// losses at the flow of the branches beyond each section, then the pump
// head and each take-off's pressure; a branch without a foot device is
// balanced again at that pressure, and each static foot valve is sized for
// the surplus, exactly as the main window sizes one valve.
SystemResult balanceSystem(const AppState& state, ProductDb& db, const HydronicSystem& system);

// How the system feeds a branch: its return sections, and, where no foot
// device takes its surplus, the pressure at its take-off. balanceBranch
// with these gives the branch's circuits as the system's result has them.
BranchOptions feedOf(const SystemBranch& input, const SystemBranchResult& branch);

// A branch as a system feeds it, for a window that balances it alone.
struct SystemFeed {
    std::string systemName;
    BranchOptions options;
};
