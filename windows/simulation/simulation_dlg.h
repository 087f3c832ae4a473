#pragma once

#include "app/app_state.h"
#include "branch/balance_texts.h"
#include "db/db_failure.h"
#include "report/design_report.h"
#include "simulation/fitter_settings.h"
#include "simulation/simulation.h"
#include "windows/common/window_logic.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ProductDb;
class UserMessages;

// A balanced design as the simulation window simulates it: the simulation
// itself, its circuits' designations (a system's as "branch / circuit")
// and own designations, its branches' names, the valves the balance chose
// with their catalogue facts, and the presettings found on site.
struct SimulatedDesign {
    DesignSimulation simulate;
    std::vector<std::string> designations;
    std::vector<std::string> ownDesignations;
    std::vector<std::string> branchNames;
    std::vector<InstalledValve> valves;
    ValveFactsByCode facts{};
    std::map<std::size_t, float> found{};
    // Why the valve list's readings could not be read (another program's
    // lock, say), where they could not: then none is found.
    std::optional<DbFailure> readingsFailure{};
    // The design's report, and how the window it came from prints one.
    std::function<DesignReport()> designReport{};
    std::function<void(const DesignReport& report)> printReport{};
};

// The design of a balanced branch or system with its valves' facts from the
// catalogue and the presettings found on site from the valve list's latest
// readings of valves of the circuits' designations.
SimulatedDesign simulatedDesign(const AppState& state, ProductDb& db, DesignSimulation simulate,
                                std::vector<std::string> designations, std::vector<std::string> ownDesignations,
                                std::vector<std::string> branchNames, std::vector<InstalledValve> valves);

// The simulation of a balanced branch or system: the pump at the balanced
// head, at a head typed or on a curve of three points; circuits closed by
// name and a share of them by a pattern; the valves at their presettings,
// at the Kv they require or as found on site. Simulate shows each circuit's
// flow beside its design flow, the operating point and the controllers,
// and with the valves as found the fitter's settings found on the network;
// Print report prints the design's report with what is shown.
class SimulationDlg : public WindowLogic {
public:
    SimulationDlg(const AppState& state, UserMessages& messages, std::u16string caption, SimulatedDesign design);

    void onOpen() override;
    void onClick(int controlId) override;
    void onTextChanged(int controlId) override;

    // The last simulation shown, if any.
    const std::optional<Simulation>& simulation() const { return simulation_; }

private:
    std::u16string text(int id) const;
    // The setup the fields ask for; none after telling what is wrong.
    std::optional<SimulationSetup> setupFromFields();
    void simulate();
    void show(const Simulation& simulation, const BalanceTexts* fitter);
    void printReport();

    const AppState& state_;
    UserMessages& messages_;
    SimulatedDesign design_;
    std::optional<Simulation> simulation_;
    BalanceTexts fitter_; // the fitter's settings shown, if any
    std::map<int, std::string> typed_; // the numeric fields' texts, by id
};
