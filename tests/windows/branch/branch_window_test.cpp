// The branch window's logic against its control model, as the generic host
// drives it: cells typed one by one, buttons clicked, the saved branches.

#include "tests/windows/branch/branch_window_fixture.h"

#include "db/measurement_store.h"
#include "db/system_store.h"

#include "tests/support/file_bytes.h"
#include "tests/support/fixture_db.h"
#include "commissioning/branch_protocol_charts.h"

#include <functional>
#include <utility>

namespace {


// The flow calculation window's power, temperatures and Save.
constexpr int kPower = 1086;
// The flow calculation window's control ids are not in field order: Save is 1088, between the
// supply and return temperatures.
constexpr int kSupply = 1087;
constexpr int kReturn = 1089;
constexpr int kSave = 1088;

// Answers the flow calculation window with a heat load, keeping what it offered.
std::function<int(WindowLogic&)> heatLoadAnswer(std::vector<std::u16string>& offered, const std::u16string& power,
                                                const std::u16string& supply, const std::u16string& back)
{
    // The lambda holds offered by reference, so the caller's vector must outlive the answer; the
    // three texts are captured as copies.
    return [&offered, power, supply, back](WindowLogic& dialog) {
        // Records the three fields before anything is typed, so a test can check what the window
        // offered for this circuit.
        offered = {dialog.controls()[kPower].text, dialog.controls()[kSupply].text, dialog.controls()[kReturn].text};
        // Each field gets its text and then onTextChanged, as the host would send them, in the
        // order power, supply, return.
        for (const auto& [id, text] : {std::pair{kPower, power}, {kSupply, supply}, {kReturn, back}}) {
            dialog.controls()[id].text = text;
            dialog.onTextChanged(id);
        }
        // A dialog that sets no result yields 0, the same value the cancelling answer returns.
        dialog.onClick(kSave);
        return dialog.result().value_or(0);
    };
}

// A circuit's flow from its heat load: the program's flow calculation window,
// its entries offered again for the next circuit.
TEST_F(BranchWindowTest, FlowCalculationFillsTheCurrentCircuitsFlowFromItsHeatLoad)
{
    // Makes circuit 0 and leaves row 1 empty for a new circuit.
    typeRow(0, u"R1", u"0,5", u"10", u"4", u"Arvelo Quarz");
    std::vector<std::u16string> offered;
    // The heat load is 20,9 kW with 70 supply and 60 return, a 10 K difference.
    windows.answer = heatLoadAnswer(offered, u"20,9", u"70", u"60");
    // The row for a new circuit is current: 20,9 kW at 10 K is about 0,5 l/s of water.
    table().selectedRow = 1;
    // The selected row is the empty one, so the calculated flow makes a second circuit.
    window->onClick(kFlowCalculationButton);
    // With no heat load entered yet in this window, these are the entries offered.
    EXPECT_EQ(offered, (std::vector<std::u16string>{u"0,00", u"20,00", u"15,00"}));
    ASSERT_EQ(window->branch().circuits.size(), 2u);
    // 20.9 / (about 4.19 kJ/(kg K) × 10 K) ≈ 0.50 l/s. The 0.01 tolerance absorbs the exact water
    // properties used.
    EXPECT_NEAR(window->branch().circuits[1].flow, 0.5f, 0.01f);
    // The table shows the flow with two decimals and a decimal comma.
    EXPECT_EQ(row(1)[1], u"0,50");
    EXPECT_EQ(table().rows.size(), 3u) << "a new row is left for the next circuit";

    // The first circuit's flow from the same entries, offered again.
    table().selectedRow = 0;
    // Row 0 has a typed flow and no heat load of its own.
    window->onClick(kFlowCalculationButton);
    EXPECT_EQ(offered, (std::vector<std::u16string>{u"20,9", u"70", u"60"}));
    EXPECT_NEAR(window->branch().circuits[0].flow, 0.5f, 0.01f);

    // Cancelled: the flow stays.
    windows.answer = [](WindowLogic&) { return 0; };
    // The answer returns 0, so the flow from the previous calculation must survive.
    window->onClick(kFlowCalculationButton);
    EXPECT_NEAR(window->branch().circuits[0].flow, 0.5f, 0.01f);
}

// The heat load stays with its circuit: saved with the branch, offered
// again for that circuit, and carried into the valve list; a flow typed
// over it drops it.
TEST_F(BranchWindowTest, AHeatLoadStaysWithItsCircuitUntilAFlowIsTyped)
{
    typeWorkedExample();
    std::vector<std::u16string> offered;
    windows.answer = heatLoadAnswer(offered, u"20,9", u"70", u"60");
    table().selectedRow = 0;
    // Only circuit 0 gets a heat load. The other three keep their typed flows.
    window->onClick(kFlowCalculationButton);

    // A fresh window shows that the heat load was saved, because the previous window saved its
    // branch as the user went.
    openWindow();
    // Index 0 is the only saved branch, Branch 1.
    window->controls()[kSavedList].currentIndex = 0;
    window->onClick(kOpenButton);
    ASSERT_EQ(window->branch().circuits.size(), 4u);
    EXPECT_FALSE(window->branch().circuits[1].heatLoad) << "a typed flow";
    const std::optional<CircuitHeatLoad>& load = window->branch().circuits[0].heatLoad;
    ASSERT_TRUE(load);
    // The power, its unit and the temperatures come back as stored, with units as plain strings.
    EXPECT_FLOAT_EQ(load->power, 20.9f);
    EXPECT_EQ(load->powerUnit, "kW");
    EXPECT_EQ(load->supplyTemperature, 70.0f);
    EXPECT_EQ(load->returnTemperature, 60.0f);
    EXPECT_EQ(load->temperatureUnit, "C");

    table().selectedRow = 0;
    windows.answer = heatLoadAnswer(offered, u"20,9", u"70", u"60");
    window->onClick(kFlowCalculationButton);
    // The circuit's own load is offered, formatted with two decimals, rather than the last typed
    // entries.
    EXPECT_EQ(offered, (std::vector<std::u16string>{u"20,90", u"70,00", u"60,00"})) << "the circuit's own";

    window->onClick(kCalculateButton);
    // Adding copies the heat load into the valve list rows under the fields potenza, muPower,
    // t_mandata and t_ritorno.
    window->onClick(kAddButton);
    ASSERT_EQ(state.projects.size(), 4u);
    EXPECT_FLOAT_EQ(state.projects[0].potenza, 20.9f);
    EXPECT_EQ(state.projects[0].muPower, "kW");
    EXPECT_EQ(state.projects[0].t_mandata, 70.0f);
    EXPECT_EQ(state.projects[0].t_ritorno, 60.0f);
    // Circuit 1 had only a typed flow, so its row carries no power.
    EXPECT_EQ(state.projects[1].potenza, 0.0f) << "no heat load: its temperatures are not printed";

    // Typing into the flow column drops the circuit's heat load.
    type(0, 1, u"0,6");
    EXPECT_FALSE(window->branch().circuits[0].heatLoad);
}

TEST_F(BranchWindowTest, TypedCellsMakeCircuitsWithARowLeftForTheNext)
{
    // Before anything is typed, the table holds just the single empty row.
    ASSERT_EQ(table().rows.size(), 1u) << "an empty row for the first circuit";
    EXPECT_EQ(table().columns.at(1).header, u"Flow rate (l/s)");
    EXPECT_EQ(table().columnChoices.at(4),
              (std::vector<std::u16string>{u"Arvelo Quarz", u"Arvelo / Arvelo Nodo", u"Arvelo Flumen"}));
    // A designation alone makes a circuit with zero values and the first kind, and a new empty row
    // appears below it.
    type(0, 0, u"R1");
    ASSERT_EQ(table().rows.size(), 2u);
    // Ten cells: the five typed columns, then five more that stay empty here.
    EXPECT_EQ(row(0), (std::vector<std::u16string>{u"R1", u"0,00", u"0,00", u"0,00", u"Arvelo Quarz", u"", u"", u"",
                                                   u"", u""}))
        << "no pipe section and no control valve";
    // A decimal point is accepted as well as a comma.
    type(0, 1, u"0.5");
    type(0, 2, u"12,345");
    type(0, 3, u"-4");   // not a loss: the cell shows the circuit's value again
    type(0, 4, u"Ball"); // not a kind either
    EXPECT_EQ(row(0), (std::vector<std::u16string>{u"R1", u"0,50", u"12,35", u"0,00", u"Arvelo Quarz", u"", u"", u"",
                                                   u"", u""}));
    EXPECT_EQ(window->branch().circuits.at(0).circuitLoss, 12.345f);
    // The new row gets no circuit until a cell with content is typed.
    type(1, 2, u""); // an empty cell of the new row makes no circuit
    EXPECT_EQ(window->branch().circuits.size(), 1u);
    // None of the refused cells brought up a message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BranchWindowTest, CalculatesShowsTheHeadTheIndexAndTheChartUntilTheNextChange)
{
    typeWorkedExample();
    window->onClick(kCalculateButton);
    ControlModel& c = window->controls();
    // The duty point: the head, and the flow of all four circuits, 0.5 + 0.3 + 2.5 + 0.5 = 3.8 l/s.
    EXPECT_EQ(c[kPumpHeadLabel].text, u"Pump head (kPa): 35,00    Total flow (l/s): 3,80");
    // P3, the third circuit, needs the most and sets the head.
    EXPECT_EQ(c[kIndexLabel].text, u"Index circuit: 3 P3");
    ASSERT_EQ(c[kResultList].rows.size(), 4u);
    // The index circuit's number is marked with a ▶ in the result list.
    EXPECT_EQ(c[kResultList].rows[2].cells[0], u"\u25B6 3");
    EXPECT_EQ(c[kResultList].rows[0].cells[6], u"21,00");
    // The selection is moved to the index circuit's row, 2.
    EXPECT_EQ(c[kResultList].selectedRow, 2);
    EXPECT_NE(c[kChart].svg.find("index-circuit"), std::string::npos);
    // Add is enabled only while results are current.
    EXPECT_TRUE(c[kAddButton].enabled);

    // R4 now needs 14 + 30 + 5.0625 (AQ-025 fully open at 0.5 l/s) kPa: the results are stale
    type(3, 2, u"30");
    // Any typed change clears the results and the chart, and disables Add.
    EXPECT_TRUE(c[kResultList].rows.empty());
    EXPECT_TRUE(c[kPumpHeadLabel].text.empty());
    EXPECT_TRUE(c[kChart].svg.empty());
    EXPECT_FALSE(c[kAddButton].enabled);
    // Returning false leaves Return to the table, which moves to the next cell, so nothing is
    // calculated.
    EXPECT_FALSE(window->onKeyDown(WindowLogic::Key::Return, kCircuitTable)) << "the table's own: next cell";
    EXPECT_TRUE(c[kPumpHeadLabel].text.empty());
    // Return in any other field is consumed and starts a calculation.
    EXPECT_TRUE(window->onKeyDown(WindowLogic::Key::Return, kNameField)) << "Return calculates";
    // 14 + 30 + 5.0625 = 49.0625 kPa is shown as 49,06.
    EXPECT_EQ(c[kPumpHeadLabel].text, u"Pump head (kPa): 49,06    Total flow (l/s): 3,80");
    EXPECT_EQ(c[kIndexLabel].text, u"Index circuit: 4 R4");
}

TEST_F(BranchWindowTest, RowsAreDeletedAndMovedAtTheSelectedRow)
{
    typeWorkedExample();
    // Reads the circuits' designations in their current order.
    const auto designations = [this] {
        std::vector<std::string> names;
        for (const BranchCircuit& circuit : window->branch().circuits)
            names.push_back(circuit.designation);
        return names;
    };
    table().selectedRow = 1;
    // Moving row 1 up swaps it with row 0.
    window->onClick(kMoveUpButton);
    EXPECT_EQ(designations(), (std::vector<std::string>{"R2", "R1", "P3", "R4"}));
    EXPECT_EQ(table().selectedRow, 0) << "the selection follows the row";
    // Row 0 cannot move up, so nothing changes.
    window->onClick(kMoveUpButton); // already first
    table().selectedRow = 2;
    // P3 moves to row 3, and the selection follows it there.
    window->onClick(kMoveDownButton);
    EXPECT_EQ(designations(), (std::vector<std::string>{"R2", "R1", "R4", "P3"}));
    // Row 3 is the last circuit, so nothing changes and the selection stays on P3.
    window->onClick(kMoveDownButton); // already last
    // Deletes the selected row 3, which is P3.
    window->onClick(kDeleteRowButton);
    EXPECT_EQ(designations(), (std::vector<std::string>{"R2", "R1", "R4"}));
    table().selectedRow = 3; // the empty row
    // Deleting the empty row leaves the three circuits and that row.
    window->onClick(kDeleteRowButton);
    EXPECT_EQ(designations().size(), 3u);
    // Three circuits plus the empty row make 4 rows.
    EXPECT_EQ(table().rows.size(), 4u);
}

TEST_F(BranchWindowTest, AddsEverySizedValveAndSkipsADesignationTheListHas)
{
    // Before any calculation, Add only shows a message.
    window->onClick(kAddButton);
    EXPECT_EQ(messages.shown, (std::vector<std::u16string>{u"Calculate the branch first."}));
    messages.shown.clear();

    // A row written straight into the database file with posizione 7 and designation R2.
    fixture::execute(folder.path() / "DB" / "mvd.db",
                     "INSERT INTO progetti (posizione, riferimento) VALUES (7, 'R2');");
    typeWorkedExample();
    window->onClick(kCalculateButton);
    window->onClick(kAddButton);
    // The skipped designation and the count arrive in one message.
    EXPECT_EQ(messages.shown,
              (std::vector<std::u16string>{u"Designation R2 already exists: skipped.\n3 valves added to the valve list."}));
    // The existing R2 row plus the three added valves.
    ASSERT_EQ(state.projects.size(), 4u);
    const ProjectRow& r1 = state.projects[1];
    // The added rows continue from the highest posizione in the list, 7.
    EXPECT_EQ(r1.posizione, 8) << "numbered after the last row";
    EXPECT_EQ(r1.riferimento, "R1");
    EXPECT_EQ(r1.numero_di_materiale, "AQ-025");
    // The valve dP is the 21 kPa calculated for R1 at the 35 kPa head.
    EXPECT_EQ(r1.dP, 21.0f);
    EXPECT_EQ(r1.portata, 0.5f);
    // The presetting and opening are stored as formatted text.
    EXPECT_EQ(r1.presetting, "3,30");
    EXPECT_EQ(r1.apertura, "41,25");
    EXPECT_EQ(r1.muP, "kPa");
    const ProjectRow& p3 = state.projects[2];
    EXPECT_EQ(p3.riferimento, "P3");
    EXPECT_EQ(p3.kv, "2,00") << "the flow at the presetting, as the window lists it";
    // P3's row carries no opening.
    EXPECT_EQ(p3.apertura, "");
}

// The branch window adds by the valve list's one rule: a reading left
// under the number and designation a valve gets is not the new valve's,
// and a database that refuses the designation look-up is told, not taken
// for a free designation.
TEST_F(BranchWindowTest, AddedValvesNeverInheritAReadingAndARefusalIsTold)
{
    const std::filesystem::path database = folder.path() / "DB" / "mvd.db";
    // A reading left under posizione 2 and designation R2, the number and name that R2 will get
    // when added.
    MeasurementRow stale;
    stale.posizione = 2;
    stale.riferimento = "R2";
    stale.dP = 30.0f;
    stale.date = "2026-01-05";
    // The store returns an empty optional when the reading is recorded.
    ASSERT_EQ(MeasurementStore(db.handle()).record(stale), std::nullopt);
    typeWorkedExample();
    window->onClick(kCalculateButton);
    window->onClick(kAddButton);
    EXPECT_EQ(messages.shown, (std::vector<std::u16string>{u"4 valves added to the valve list."}));
    ASSERT_EQ(state.projects.size(), 4u);
    // The added R2 gets exactly the number and designation of that reading.
    EXPECT_EQ(state.projects[1].posizione, 2);
    EXPECT_EQ(state.projects[1].riferimento, "R2");
    // The left-over reading is gone once the valve is added.
    EXPECT_TRUE(MeasurementStore(db.handle()).load().rows.empty());

    // Removing the progetti table makes the designation look-up fail.
    fixture::execute(database, "DELETE FROM progetti; ALTER TABLE progetti RENAME TO elsewhere;");
    messages.shown.clear();
    window->onClick(kAddButton);
    // The refusal is shown, and no valve is counted as added.
    EXPECT_EQ(messages.shown,
              (std::vector<std::u16string>{u"The valve could not be added to the valve list: the database reported an error\n"
                                           u"0 valves added to the valve list."}));
}

// The chart as the window shows it, written to the file the user chose.
TEST_F(BranchWindowTest, TheChartIsExportedAsAnSvgFileOnceCalculated)
{
    EXPECT_FALSE(window->controls()[kExportChartButton].enabled);
    window->onClick(kExportChartButton);
    EXPECT_EQ(messages.shown, (std::vector<std::u16string>{u"Calculate the branch first."}));
    // No save dialog is opened without a chart.
    EXPECT_TRUE(files.askedTitle.empty()) << "no file is asked for";
    messages.shown.clear();

    typeWorkedExample();
    window->onClick(kCalculateButton);
    EXPECT_TRUE(window->controls()[kExportChartButton].enabled);
    files.answer = folder.path() / "riser.svg";
    window->onClick(kExportChartButton);
    // The save dialog starts in the working folder and offers only .svg.
    EXPECT_EQ(files.askedFolder, folder.path());
    ASSERT_EQ(files.offeredTypes.size(), 1u);
    EXPECT_EQ(files.offeredTypes[0].suffix, u"svg");
    // The file holds exactly the SVG text the chart control shows.
    EXPECT_EQ(fileBytes(folder.path() / "riser.svg"), window->controls()[kChart].svg);
    EXPECT_EQ(messages.shown, (std::vector<std::u16string>{u"File saved in export folder"}));

    // An empty answer means the dialog was cancelled, and no message follows.
    files.answer.reset(); // cancelled
    window->onClick(kExportChartButton);
    EXPECT_EQ(messages.shown.size(), 1u);

    // The missing folder makes the write fail.
    files.answer = folder.path() / "missing" / "riser.svg";
    window->onClick(kExportChartButton);
    ASSERT_EQ(messages.shown.size(), 2u);
    // rfind with position 0 checks that the message starts with this text.
    EXPECT_EQ(messages.shown[1].rfind(u"The file " + files.answer->u16string() + u" could not be saved: ", 0), 0u)
        << "a file that cannot be written is reported, not reported as saved";
}

TEST_F(BranchWindowTest, PrintsTheDesignReportOnceCalculated)
{
    typeWorkedExample();
    // Printing stays disabled until a calculation has been made.
    EXPECT_FALSE(window->controls()[kPrintReportButton].enabled);
    window->onClick(kCalculateButton);
    // The report is written to the path chosen in the save dialog.
    files.answer = folder.path() / "riser.pdf";
    window->onClick(kPrintReportButton);
    ASSERT_EQ(reports.printed.size(), 1u);
    // The report's subject is the branch's automatic name.
    EXPECT_EQ(reports.printed[0].subject, u"Branch: Branch 1");
    EXPECT_EQ(reports.printed[0].dutyLines.at(0), u"Pump head (kPa): 35,00");
    EXPECT_EQ(fileBytes(folder.path() / "riser.pdf"), "%PDF design report");
}

TEST_F(BranchWindowTest, SavesAsTheUserGoesAndOpensRenamesAndDeletes)
{
    typeWorkedExample();
    // Typing the first circuit saves the branch under the first free automatic name.
    EXPECT_EQ(window->savedName(), "Branch 1");
    EXPECT_EQ(window->controls()[kNameField].text, u"Branch 1");
    window->controls()[kMinimumDpField].text = u"4";
    // Settings are saved with the branch as soon as they are typed.
    window->onTextChanged(kMinimumDpField);

    openWindow(); // closed without a question: everything is saved
    ControlModel& c = window->controls();
    EXPECT_EQ(c[kSavedList].entries, (std::vector<std::u16string>{u"Branch 1"}));
    EXPECT_TRUE(window->branch().circuits.empty()) << "a new window starts a new branch";
    typeRow(0, u"Z", u"0,5", u"1", u"1", u"Arvelo Quarz");
    // The second branch gets the next automatic name.
    EXPECT_EQ(window->savedName(), "Branch 2");

    c[kSavedList].currentIndex = 0;
    // Opening Branch 1 replaces Branch 2, which is already saved.
    window->onClick(kOpenButton);
    ASSERT_EQ(window->branch().circuits.size(), 4u);
    EXPECT_EQ(window->branch().settings.limits.minimumStaticDp, 4.0f);
    // The stored 4 kPa is shown formatted with two decimals.
    EXPECT_EQ(c[kMinimumDpField].text, u"4,00");
    // Four circuits plus the empty row.
    EXPECT_EQ(table().rows.size(), 5u);

    c[kNameField].text = u"Branch 2";
    window->onClick(kRenameButton);
    // A rename to a taken name is refused with a message.
    EXPECT_EQ(messages.shown, (std::vector<std::u16string>{u"A branch named Branch 2 exists already."}));
    c[kNameField].text = u"Riser North";
    window->onClick(kRenameButton);
    EXPECT_EQ(c[kSavedList].entries, (std::vector<std::u16string>{u"Branch 2", u"Riser North"}));
    // The selection follows the renamed entry.
    EXPECT_EQ(c[kSavedList].currentIndex, 1);

    window->onClick(kDeleteButton); // the open branch: the window starts a new one
    EXPECT_EQ(c[kSavedList].entries, (std::vector<std::u16string>{u"Branch 2"}));
    EXPECT_TRUE(window->branch().circuits.empty());
    // The new branch has no name until its first save.
    EXPECT_EQ(c[kNameField].text, u"");
    EXPECT_EQ(table().rows.size(), 1u);
}

// A branch a saved system uses is renamed or deleted only when the user
// says yes to a question naming the systems (No by default); deleted, the
// system keeps its place under its name.
TEST_F(BranchWindowTest, ChangingABranchThatSystemsUseAsksFirst)
{
    typeWorkedExample();
    SystemStore systems(db.handle(), std::cerr);
    for (const char* name : {"Plant B", "Plant A"}) {
        SavedSystem system;
        system.settings.name = name;
        system.branches = {{"Branch 1", {}, FootDevice::None, {}}};
        ASSERT_EQ(systems.save(system), StoreResult::Done);
    }
    ControlModel& c = window->controls();
    // Every question is answered No.
    messages.answer = false;
    c[kNameField].text = u"Riser North";
    window->onClick(kRenameButton);
    EXPECT_EQ(messages.asked, std::vector<std::u16string>{
                                  u"Branch Branch 1 is used in the systems Plant A, Plant B. Rename it? The systems "
                                  u"will use the new name."});
    // After No, the name field shows the saved name again.
    EXPECT_EQ(c[kNameField].text, u"Branch 1");
    EXPECT_EQ(window->savedName(), "Branch 1");
    c[kSavedList].currentIndex = 0;
    // Deleting asks a second question, which is also answered No.
    window->onClick(kDeleteButton);
    EXPECT_EQ(messages.asked.size(), 2u);
    EXPECT_EQ(c[kSavedList].entries, std::vector<std::u16string>{u"Branch 1"}) << "No keeps it";

    messages.answer = true;
    // Yes deletes the branch from the saved list.
    window->onClick(kDeleteButton);
    EXPECT_TRUE(c[kSavedList].entries.empty());
    // Plant A keeps its entry under the old name, flagged as deleted.
    const SavedSystem plant = systems.open("Plant A").value();
    ASSERT_EQ(plant.branches.size(), 1u);
    EXPECT_EQ(plant.branches[0].branchName, "Branch 1");
    EXPECT_TRUE(plant.branches[0].deleted);
}

// Opened from a system, the branch is balanced as the system feeds it: at
// 50 kPa at its take-off, R1 takes 50 - 4 - 10 = 36 kPa instead of 21.
TEST_F(BranchWindowTest, ABranchFedByASystemIsBalancedAtItsTakeOff)
{
    typeWorkedExample();
    // The branch gets 50 kPa at its take-off from the system named Plant.
    window->feedBy({"Plant", {{}, 50.0f}});
    window->onClick(kCalculateButton);
    ASSERT_TRUE(window->result());
    EXPECT_NEAR(window->result()->circuits[0].valveDp, 36.0f, 1e-3f);
    // The head shown is the take-off pressure, not the branch's own 35 kPa.
    EXPECT_EQ(window->controls()[kPumpHeadLabel].text, u"Pump head (kPa): 50,00    Total flow (l/s): 3,80");

    // Another branch opened in that window is that branch alone.
    typeRow(4, u"R5", u"0,2", u"2", u"1", u"Arvelo Quarz");
    // The previous window saved Branch 1 with the R5 circuit added.
    openWindow();
    typeRow(0, u"Z", u"0,5", u"1", u"1", u"Arvelo Quarz");
    // The feed is given while the window holds Branch 2.
    window->feedBy({"Plant", {{}, 50.0f}});
    window->controls()[kSavedList].currentIndex = 0;
    window->onClick(kOpenButton);
    window->onClick(kCalculateButton);
    // Opening Branch 1 in that window drops the feed, so R1 gets 21 kPa again.
    EXPECT_NEAR(window->result()->circuits[0].valveDp, 21.0f, 1e-3f);
}

TEST_F(BranchWindowTest, ATypedNameOfAnotherBranchNeverOverwritesIt)
{
    typeRow(0, u"A", u"0,5", u"1", u"1", u"Arvelo Quarz");
    openWindow();
    // The name field is set without a change notice. The save triggered by the next typing sees
    // that name.
    window->controls()[kNameField].text = u"Branch 1";
    typeRow(0, u"B", u"0,5", u"1", u"1", u"Arvelo Quarz");
    EXPECT_EQ(messages.shown, (std::vector<std::u16string>{u"A branch named Branch 1 exists already."}));
    // The clash leaves this branch saved under the next free name.
    EXPECT_EQ(window->savedName(), "Branch 2");
    openWindow();
    window->controls()[kSavedList].currentIndex = 0;
    window->onClick(kOpenButton);
    // Branch 1 keeps its own circuit A.
    EXPECT_EQ(window->branch().circuits.at(0).designation, "A");
}

TEST_F(BranchWindowTest, ARefusedSaveIsReportedOnce)
{
    typeRow(0, u"A", u"0,5", u"1", u"1", u"Arvelo Quarz");
    // The branch already exists as a row, so each later save is an update, and the trigger aborts
    // it.
    fixture::execute(folder.path() / "DB" / "mvd.db",
                     "CREATE TRIGGER refuse BEFORE UPDATE ON rami BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    type(0, 2, u"5");
    type(0, 3, u"6");
    // Two refused saves show a single message.
    EXPECT_EQ(messages.shown, (std::vector<std::u16string>{u"The branch could not be saved."}));
    fixture::execute(folder.path() / "DB" / "mvd.db", "DROP TRIGGER refuse;");
    type(0, 2, u"7");
    type(0, 3, u"8");
    // Saving works again without any further message.
    EXPECT_EQ(messages.shown.size(), 1u) << "saved again";
    openWindow();
    window->controls()[kSavedList].currentIndex = 0;
    window->onClick(kOpenButton);
    // Only the last typed value needs to reach the store.
    EXPECT_EQ(window->branch().circuits.at(0).riserLoss, 8.0f) << "nothing lost once the save works";
}

TEST_F(BranchWindowTest, SettingsAreTypedInThePressureUnitInForce)
{
    state.engine.pressureUnitIndex = 8; // mbar
    openWindow();
    ControlModel& c = window->controls();
    EXPECT_EQ(c[kMinimumDpCaption].text, u"Minimum dP static valve (mbar)");
    // The stored defaults are shown in mbar: 30 mbar is 3 kPa, and 250 mbar is 25 kPa.
    EXPECT_EQ(c[kMinimumDpField].text, u"30,00");
    EXPECT_EQ(c[kNoiseLimitField].text, u"250,00");
    c[kNoiseLimitField].text = u"200";
    window->onTextChanged(kNoiseLimitField);
    // 200 mbar is stored as 20 kPa.
    EXPECT_FLOAT_EQ(window->branch().settings.limits.noiseLimit, 20.0f);
    c[kNoiseLimitField].text = u"20x"; // the numeric filter refuses it
    window->onTextChanged(kNoiseLimitField);
    // The refused text gives way to the last accepted text, 200.
    EXPECT_EQ(c[kNoiseLimitField].text, u"200");
}

} // namespace

namespace {

TEST_F(BranchWindowTest, TheProtocolChartsAreThoseOfBranchesWithValvesInTheList)
{
    typeWorkedExample(); // saved as Branch 1
    openWindow();
    // Branch 2's only circuit matches no valve in the list.
    typeRow(0, u"elsewhere", u"0,5", u"1", u"1", u"Arvelo Quarz"); // Branch 2
    EXPECT_TRUE(branchChartsOfValveList(state, db).empty()) << "an empty valve list";

    ProjectRow listed;
    listed.posizione = 1;
    listed.riferimento = "P3";
    // A valve list holding only P3, which belongs to Branch 1.
    state.projects = {listed};
    const std::vector<std::string> charts = branchChartsOfValveList(state, db);
    ASSERT_EQ(charts.size(), 1u);
    // The chart title joins "Branch" and the name with an en dash.
    EXPECT_NE(charts[0].find("Branch – Branch 1"), std::string::npos);
    EXPECT_NE(charts[0].find("Pump head (kPa) 35,00"), std::string::npos);

    // Listed as the system window lists it, the system's chart is printed.
    SystemStore systems(db.handle(), std::cerr);
    SavedSystem plant;
    plant.settings.name = "Plant";
    plant.branches = {{"Branch 1", {}, FootDevice::None, {}}};
    ASSERT_EQ(systems.save(plant), StoreResult::Done);
    // In a system's valve list, the designation is the branch name, a slash and the circuit.
    listed.riferimento = "Branch 1 / P3";
    state.projects = {listed};
    const std::vector<std::string> systemCharts = branchChartsOfValveList(state, db);
    ASSERT_EQ(systemCharts.size(), 1u);
    // That valve prints the chart of the system that holds Branch 1.
    EXPECT_NE(systemCharts[0].find("Plant"), std::string::npos);
}

} // namespace
