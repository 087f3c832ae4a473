#pragma once

#include "app/app_state.h"
#include "commissioning/valve_facts.h"
#include "simulation/simulation.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ProductDb;

// A circuit's balancing valve as installed: its material number and kind.
struct InstalledValve {
    std::string technicalCode;
    bool pressureIndependent = false;
};

// The value a valve's presetting gives on its curve: a static valve's Kv
// (m3/h), a pressure-independent valve's flow (l/s); none off the curve.
std::optional<float> valueAtPresetting(const ValveFacts& facts, float presetting);

// What setting a valve for a wanted value came to.
enum class SettingOutcome : std::int32_t {
    Set = 0,           // a presetting on its scale
    SmallerValve = 1,  // the value wanted lies below its curve
    BiggerValve = 2,   // the value wanted lies above its curve: the head does not suffice
    NoCurve = 3,       // the catalogue has no curve for it
    HeadShort = 4,     // the network leaves it too little head for its design flow at any opening
};

// The presetting for the fitter: the position of the curve nearest the
// value wanted, and the value there.
struct FitterSetting {
    SettingOutcome outcome = SettingOutcome::NoCurve;
    float presetting = 0.0f;
    float value = 0.0f;
};

FitterSetting settingFor(const ValveFacts& facts, float wanted);

// The presettings for every valve at once, found on the network with every
// circuit open: each circuit held at its design flow (the simulation to
// find), each static
// valve given the Kv that takes the drop left for it there, each
// pressure-independent valve its design flow; by circuit, for those with a
// valve and a flow. simulate runs a simulation of the design with a setup;
// the setup's pump stands, its circuits closed and valves set do not.
using DesignSimulation = std::function<Simulation(const SimulationSetup& setup)>;
std::map<std::size_t, FitterSetting> fitterSettings(const AppState& state, const ValveFactsByCode& facts,
                                                     const std::vector<InstalledValve>& valves,
                                                     const DesignSimulation& simulate, const SimulationSetup& setup);

// The valves the balance chose, by circuit in the order the simulation
// counts them.
std::vector<InstalledValve> installedValves(const Branch& branch, const BranchResult& result);
std::vector<InstalledValve> installedValves(const HydronicSystem& system, const SystemResult& result);

// The facts of the installed valves, each material number read once.
ValveFactsByCode installedFacts(ProductDb& db, const std::vector<InstalledValve>& valves);
