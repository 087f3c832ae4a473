#pragma once

#include "app/app_state.h"
#include "branch/balance_branch.h"
#include "db/system_record.h"
#include "simulation/pump_curve.h"
#include "system/balance_system.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// How the balancing valves stand in a simulation: at the presettings the
// balance rounded to each valve's scale (a pressure-independent valve at
// the flow of its presetting), at exactly the Kv and flow it required, or
// to be found: each circuit held at its design flow while the head allows,
// so that its valve's drop is the one it needs on the network as it is.
enum class ValveSetting { OnScale, Exact, ToFind };

// What is simulated beyond the balanced design: the valves' setting, the
// circuits closed (by index in the order of the branch, or of the system's
// branches one after the other), and the pump: a fixed head or a curve,
// else the balanced head.
struct SimulationSetup {
    ValveSetting valves = ValveSetting::OnScale;
    std::vector<std::size_t> closed{};
    std::optional<float> pumpHead{}; // kPa
    std::optional<PumpCurve> pump{};
    // Valves set otherwise, by circuit as closed counts them: a static
    // valve's Kv (m3/h), a pressure-independent valve's flow (l/s).
    std::map<std::size_t, float> valveValues{};
};

// Why a simulated circuit needs the engineer's attention.
enum class SimulationWarning : std::int32_t {
    NoiseRisk = 0,        // its static valve takes more than the noise limit
    PicvUnderDpMin = 1,   // its pressure-independent valve lacks its dP min: the flow is not held
    OutsideTolerance = 2, // its flow is more than 10 % off its design flow
};

// One circuit as the network gives it; flows and pressures in the units in
// force. A closed circuit has neither flow nor deviation.
struct SimulatedCircuit {
    std::size_t branch = 0; // its branch in a system, 0 for a branch alone
    std::size_t circuit = 0;
    bool closed = false;
    float designFlow = 0.0f;
    float flow = 0.0f;
    float deviationPercent = 0.0f;
    float valveDp = 0.0f;
    float noiseLimit = 0.0f; // kPa, its branch's
    std::vector<SimulationWarning> warnings{};
};

// A branch's differential pressure controller: whether it holds its
// setpoint or has run out of pressure, fully open; its drop and flow.
struct SimulatedController {
    std::size_t branch = 0;
    bool regulating = false;
    float drop = 0.0f;
    float flow = 0.0f;
};

// The simulated network: converged or not (no figures then), the pump's
// operating point, every circuit and every controller.
struct Simulation {
    bool converged = false;
    int iterations = 0;
    float pumpHead = 0.0f;
    float totalFlow = 0.0f;
    std::vector<SimulatedCircuit> circuits;
    std::vector<SimulatedController> controllers;
};

// The balanced branch (complete) as a network fed at its foot by the pump;
// in reverse return with its return sections.
Simulation simulateBranch(const AppState& state, const Branch& branch, const BranchResult& result,
                          const SimulationSetup& setup, const std::vector<ReturnSection>& returns = {});

// The balanced system (complete): the plant, the main, each branch behind
// its foot device.
Simulation simulateSystem(const AppState& state, const HydronicSystem& system, const SystemResult& result,
                          const SimulationSetup& setup);
