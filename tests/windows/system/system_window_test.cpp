// The system window's logic against its control model, as the generic host
// drives it: branches picked into the table, the calculation, the saved
// systems and the branch opened through the window's callback.

#include "tests/system/system_fixture.h"

#include "tests/support/file_bytes.h"
#include "tests/support/fixture_db.h"
#include "tests/support/list_cell.h"
#include "tests/support/answered_windows.h"
#include "tests/support/recorded_messages.h"
#include "tests/support/recorded_reports.h"
#include "data/text_format.h"
#include "db/branch_store.h"
#include "db/system_store.h"
#include "windows/system/system_branch_cells.h"
#include "windows/system/system_window.h"
#include "windows/system/system_window_ids.h"

#include <memory>

using namespace SystemWindowId;
using Kind = BranchValveKind;

namespace {

// Two branches of the worked example of the system's core tests, saved as
// the branch window saves them (kPa and l/s, every valve the variable
// orifice AN-020, fully open (36 Q / 4)^2):
//   A: A1 Q 0.3 s 1 c 8, A2 Q 0.2 s 2 c 10   H_A = 1 + 8 + 7.29 = 16.29, Q 0.5
//   B: B1 Q 0.4 s 1.5 c 12, B2 Q 0.4 s 1.5 c 15
//      H_B = 3 + 15 + 12.96 = 30.96, Q 0.8
class SystemWindowTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        BranchStore branches(db.handle(), errors);
        ASSERT_TRUE(branches.ensureTables());
        Branch a;
        a.settings.name = "A";
        a.circuits = {circuit("A1", 0.3f, 8, 1, Kind::VariableOrifice), circuit("A2", 0.2f, 10, 2, Kind::VariableOrifice)};
        Branch b;
        b.settings.name = "B";
        b.circuits = {circuit("B1", 0.4f, 12, 1.5f, Kind::VariableOrifice),
                      circuit("B2", 0.4f, 15, 1.5f, Kind::VariableOrifice)};
        // Beyond every controller's range: no controller at its foot.
        Branch c;
        c.settings.name = "C";
        c.circuits = {circuit("C1", 3.0f, 70, 1, Kind::PressureIndependent)};
        for (const Branch* branch : {&a, &b, &c})
            ASSERT_EQ(branches.save(*branch), StoreResult::Done);
        openWindow();
    }

    void openWindow()
    {
        const auto openBranch = [this](const std::string& name, const std::optional<SystemFeed>& feed) {
            openedBranches.push_back(name);
            feeds.push_back(feed);
        };
        window = std::make_unique<SystemWindow>(state, db, SystemWindowServices{messages, windows, files, reports, folder.path(), openBranch}, u"Balance system");
        window->onOpen();
    }

    ControlState& table() { return window->controls()[kBranchTable]; }

    // Types a text into a cell as the host hands it over.
    void type(int row, int column, const std::u16string& text)
    {
        table().rows.edit().at(static_cast<std::size_t>(row)).cells.at(static_cast<std::size_t>(column)) = text;
        window->onCellChanged(kBranchTable, row, column);
    }

    void typeField(int id, const std::u16string& text)
    {
        window->controls()[id].text = text;
        window->onTextChanged(id);
    }

    std::vector<std::u16string> row(int index) { return table().rows[static_cast<std::size_t>(index)].cells; }

    // Plant 10 kPa; A with nothing at its foot after a main section of
    // 4 kPa, B with a controller after 3 kPa.
    void typeExample()
    {
        typeField(kPlantLossField, u"10");
        type(0, system_column::kBranch, u"A");
        type(0, system_column::kSectionLoss, u"4");
        type(1, system_column::kBranch, u"B");
        type(1, system_column::kFoot, u"Arvelo Statra");
        type(1, system_column::kSectionLoss, u"3");
    }

    // A result cell by its column's header.
    std::u16string result(std::size_t row, const std::u16string& header)
    {
        return listCell(window->controls()[kResultList], row, header);
    }

    RecordedMessages messages;
    AnsweredWindows windows;
    AnsweredSaveFile files;
    RecordedReports reports;
    std::vector<std::string> openedBranches;
    std::vector<std::optional<SystemFeed>> feeds;
    std::unique_ptr<SystemWindow> window;
};

// By hand, with the figures above: M = 4, 7. B's controller for 0.8 l/s at
// 30.96 kPa is AS-040-03 (20 to 40 kPa, q_max 1.24), its least drop
// 20 x (0.8 / 1.24)^2 = 8.3246618. Demands 4 + 16.29 = 20.29 and
// 7 + 30.96 + 8.3246618 = 46.2846618: B is the index branch, the pump
// delivers 0.5 + 0.8 = 1.3 l/s at 10 + 46.2846618 = 56.2846618 kPa.
// A's take-off has 56.2846618 - 10 - 4 = 42.2846618, a surplus of
// 25.9946618 over the noise limit of 25: a controller is proposed for
// 0.5 l/s at 16.29 kPa, AS-040-01 (5 to 25 kPa).
TEST_F(SystemWindowTest, CalculateShowsTheDutyPointTheIndexBranchAndEachFootDevice)
{
    typeExample();
    window->onClick(kCalculateButton);

    ASSERT_TRUE(window->result());
    const SystemResult& r = *window->result();
    ASSERT_TRUE(r.complete);
    EXPECT_NEAR(r.pumpHead, 56.2846618f, 2e-3f);
    EXPECT_NEAR(r.totalFlow, 1.3f, 1e-6f);
    EXPECT_EQ(r.indexBranch, 1u);

    const ControlModel& c = window->controls();
    EXPECT_EQ(c.find(kPumpHeadLabel)->text,
              u"Pump head (kPa): 56,28    Total flow (l/s): 1,30    Plant loss (kPa): 10,00");
    EXPECT_EQ(c.find(kIndexLabel)->text,
              u"Index branch: 2 B    Pump head with the proposed controllers (kPa): 56,28");
    EXPECT_EQ(c.find(kResultList)->selectedRow, 1);
    EXPECT_EQ(result(0, u"Foot device"), u"None");
    EXPECT_EQ(result(1, u"Foot device"), u"Arvelo Statra");
    EXPECT_EQ(result(1, u"Setpoint (kPa)"), u"30,96");
    EXPECT_EQ(result(1, u"dP foot device (kPa)"), u"8,32");
    EXPECT_NE(result(0, u"Warnings").find(u"AS-040-01"), std::u16string::npos);
    EXPECT_NE(c.find(kChart)->svg.find("id=\"index-branch\""), std::string::npos);
}

// A branch whose foot device the catalogue lacks leaves no pump head: the
// window says which branch, and draws no chart.
// The controller's budget is a setting of the system: at 5 kPa, B's
// AS-040-03 (8,32 kPa, the only Statra-A for 30,96 kPa) is told.
TEST_F(SystemWindowTest, TheControllersBudgetIsTheSystemsSetting)
{
    typeExample();
    ControlModel& c = window->controls();
    EXPECT_EQ(c[kControllerMaxDpCaption].text, u"Controller max. dP (kPa)");
    EXPECT_EQ(c[kControllerMaxDpField].text, u"10,00");
    c[kControllerMaxDpField].text = u"5";
    window->onTextChanged(kControllerMaxDpField);
    EXPECT_EQ(window->system().settings.limits.controllerMaxDp, 5.0f);
    window->onClick(kCalculateButton);
    EXPECT_EQ(result(1, u"Warnings"), u"Controller least dP 8,32 kPa above the limit of 5,00 kPa");
    EXPECT_EQ(result(1, u"Material number"), u"AS-040-03");
}

TEST_F(SystemWindowTest, AnIncompleteSystemSaysSoInsteadOfAHead)
{
    typeExample();
    type(2, system_column::kBranch, u"C");
    type(2, system_column::kFoot, u"Arvelo Statra");
    window->onClick(kCalculateButton);

    ASSERT_TRUE(window->result());
    EXPECT_FALSE(window->result()->complete);
    const ControlModel& c = window->controls();
    EXPECT_NE(c.find(kPumpHeadLabel)->text.find(u"3 C"), std::u16string::npos);
    EXPECT_EQ(c.find(kPumpHeadLabel)->text.find(u"Pump head"), std::u16string::npos);
    EXPECT_TRUE(c.find(kIndexLabel)->text.empty());
    EXPECT_TRUE(c.find(kChart)->svg.empty());
}

// What a cell takes, and what it refuses (showing the branch as it was).
TEST_F(SystemWindowTest, CellsTakeSavedBranchesFootDevicesAndALossOrAPipe)
{
    type(0, system_column::kSectionLoss, u"4"); // a new row starts with its branch
    EXPECT_TRUE(window->system().branches.empty());
    type(0, system_column::kBranch, u"Nowhere"); // not a saved branch
    EXPECT_TRUE(window->system().branches.empty());
    type(0, system_column::kBranch, u"A");
    ASSERT_EQ(window->system().branches.size(), 1u);

    struct Case {
        int column;
        std::u16string cell;
        std::u16string shown; // the row's cell afterwards
    } cases[] = {
        {system_column::kFoot, u"Arvelo Quarz", u"Arvelo Quarz"},
        {system_column::kFoot, u"Valve", u"Arvelo Quarz"},
        {system_column::kSectionLoss, u"2,5", u"2,50"},
        {system_column::kSectionLoss, u"-1", u"2,50"},
        {system_column::kBranch, u"B", u"B"},
    };
    for (const Case& edit : cases) {
        type(0, edit.column, edit.cell);
        EXPECT_EQ(row(0).at(static_cast<std::size_t>(edit.column)), edit.shown) << utf16ToUtf8(edit.cell);
    }
    EXPECT_EQ(window->system().branches[0].foot, FootDevice::FixedOrificeValve);
    EXPECT_FLOAT_EQ(window->system().branches[0].main.loss, 2.5f);
    EXPECT_TRUE(messages.shown.empty());

    // A pipe beside a typed loss is refused; with the loss emptied it is taken.
    type(0, system_column::kPipeLength, u"20");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(window->system().branches[0].main.pipe);
    type(0, system_column::kSectionLoss, u"");
    type(0, system_column::kPipeLength, u"20");
    type(0, system_column::kInnerDiameter, u"27,3");
    ASSERT_TRUE(window->system().branches[0].main.pipe);
    EXPECT_EQ(row(0).at(system_column::kSectionLoss), u"");
    type(0, system_column::kSectionLoss, u"1");
    EXPECT_EQ(messages.shown.size(), 2u);
    // Emptied back to their defaults, the pipe goes.
    type(0, system_column::kPipeLength, u"");
    type(0, system_column::kInnerDiameter, u"");
    EXPECT_FALSE(window->system().branches[0].main.pipe);
}

// A main pipe the losses cannot be computed from is named, not balanced.
TEST_F(SystemWindowTest, AnUnusableMainPipeIsReportedBeforeCalculating)
{
    type(0, system_column::kBranch, u"A");
    type(0, system_column::kPipeLength, u"20"); // no inner diameter
    window->onClick(kCalculateButton);
    EXPECT_FALSE(window->result());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find(u"1 A"), std::u16string::npos);
}

// The system is saved as it is typed, and comes back as it was.
TEST_F(SystemWindowTest, TheSystemIsSavedAsTypedAndOpensAgain)
{
    typeExample();
    ASSERT_EQ(window->savedName(), std::optional<std::string>("System 1"));
    SystemStore store(db.handle(), errors);
    const std::optional<SavedSystem> saved = store.open("System 1");
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->settings.plantLoss, 10);
    ASSERT_EQ(saved->branches.size(), 2u);
    EXPECT_EQ(saved->branches[1].branchName, "B");
    EXPECT_EQ(saved->branches[1].foot, FootDevice::Controller);
    EXPECT_FLOAT_EQ(saved->branches[1].main.loss, 3);

    // Moved, the order along the main is saved too.
    table().selectedRow = 1;
    window->onClick(kMoveUpButton);
    EXPECT_EQ(store.open("System 1")->branches[0].branchName, "B");

    openWindow();
    EXPECT_TRUE(window->system().branches.empty());
    window->onClick(kOpenButton);
    EXPECT_EQ(window->savedName(), std::optional<std::string>("System 1"));
    EXPECT_EQ(row(0).at(system_column::kBranch), u"B");
    EXPECT_EQ(row(1).at(system_column::kBranch), u"A");
    EXPECT_EQ(window->controls()[kPlantLossField].text, u"10,00");
}

TEST_F(SystemWindowTest, RenameRefusesATakenNameAndDeleteStartsANewSystem)
{
    typeExample();
    openWindow();
    type(0, system_column::kBranch, u"C");
    ASSERT_EQ(window->savedName(), std::optional<std::string>("System 2"));

    typeField(kNameField, u"System 1");
    window->onClick(kRenameButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(window->savedName(), std::optional<std::string>("System 2"));

    typeField(kNameField, u"Plant room");
    window->onClick(kRenameButton);
    EXPECT_EQ(window->savedName(), std::optional<std::string>("Plant room"));
    SystemStore store(db.handle(), errors);
    EXPECT_EQ(store.names(), (std::vector<std::string>{"Plant room", "System 1"}));

    window->controls()[kSavedList].currentIndex = 0;
    window->onClick(kDeleteButton);
    EXPECT_FALSE(window->savedName());
    EXPECT_TRUE(window->system().branches.empty());
    EXPECT_EQ(store.names(), std::vector<std::string>{"System 1"});
}

// The picked row's branch opens through the callback; what was changed
// there is read again from the saved system.
TEST_F(SystemWindowTest, OpenBranchHandsTheRowsBranchToTheCallback)
{
    typeExample();
    window->onClick(kOpenBranchButton); // no row picked
    EXPECT_TRUE(openedBranches.empty());
    table().selectedRow = 1;
    window->onClick(kOpenBranchButton);
    EXPECT_EQ(openedBranches, std::vector<std::string>{"B"});
    EXPECT_FALSE(feeds.back()) << "not calculated: the branch alone";

    // Calculated, a branch opens as the system feeds it: A at its take-off's
    // 42.2846618 kPa, B behind its controller at its own requirement. What
    // was changed there takes a new calculation.
    for (const int row : {0, 1}) {
        window->onClick(kCalculateButton);
        table().selectedRow = row;
        window->onClick(kOpenBranchButton);
        ASSERT_TRUE(feeds.back());
        EXPECT_EQ(feeds.back()->systemName, "System 1");
    }
    EXPECT_FALSE(feeds.back()->options.availableHead);
    const std::optional<SystemFeed>& a = feeds[feeds.size() - 2];
    ASSERT_TRUE(a->options.availableHead);
    EXPECT_NEAR(*a->options.availableHead, 42.2846618f, 2e-3f);
}

// The results list shows, picked in the view list, the main's sections and
// each branch's circuits as the system feeds them. A is fed at its take-off:
// A1 takes 42.2846618 - 1 - 8 = 33.2846618 kPa, A2 42.2846618 - 3 - 10 =
// 29.2846618, both above the noise limit of 25 kPa. The main carries
// 1.3 l/s to A and 0.8 l/s on to B.
TEST_F(SystemWindowTest, TheViewsShowTheSectionsAndEachBranchsCircuitsAsFed)
{
    typeExample();
    ControlState& views = window->controls()[kViewList];
    EXPECT_EQ(views.entries, (std::vector<std::u16string>{u"Branches", u"Main and return sections"}));
    window->onClick(kCalculateButton);
    ASSERT_EQ(views.entries.size(), 4u);
    EXPECT_EQ(views.entries[2], u"Circuits of branch 1 A");

    views.currentIndex = 1;
    window->onSelectionChanged(kViewList);
    EXPECT_EQ(result(0, u"Section"), u"Main to 1 A");
    EXPECT_EQ(result(0, u"Section flow (l/s)"), u"1,30");
    EXPECT_EQ(result(0, u"Section loss (kPa)"), u"4,00");
    EXPECT_EQ(result(1, u"Section"), u"Main to 2 B");
    EXPECT_EQ(result(1, u"Section flow (l/s)"), u"0,800");
    EXPECT_EQ(window->controls()[kResultList].selectedRow, -1) << "no section is the index";
    EXPECT_EQ(window->controls()[kIndexLabel].text,
              u"Index branch: 2 B    Pump head with the proposed controllers (kPa): 56,28");

    views.currentIndex = 2;
    window->onSelectionChanged(kViewList);
    EXPECT_EQ(result(0, u"Designation"), u"A1");
    EXPECT_EQ(result(0, u"dP valve (kPa)"), u"33,28");
    EXPECT_EQ(result(1, u"dP valve (kPa)"), u"29,28");
    EXPECT_NE(result(0, u"Warnings").find(u"noise"), std::u16string::npos);
    const BranchResult& fed = window->result()->branches[0].branch;
    EXPECT_NEAR(fed.circuits[0].valveDp, 33.2846618f, 2e-3f);
    EXPECT_NEAR(fed.circuits[1].valveDp, 29.2846618f, 2e-3f);

    // A change leaves only the views that need no result.
    typeField(kPlantLossField, u"12");
    EXPECT_EQ(views.entries.size(), 2u);
    EXPECT_EQ(views.currentIndex, 0);
}

// Every foot device and circuit valve goes into the valve list with the
// system's figures: B's controller AS-040-03 under B at its setpoint of
// 30.96 kPa and 0.8 l/s, A's valves under "A / A1" at the drops above.
TEST_F(SystemWindowTest, AddsTheSystemsValvesWithTheFiguresItFeedsThemAt)
{
    typeExample();
    EXPECT_FALSE(window->controls()[kAddToValveListButton].enabled) << "nothing calculated";

    fixture::execute(folder.path() / "DB" / "mvd.db",
                     "INSERT INTO progetti (posizione, riferimento) VALUES (7, 'B / B2');");
    window->onClick(kCalculateButton);
    window->onClick(kAddToValveListButton);
    EXPECT_EQ(messages.shown, (std::vector<std::u16string>{
                                  u"Designation B / B2 already exists: skipped.\n4 valves added to the valve list."}));
    ASSERT_EQ(state.projects.size(), 5u);
    std::vector<std::string> designations;
    for (const ProjectRow& row : state.projects)
        designations.push_back(row.riferimento);
    EXPECT_EQ(designations, (std::vector<std::string>{"B / B2", "A / A1", "A / A2", "B", "B / B1"}));
    const ProjectRow& a1 = state.projects[1];
    EXPECT_EQ(a1.numero_di_materiale, "AN-020");
    EXPECT_NEAR(a1.dP, 33.2846618f, 2e-3f);
    EXPECT_FLOAT_EQ(a1.portata, 0.3f);
    const ProjectRow& controller = state.projects[3];
    EXPECT_EQ(controller.numero_di_materiale, "AS-040-03");
    EXPECT_NEAR(controller.dP, 30.96f, 1e-3f);
    EXPECT_FLOAT_EQ(controller.portata, 0.8f);
    EXPECT_EQ(controller.presetting, "");
}

// The design report is printed to the PDF file chosen, from the system as
// calculated; nothing to print before.
TEST_F(SystemWindowTest, PrintsTheDesignReportOfTheCalculatedSystem)
{
    typeExample();
    EXPECT_FALSE(window->controls()[kPrintReportButton].enabled);
    window->onClick(kCalculateButton);
    ASSERT_TRUE(window->controls()[kPrintReportButton].enabled);
    files.answer = folder.path() / "design.pdf";
    window->onClick(kPrintReportButton);
    EXPECT_EQ(files.offeredTypes.at(0).suffix, u"pdf");
    ASSERT_EQ(reports.printed.size(), 1u);
    EXPECT_EQ(reports.printed[0].subject, u"System: System 1");
    EXPECT_EQ(reports.printed[0].dutyLines.at(0), u"Pump head (kPa): 56,28");
    EXPECT_EQ(fileBytes(folder.path() / "design.pdf"), "%PDF design report");
    EXPECT_EQ(messages.shown, std::vector<std::u16string>{u"File saved in export folder"});
}

// The system goes to the command line's file and comes back from it as a
// new system, its branches saved anew beside the ones of the same name; it
// balances to the same duty point.
TEST_F(SystemWindowTest, TheSystemFileSavesAndOpensTheSameSystem)
{
    typeExample();
    files.answer = folder.path() / "plant.csv";
    window->onClick(kSaveFileButton);
    EXPECT_EQ(messages.shown, std::vector<std::u16string>{u"File saved in export folder"});
    EXPECT_EQ(fileBytes(folder.path() / "plant.csv").substr(0, 7), "branch;");

    window->onClick(kOpenFileButton);
    EXPECT_EQ(window->savedName(), "plant");
    EXPECT_EQ(row(0)[system_column::kBranch], u"A (2)");
    EXPECT_EQ(row(1)[system_column::kBranch], u"B (2)");
    EXPECT_EQ(row(1)[system_column::kFoot], u"Arvelo Statra");
    window->onClick(kCalculateButton);
    ASSERT_TRUE(window->result());
    EXPECT_NEAR(window->result()->pumpHead, 56.2846618f, 2e-3f);
    EXPECT_EQ(BranchStore(db.handle(), errors).names(),
              (std::vector<std::string>{"A", "A (2)", "B", "B (2)", "C"}));

    writeFile(folder.path() / "broken.csv", "branch;kind\nA;main\n");
    files.answer = folder.path() / "broken.csv";
    messages.shown.clear();
    window->onClick(kOpenFileButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].rfind(u"The system file ", 0), 0u);
    EXPECT_EQ(window->savedName(), "plant") << "the open system stays";
}

// A branch's return sections are typed in a window of their own, a row per
// circuit: a loss, or a pipe; Save makes the branch reverse return, Direct
// return takes them away, Cancel leaves them.
TEST_F(SystemWindowTest, ReturnSectionsAreTypedPerCircuitOfTheSelectedBranch)
{
    typeExample();
    table().selectedRow = 0;
    constexpr int kReturnsTable = 1501;
    const auto answerWith = [this](int button, std::vector<std::vector<std::u16string>> cells) {
        windows.answer = [button, cells](WindowLogic& dialog) {
            ControlState& returns = dialog.controls()[kReturnsTable];
            EXPECT_EQ(returns.rows.size(), 2u) << "a row per circuit of A";
            EXPECT_EQ(returns.columns.at(1).header, u"Return loss (kPa)");
            for (std::size_t row = 0; row < cells.size(); ++row)
                for (std::size_t column = 0; column < cells[row].size(); ++column)
                    if (!cells[row][column].empty()) {
                        returns.rows.edit().at(row).cells.at(column) = cells[row][column];
                        dialog.onCellChanged(kReturnsTable, static_cast<int>(row), static_cast<int>(column));
                    }
            dialog.onClick(button);
            return dialog.result().value_or(0);
        };
        window->onClick(kReturnSectionsButton);
    };
    answerWith(1503, {{u"", u"0,5"}, {u"", u"", u"6", u"21,7"}});
    ASSERT_EQ(window->system().branches[0].returns.size(), 2u);
    EXPECT_FLOAT_EQ(window->system().branches[0].returns[0].loss, 0.5f);
    ASSERT_TRUE(window->system().branches[0].returns[1].pipe);
    EXPECT_FLOAT_EQ(window->system().branches[0].returns[1].pipe->innerDiameterMm, 21.7f);

    window->onClick(kCalculateButton);
    ControlState& views = window->controls()[kViewList];
    views.currentIndex = 1;
    window->onSelectionChanged(kViewList);
    EXPECT_EQ(result(2, u"Section"), u"Return from A / A1");
    EXPECT_EQ(result(2, u"Section flow (l/s)"), u"0,300");
    EXPECT_EQ(result(2, u"Section loss (kPa)"), u"0,500");
    EXPECT_EQ(result(3, u"Section flow (l/s)"), u"0,500");

    answerWith(1504, {{u"", u"9"}}); // Cancel
    EXPECT_FLOAT_EQ(window->system().branches[0].returns[0].loss, 0.5f);
    answerWith(1502, {}); // Direct return
    EXPECT_TRUE(window->system().branches[0].returns.empty());
}

// A branch deleted in the branch window stays in the system, named as
// deleted: Calculate refuses until it is replaced, and the database keeps
// its name, never a row that points nowhere.
TEST_F(SystemWindowTest, ADeletedBranchIsNamedAndRefusesCalculateUntilReplaced)
{
    typeExample();
    BranchStore branches(db.handle(), errors);
    EXPECT_EQ(branches.systemsUsing("B"), std::vector<std::string>{"System 1"});
    ASSERT_EQ(branches.remove("B"), StoreResult::Done);
    EXPECT_EQ(fixture::queryText(folder.path() / "DB" / "mvd.db",
                                 "SELECT count(*) FROM impianti_rami WHERE ramo IS NULL AND nome_ramo = 'B'"),
              "1");
    openWindow();
    window->controls()[kSavedList].currentIndex = 0;
    window->onClick(kOpenButton);
    ASSERT_EQ(window->system().branches.size(), 2u);
    EXPECT_EQ(row(1)[system_column::kBranch], u"B (deleted)");
    window->onClick(kCalculateButton);
    EXPECT_FALSE(window->result());
    EXPECT_EQ(messages.shown, std::vector<std::u16string>{
                                  u"Branches no longer saved: B. Pick another saved branch in their row or delete the "
                                  u"row, then calculate."});

    type(1, system_column::kBranch, u"C");
    window->onClick(kCalculateButton);
    ASSERT_TRUE(window->result());
    EXPECT_EQ(window->result()->branches.size(), 2u);
    EXPECT_EQ(fixture::queryText(folder.path() / "DB" / "mvd.db",
                                 "SELECT count(*) FROM impianti_rami WHERE ramo IS NULL"),
              "0");
}

} // namespace
