// The simulation window's logic on the system's worked example: the flows
// beside the design at the balanced head, circuits closed by name and by
// share, a pump curve, the valves as found with the fitter's settings, and
// what it refuses with a message.

#include "simulation/fitter_settings.h"
#include "system/fed_designation.h"
#include "tests/support/list_cell.h"
#include "tests/support/recorded_messages.h"
#include "tests/system/system_fixture.h"
#include "windows/simulation/simulation_dlg.h"
#include "windows/simulation/simulation_dlg_ids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace SimulationDlgId;

class SimulationWindow : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        system = workedExample();
        result = balanceSystem(state, db, system);
        ASSERT_TRUE(result.complete);
    }

    // The window on the example, with the presettings found given.
    void open(std::map<std::size_t, float> found = {}, std::optional<DbFailure> readingsFailure = {})
    {
        std::vector<std::string> designations;
        std::vector<std::string> own;
        std::vector<std::string> branches;
        for (std::size_t j = 0; j < system.branches.size(); ++j) {
            const std::string name(1, static_cast<char>('A' + j));
            system.branches[j].branch.settings.name = name;
            branches.push_back(name);
            for (const BranchCircuit& circuit : system.branches[j].branch.circuits) {
                designations.push_back(fedDesignation(name, circuit.designation));
                own.push_back(circuit.designation);
            }
        }
        SimulatedDesign design = simulatedDesign(
            state, db, [this](const SimulationSetup& setup) { return simulateSystem(state, system, result, setup); },
            designations, own, branches, installedValves(system, result));
        design.found = std::move(found);
        design.readingsFailure = std::move(readingsFailure);
        design.designReport = [] { return DesignReport{}; };
        design.printReport = [this](const DesignReport& report) { printed.push_back(report); };
        window = std::make_unique<SimulationDlg>(state, messages, u"Simulation", std::move(design));
        window->onOpen();
    }

    void type(int field, const std::u16string& text)
    {
        window->controls()[field].text = text;
        window->onTextChanged(field);
    }

    std::u16string cell(int list, std::size_t row, const std::u16string& header)
    {
        return listCell(window->controls()[list], row, header);
    }

    HydronicSystem system;
    SystemResult result;
    RecordedMessages messages;
    std::vector<DesignReport> printed;
    std::unique_ptr<SimulationDlg> window;
};

// At the balanced head with the presettings on their scales every circuit
// gets near its design flow; the operating point is the duty point. B, the
// index branch, has no margin: its controller stands at its least drop, and
// with A's valves a step more open on their scales it runs fully open.
TEST_F(SimulationWindow, TheFlowsBesideTheDesignAtTheBalancedHead)
{
    open();
    ControlModel& c = window->controls();
    EXPECT_EQ(c[kValvesList].entries,
              (std::vector<std::u16string>{u"At their presettings", u"At the Kv they require", u"As found on site"}));
    window->onClick(kSimulateButton);
    ASSERT_TRUE(window->simulation() && window->simulation()->converged);
    EXPECT_EQ(cell(kCircuitList, 0, u"Designation"), u"A / A1");
    EXPECT_EQ(cell(kCircuitList, 0, u"Design flow (l/s)"), u"0,300");
    EXPECT_EQ(c[kOperatingPointLabel].text, u"Pump head (kPa): 56,28    Total flow (l/s): 1,90");
    EXPECT_EQ(cell(kControllerList, 0, u"Branch"), u"B");
    EXPECT_EQ(cell(kControllerList, 0, u"Controller"), u"Out of pressure, fully open");
    for (const SimulatedCircuit& circuit : window->simulation()->circuits)
        EXPECT_LT(std::fabs(circuit.deviationPercent), 5.0f) << circuit.branch << "/" << circuit.circuit;
    EXPECT_TRUE(c[kFitterList].rows.empty());
}

// A2 closed by its own name and 50 % closed from the farthest (C3, C2, C1
// and B2 of seven), at the Kv they require on a pump curve.
TEST_F(SimulationWindow, CircuitsClosedByNameAndShareOnAPumpCurve)
{
    open();
    ControlModel& c = window->controls();
    type(kClosedField, u"A2");
    type(kShareField, u"50");
    c[kPatternList].currentIndex = 1;
    c[kValvesList].currentIndex = 1;
    type(kPumpCurveField, u"0:80; 1,5:70; 3:40");
    window->onClick(kSimulateButton);
    ASSERT_TRUE(window->simulation() && window->simulation()->converged);
    const std::vector<bool> closed = {false, true, false, true, true, true, true};
    for (std::size_t i = 0; i < closed.size(); ++i)
        EXPECT_EQ(window->simulation()->circuits[i].closed, closed[i]) << i;
    EXPECT_EQ(cell(kCircuitList, 1, u"Warnings"), u"Closed");
    EXPECT_TRUE(messages.shown.empty());
}

// A1's valve found at its first mark: A1 starved, the fitter's settings
// bring it back; without any presetting found the window says so.
TEST_F(SimulationWindow, TheValvesAsFoundAndTheFittersSettings)
{
    open({{0, 0.0f}});
    ControlModel& c = window->controls();
    c[kValvesList].currentIndex = 2;
    window->onClick(kSimulateButton);
    ASSERT_TRUE(window->simulation() && window->simulation()->converged);
    EXPECT_LT(window->simulation()->circuits[0].deviationPercent, -10.0f);
    EXPECT_EQ(c[kFitterCaption].text, u"Settings for the fitter");
    ASSERT_EQ(c[kFitterList].rows.size(), 7u);
    EXPECT_EQ(cell(kFitterList, 0, u"Presetting found"), u"0,00");
    EXPECT_FALSE(cell(kFitterList, 0, u"Presetting to set").empty());

    open();
    window->controls()[kValvesList].currentIndex = 2;
    window->onClick(kSimulateButton);
    EXPECT_EQ(messages.shown.back(), u"The valve list holds no presetting found on site for these circuits.");

    // Readings another program held locked are not taken for none.
    open({}, DbFailure{"database is locked", false, SQLITE_BUSY});
    window->controls()[kValvesList].currentIndex = 2;
    window->onClick(kSimulateButton);
    EXPECT_EQ(messages.shown.back(), u"The recorded measurements could not be read: another program is using the "
                                     u"database; try again in a moment");
    EXPECT_FALSE(window->simulation());
}

// Print report hands the design's report with the simulation after it to
// the window that opened the simulation; before a simulation it is off.
TEST_F(SimulationWindow, PrintsTheDesignReportWithTheSimulation)
{
    open();
    EXPECT_FALSE(window->controls()[kPrintReportButton].enabled);
    window->onClick(kSimulateButton);
    EXPECT_TRUE(window->controls()[kPrintReportButton].enabled);
    window->onClick(kPrintReportButton);
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_FALSE(printed[0].tables.empty());
    const ReportTable& last = printed[0].tables[printed[0].tables.size() - 2];
    EXPECT_EQ(last.title, u"Simulation: Pump head (kPa) 56,28, Total flow (l/s) 1,90");
    EXPECT_EQ(last.rows.size(), 7u);
    EXPECT_EQ(printed[0].tables.back().title, u"Controller");
}

TEST_F(SimulationWindow, RefusesWhatItCannotSimulateWithAMessage)
{
    const struct {
        int field;
        const char16_t* typed;
        const char16_t* message;
    } cases[] = {
        {kPumpCurveField, u"0:50; 1:60; 2:40",
         u"The pump curve needs three points Q:H whose head falls as the flow grows, such as 0:70; 1,5:60; 3:30."},
        {kClosedField, u"Z9", u"No circuit is called Z9."},
        {kShareField, u"120", u"The share closed must lie between 0 and 100 %."},
        {kPumpHeadField, u"0", u"The pump head must be more than 0."},
    };
    for (const auto& c : cases) {
        open();
        type(c.field, c.typed);
        window->onClick(kSimulateButton);
        ASSERT_FALSE(messages.shown.empty()) << utf16ToUtf8(c.typed);
        EXPECT_EQ(messages.shown.back(), c.message);
        EXPECT_FALSE(window->simulation());
    }
}

} // namespace
