/*
 * Tests the main window's logic by driving it as a user would, through the fixture's helpers:
 * typing whole field texts, clicking buttons and list rows, and pressing keys. Each test then
 * checks control texts, the window's fields, the shared AppState and what the recorded services
 * saw. Modal dialogs are played by the lambda in windows.answer, which gets the real dialog and
 * returns its result. The save-file dialog is played by files.answer, and leaving it unset counts
 * as a cancel. Most tests first call goToPage, then type, then calculate or click, because the
 * inputs and lists they check belong to that page.
 */
#include "tests/windows/main/main_window_fixture.h"

#include "data/text_format.h"
#include "tests/support/file_bytes.h"
#include "windows/dialogs/arvelo_calc_calc_dlg.h"
#include "files/export_failure_text.h"
#include "windows/main/main_window_ids.h"
#include "valve_list/valve_list_export.h"


using namespace MainWindowId;

namespace {

// Control ids inside the language and flow-calculation dialogs; the answering lambdas use them to
// fill in and save the real dialog handed to windows.answer.
constexpr int kLanguageSave = 1056;
constexpr int kLanguageList = 1055;
constexpr int kFlowPower = 1086;
constexpr int kFlowSupply = 1087;
constexpr int kFlowReturn = 1089;
constexpr int kFlowSave = 1088;

// The worked example: 0,5 l/s through a fixed-orifice valve losing 100 mbar.
TEST_F(MainWindowTest, ReturnInAnInputCalculatesTheWorkedExample)
{
    goToPage(0, 3);
    type(kFirstInput, u"0,5");
    type(kSecondInput, u"100");
    // onKeyDown returns true when the key is consumed; after Return here the result labels carry
    // two-decimal figures in the German comma format.
    EXPECT_TRUE(window.onKeyDown(WindowLogic::Key::Return, kSecondInput));
    EXPECT_EQ(text(kFirstResult), u"3,70");
    EXPECT_EQ(text(kSecondResult), u"5,79");
    EXPECT_EQ(text(kThirdResult), u"92,50");
    EXPECT_EQ(text(kTypeSeriesLabel), u"Baureihe");
    EXPECT_EQ(control(kTypeSeriesLabel).textColour, kTextBlack);
    EXPECT_NE(control(kValvePicture).imageId, -1);
    EXPECT_FALSE(control(kCandidateList).rows.empty());
    EXPECT_EQ(control(kCandidateList).selectedRow, -1); // nothing clicked yet
    // An empty result() means the window is still open; a consumed Return must not end it.
    EXPECT_FALSE(window.result().has_value());
}

TEST_F(MainWindowTest, ReturnAndEscapeAreConsumedAndCalculateOnlyInTheInputs)
{
    // calculates says whether a result should appear, which shows as any first-result text other
    // than the "---" placeholder.
    struct Case {
        WindowLogic::Key key;
        int focus;
        bool calculates;
    };
    for (const Case& c : {Case{WindowLogic::Key::Return, kFirstInput, true},
                          Case{WindowLogic::Key::Escape, kFirstInput, true},
                          Case{WindowLogic::Key::Return, kSecondInput, true},
                          Case{WindowLogic::Key::Escape, kSecondInput, true},
                          Case{WindowLogic::Key::Return, kDesignationField, false},
                          Case{WindowLogic::Key::Escape, kDesignationField, false},
                          Case{WindowLogic::Key::Return, kProjectField, false},
                          Case{WindowLogic::Key::Return, kCustomerField, false},
                          Case{WindowLogic::Key::Escape, kCandidateList, false},
                          Case{WindowLogic::Key::Return, kNoControlId, false}}) {
        // Each case reopens the page and types again. Calculating cases come first, so the later
        // cases expecting "---" rely on goToPage leaving the results empty again.
        goToPage(0, 3);
        type(kFirstInput, u"0,5");
        EXPECT_TRUE(window.onKeyDown(c.key, c.focus));
        EXPECT_EQ(text(kFirstResult) != u"---", c.calculates) << "focus " << c.focus;
        // Every case, calculating or not, must leave the window open.
        EXPECT_FALSE(window.result().has_value()) << "Escape or Return ended the window";
    }
}

TEST_F(MainWindowTest, InputFieldsKeepDigitsAndCommasOnly)
{
    goToPage(0, 3);
    type(kFirstInput, u"0,00a");
    // The letter is dropped from the control as well as from the stored field, and focus is asked
    // back to the field being typed in.
    EXPECT_EQ(text(kFirstInput), u"0,00");
    EXPECT_EQ(window.fields.flowInput, "0,00");
    EXPECT_EQ(window.controls().focusRequest, kFirstInput);

    type(kFirstInput, u"0,0");
    EXPECT_EQ(window.fields.flowInput, "0,0");
    // An emptied field is stored as an empty string rather than kept at its last value.
    type(kFirstInput, u"");
    EXPECT_EQ(window.fields.flowInput, "");

    type(kSecondInput, u"12,5");
    EXPECT_EQ(window.fields.dpInput, "12,5");
    type(kSecondInput, u"x"); // 12,5 selected and typed over
    EXPECT_EQ(window.fields.dpInput, "x");
    EXPECT_EQ(text(kSecondInput), u"x");

    type(kFirstInput, u"1234567890,1234");
    // No length cap applies to the flow field here, unlike the designation field tested further
    // down.
    EXPECT_EQ(window.fields.flowInput, "1234567890,1234");
}

TEST_F(MainWindowTest, CandidateClickBesideTheRowsAsksForASymbol)
{
    goToPage(0, 3);
    type(kFirstInput, u"0,5");
    window.calculate();
    ASSERT_GE(control(kCandidateList).rows.size(), 2u);

    // A click on a real row stores the index and highlights it without any message.
    window.onListClick(kCandidateList, 1);
    EXPECT_EQ(window.fields.candidateIndex, 1);
    EXPECT_EQ(control(kCandidateList).selectedRow, 1);
    EXPECT_TRUE(messages.shown.empty());

    // Row -1 stands for a click beside the rows: the stored index is reset and the user is told to
    // click the symbol.
    window.onListClick(kCandidateList, -1);
    EXPECT_EQ(window.fields.candidateIndex, -1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], u"Klicken Sie auf das Symbol");

    // A new calculation rebuilds the candidate list, so the highlight goes as well.
    window.onKeyDown(WindowLogic::Key::Return, kFirstInput);
    EXPECT_EQ(control(kCandidateList).selectedRow, -1);
}

TEST_F(MainWindowTest, AClickedRowBeyondANewShorterListIsForgotten)
{
    goToPage(0, 3);
    type(kFirstInput, u"0,5");
    window.calculate();
    // The last row is picked so that a later, shorter list can no longer contain it.
    const int last = static_cast<int>(control(kCandidateList).rows.size()) - 1;
    ASSERT_GE(last, 1);
    window.onListClick(kCandidateList, last);
    // A flow of 1000 gives fewer candidates, which the ASSERT below confirms before the reset is
    // checked.
    type(kFirstInput, u"1000");
    window.calculate();
    ASSERT_LT(static_cast<int>(control(kCandidateList).rows.size()), last + 1);
    EXPECT_EQ(window.fields.candidateIndex, -1);
    EXPECT_EQ(control(kCandidateList).selectedRow, -1);
}

TEST_F(MainWindowTest, SettingsSaveReturnsToTheStartPageWithFreshLists)
{
    goToPage(1, 9);
    window.onListClick(kValveList, 0);
    // Answering 1 stands for the settings dialog being saved.
    windows.answer = [](WindowLogic&) { return 1; };
    for (const int button : {kPreferencesButton, kUnitsButton, kLanguageButton}) {
        goToPage(1, 9);
        type(kFirstInput, u"3");
        // valveListIndex is set by hand on each pass, so every button's reset to -1 is tested on
        // its own.
        window.valveListIndex = 0;
        click(button);
        EXPECT_EQ(state.valveView, 0);
        EXPECT_EQ(state.workMode, 1);
        EXPECT_EQ(window.valveListIndex, -1);
        EXPECT_EQ(window.fields.candidateIndex, -1);
        EXPECT_EQ(window.fields.flowInput, "");
        // After the reset the valve list is rebuilt with all 15 columns, as from the start page.
        EXPECT_EQ(control(kValveList).columns.size(), 14u + 1u); // the list's own and the measured mark
    }
    // One modal opening per settings button.
    EXPECT_EQ(windows.opened, 3);
}

TEST_F(MainWindowTest, SettingsCancelLeavesPageListsAndInputs)
{
    goToPage(0, 3);
    type(kFirstInput, u"0,5");
    window.calculate();
    const auto rows = control(kCandidateList).rows;
    // Answering 0 stands for cancel: page, inputs and candidate rows must be exactly as they were
    // after calculate.
    windows.answer = [](WindowLogic&) { return 0; };
    for (const int button : {kPreferencesButton, kUnitsButton, kLanguageButton}) {
        click(button);
        EXPECT_EQ(state.valveView, 3);
        EXPECT_EQ(window.fields.flowInput, "0,5");
        // "100,00" is what the pressure-drop field holds on this page after calculate, though only
        // the flow was typed.
        EXPECT_EQ(window.fields.dpInput, "100,00");
        EXPECT_EQ(control(kCandidateList).rows, rows);
    }
}

TEST_F(MainWindowTest, LanguageSavedInTheRealDialogSwitchesTheWindowAtOnce)
{
    // The lambda picks the second language, reports the selection change as the host would,
    // presses save and returns the dialog's own result, or -1 if it set none.
    windows.answer = [](WindowLogic& dialog) {
        dialog.controls()[kLanguageList].currentIndex = 1;
        dialog.onSelectionChanged(kLanguageList);
        dialog.onClick(kLanguageSave);
        return dialog.result().value_or(-1);
    };
    goToPage(0, 2);
    click(kLanguageButton);
    EXPECT_EQ(state.languageIndex, 1);
    EXPECT_EQ(text(kSizingButton), u"Sizing");
    EXPECT_EQ(text(kValveListFrame), u"Valve list");
    EXPECT_EQ(control(kCandidateList).columns[2].header, u"Material number");
    EXPECT_EQ(control(kValveList).columns[13].header, u"Designation");
    // A saved language also sends the window back to view 0.
    EXPECT_EQ(state.valveView, 0);
}

TEST_F(MainWindowTest, FlowCalculationSavedFillsTheFlowAndCalculatesOnTheSamePage)
{
    goToPage(0, 3);
    windows.answer = [](WindowLogic& dialog) {
        // Each value goes through onTextChanged, as a host typing into the dialog would deliver
        // it.
        for (const auto& [id, value] : {std::pair{kFlowPower, u"12"}, {kFlowSupply, u"70"}, {kFlowReturn, u"50"}}) {
            dialog.controls()[id].text = value;
            dialog.onTextChanged(id);
        }
        dialog.onClick(kFlowSave);
        return dialog.result().value_or(-1);
    };
    click(kFlowCalculationButton);
    EXPECT_EQ(state.valveView, 3);
    // 12000 W / 20 K / 4182 J/(kg K) = 0,143472 kg/s, / 0,998 kg/l = 0,143760
    // l/s: three significant digits, where two decimals wrote 0,14.
    EXPECT_EQ(window.fields.flowInput, "0,144");
    EXPECT_EQ(text(kFirstInput), u"0,144");
    EXPECT_EQ(window.fields.powerInput, "12");
    EXPECT_EQ(window.fields.supplyTempInput, "70");
    EXPECT_EQ(window.fields.returnTempInput, "50");
    EXPECT_NE(text(kFirstResult), u"---");

    // The next opening starts from what was typed there.
    std::string shownPower;
    // This answer only reads what the dialog shows for the power field, then cancels with 0, so
    // the flow must stay at 0,144.
    windows.answer = [&shownPower](WindowLogic& dialog) {
        shownPower = utf16ToUtf8(dialog.controls()[kFlowPower].text);
        return 0;
    };
    click(kFlowCalculationButton);
    EXPECT_EQ(shownPower, "12");
    EXPECT_EQ(window.fields.flowInput, "0,144");
}

TEST_F(MainWindowTest, CloseButtonEndsWithOkAndTheCloseBoxWithCancel)
{
    click(kCloseButton);
    EXPECT_EQ(window.result(), WindowLogic::kResultOk);

    // A second window built on the same state and services, so the Escape and close-box paths
    // start from a window that is not yet ended.
    CArveloCalcDlg other{state, db, {messages, windows, files, protocols, reports, curves, {}}};
    other.onOpen();
    // Escape with no control focused is not a way to end the window.
    other.onKeyDown(WindowLogic::Key::Escape, kNoControlId);
    EXPECT_FALSE(other.result().has_value());
    other.onCloseRequest();
    EXPECT_EQ(other.result(), WindowLogic::kResultCancel);
}

TEST_F(MainWindowTest, WithoutADatabaseEveryPageOpensAndShowsNoResult)
{
    // bare is a copy, so changing its mode and view below leaves the fixture's state alone.
    AppState bare = state;
    // This ProductDb is given only the error stream, and the test loads no catalogue into it.
    ProductDb closed{errors};
    CArveloCalcDlg lonely{bare, closed, {messages, windows, files, protocols, reports, curves, {}}};
    lonely.onOpen();
    // Six mode and view pairs are set straight into the state, then refreshPage redraws, so every
    // page is opened without going through its buttons.
    for (const auto& [mode, view] : {std::pair{0, 3}, {1, 4}, {0, 5}, {0, 8}, {1, 9}, {0, 10}}) {
        bare.workMode = mode;
        bare.valveView = view;
        lonely.refreshPage();
        lonely.controls()[kFirstInput].text = u"1";
        lonely.onTextChanged(kFirstInput);
        lonely.calculate();
        // With nothing found, the series label turns red and no picture or candidate appears.
        EXPECT_EQ(lonely.controls().find(kTypeSeriesLabel)->textColour, kTextRed) << "view " << view;
        EXPECT_EQ(lonely.controls().find(kValvePicture)->imageId, -1);
        EXPECT_TRUE(lonely.controls().find(kCandidateList)->rows.empty());
    }
}

TEST_F(MainWindowTest, BannerFollowsTheWindowWidth)
{
    // centreBanner returns half the change in width. The first call compares against the saved
    // 1280: (1380 − 1280) / 2 = 50. The second compares against the 1380 just seen: (1280 − 1380)
    // / 2 = −50.
    window.savedWindowRect = {0, 0, 1280, 800};
    EXPECT_EQ(window.centreBanner({0, 0, 1380, 800}), 50);
    EXPECT_EQ(window.centreBanner({0, 0, 1280, 800}), -50);
    // The saved rectangle itself is left unchanged by centreBanner.
    EXPECT_EQ(window.savedWindowRect.width, 1280);
}

// The valve list panel.

class ValveListPanel : public MainWindowTest {
protected:
    // Leaves a calculated valve on the design page, which Add needs before it takes a designation.
    void calculated()
    {
        goToPage(0, 3);
        type(kFirstInput, u"0,5");
        window.calculate();
    }
    // A calculated valve V1 in the list, project and customer filled in.
    void readyToExport()
    {
        calculated();
        add(u"V1");
        type(kProjectField, u"Schule");
        type(kCustomerField, u"Stadt");
        windows.answer = [](WindowLogic&) { return WindowLogic::kResultOk; }; // the protocol's sign-off
    }
    // Types the designation and presses Add, as one step.
    void add(const std::u16string& designation)
    {
        type(kDesignationField, designation);
        click(kAddButton);
    }
    // Each row read as its number (column 0) and designation (column 13), joined by a space, so
    // order and numbering are checked together.
    std::vector<std::u16string> numbers() const
    {
        std::vector<std::u16string> shown;
        for (const ListRow& row : control(kValveList).rows)
            shown.push_back(row.cells[0] + u" " + row.cells[13]);
        return shown;
    }
};

TEST_F(ValveListPanel, AddRefusesWithoutValveDesignationOrWithATakenOne)
{
    goToPage(0, 3);
    // Add before any calculation is refused with a message, not by adding an empty row.
    add(u"V1");
    calculated();
    add(u"");
    // This Add succeeds; only the repeat after it is refused, which is why three messages come
    // from four calls.
    add(u"V1");
    add(u"V1");
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0], u"Keine Projektdaten!");
    EXPECT_EQ(messages.shown[1], u"Bitte geben Sie eine Bezeichnung an!");
    EXPECT_EQ(messages.shown[2], u"Bezeichnung bereits vorhanden!");
    EXPECT_EQ(numbers(), (std::vector<std::u16string>{u"1 V1"}));
    // A refused designation stays in the field.
    EXPECT_EQ(text(kDesignationField), u"V1");
}

TEST_F(ValveListPanel, NumbersFollowTheLastRowAndStartAgainAfterDeleteTable)
{
    calculated();
    add(u"V1");
    add(u"V2");
    add(u"V3");
    window.onListClick(kValveList, 0);
    click(kDeleteValveButton);
    // The new number follows the last row's 3, giving 4, though only two rows remain.
    add(u"V4");
    EXPECT_EQ(numbers(), (std::vector<std::u16string>{u"2 V2", u"3 V3", u"4 V4"}));
    click(kDeleteTableButton);
    EXPECT_TRUE(numbers().empty());
    add(u"V5");
    EXPECT_EQ(numbers(), (std::vector<std::u16string>{u"1 V5"}));
    // One row left in the shared state after the table was emptied and V5 added.
    EXPECT_EQ(state.projects.size(), 1u);
}

TEST_F(ValveListPanel, DeleteValveNeedsAClickedRow)
{
    calculated();
    add(u"V1");
    add(u"V2");
    // Clears the messages, presses delete, and is true only if exactly the choose-a-valve message
    // came back.
    const auto refused = [this] {
        messages.shown.clear();
        click(kDeleteValveButton);
        return messages.shown == std::vector<std::u16string>{u"Wählen Sie ein zu entfernendes Objekt (Ventil) aus."};
    };
    EXPECT_TRUE(refused()) << "right after opening";
    window.onListClick(kValveList, 1);
    click(kDeleteValveButton);
    EXPECT_EQ(numbers(), (std::vector<std::u16string>{u"1 V1"}));
    // The deleted row's index is forgotten rather than passed on to the row below.
    EXPECT_EQ(control(kValveList).selectedRow, -1); // nothing moved into row 1
    EXPECT_TRUE(refused()) << "after a deletion";
    window.onListClick(kValveList, 0);
    click(kFirstTypeButton);
    EXPECT_TRUE(refused()) << "after a type button";
    window.onListClick(kValveList, 0);
    // A saved settings dialog also forgets the clicked row.
    windows.answer = [](WindowLogic&) { return 1; };
    click(kUnitsButton);
    EXPECT_TRUE(refused()) << "after a settings dialog";
    messages.shown.clear();
    // A click beside the rows shows one message and leaves nothing clicked.
    window.onListClick(kValveList, -1);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(window.valveListIndex, -1);
}

TEST_F(ValveListPanel, AClickedRowStaysAcrossAddAndIsTheOneDeleted)
{
    calculated();
    add(u"V1");
    add(u"V2");
    window.onListClick(kValveList, 0);
    // Adding V3 keeps both the stored click and the highlight on row 0.
    add(u"V3");
    EXPECT_EQ(control(kValveList).selectedRow, 0);
    click(kDeleteValveButton);
    EXPECT_EQ(numbers(), (std::vector<std::u16string>{u"2 V2", u"3 V3"}));
    // The row that moved up is highlighted, though none is clicked now.
    EXPECT_EQ(control(kValveList).selectedRow, 0);
    // After delete the highlight stays on the row that moved up, but valveListIndex is cleared, so
    // a second delete would be refused.
    EXPECT_EQ(window.valveListIndex, -1);
}

TEST_F(ValveListPanel, DesignationFieldTakesNoMoreThanItsField)
{
    calculated();
    // 130 two-byte characters come to 260 UTF-8 bytes, far more than the field keeps.
    const std::u16string tooLong(130, u'é');
    type(kDesignationField, tooLong);
    EXPECT_EQ(utf16ToUtf8(text(kDesignationField)).size(), 126u); // 63 two-byte characters
    EXPECT_EQ(window.controls().focusRequest, kDesignationField);
    click(kAddButton);
    // The shortened text typed is exactly what the valve list stores.
    EXPECT_EQ(state.projects.at(0).riferimento, utf16ToUtf8(text(kDesignationField)));
}

TEST_F(ValveListPanel, ExportAsksForProjectAndCustomerThenWritesTheFile)
{
    calculated();
    add(u"V1");
    // Export checks project and customer before any file dialog opens.
    click(kExportButton);
    EXPECT_EQ(messages.shown, (std::vector<std::u16string>{u"Projekt und Kunde angeben!"}));

    type(kProjectField, u"Schule");
    type(kCustomerField, u"Stadt");
    // files.answer is still unset, so the dialog counts as cancelled and no further message
    // appears.
    click(kExportButton); // cancelled in the dialog
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(files.askedFolder, folder.path() / "Export");
    EXPECT_EQ(files.askedTitle, u"Dateinamen auswählen");

    // With a path answered, the written bytes must match valveListExport on the same project,
    // customer and rows.
    files.answer = folder.path() / "Export" / "liste.csv";
    click(kExportButton);
    EXPECT_EQ(messages.shown.back(), u"Datei im Exportordner gespeichert");
    EXPECT_EQ(fileBytes(*files.answer), valveListExport(u"Schule", u"Stadt", 3, state.projects));
}

// The commissioning page hides project and customer: the message says on
// which page to enter them.
TEST_F(ValveListPanel, OnTheCommissioningPageTheExportSaysWhereToEnterProjectAndCustomer)
{
    calculated();
    add(u"V1");
    goToPage(1, 4);
    ASSERT_FALSE(window.controls()[kProjectField].visible);
    click(kExportButton);
    EXPECT_EQ(messages.shown,
              (std::vector<std::u16string>{u"Projekt und Kunde auf der Seite Auslegung angeben, dann exportieren."}));
}

TEST_F(ValveListPanel, FailedExportSaysWhyAndNotThatItSaved)
{
    readyToExport();
    // A folder that was never created makes the write fail; the message names the file instead of
    // reporting success.
    files.answer = folder.path() / "gone" / "liste.csv";
    click(kExportButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find(u"liste.csv"), std::u16string::npos);
    EXPECT_NE(messages.shown[0], u"Datei im Exportordner gespeichert");
}

TEST_F(ValveListPanel, ExportOffersTheSpreadsheetAndTheProtocolInTheCurrentLanguage)
{
    readyToExport();
    click(kExportButton);
    ASSERT_EQ(files.offeredTypes.size(), 2u);
    EXPECT_EQ(files.offeredTypes[0].filter, u"Export Files (*.csv)");
    EXPECT_EQ(files.offeredTypes[0].suffix, u"csv");
    EXPECT_EQ(files.offeredTypes[1].filter, u"Inbetriebnahmeprotokoll (*.pdf)");
    EXPECT_EQ(files.offeredTypes[1].suffix, u"pdf");
    // No file was answered, so nothing is printed.
    EXPECT_TRUE(protocols.printed.empty());
}

TEST_F(ValveListPanel, ANameEndingInPdfWritesTheProtocol)
{
    readyToExport();
    add(u"V2");
    // The suffix is matched without regard to case; each name writes the recorded protocol's
    // bytes.
    for (const char* name : {"protokoll.pdf", "PROTOKOLL.PDF"}) {
        files.answer = folder.path() / "Export" / name;
        click(kExportButton);
        EXPECT_EQ(messages.shown.back(), u"Datei im Exportordner gespeichert") << name;
        EXPECT_EQ(fileBytes(*files.answer), "%PDF printed protocol") << name;
    }
    ASSERT_EQ(protocols.printed.size(), 2u);
    const CommissioningProtocol& protocol = protocols.printed.front();
    EXPECT_EQ(protocol.title, u"Inbetriebnahmeprotokoll");
    EXPECT_EQ(protocol.projectLine, u"Projekt: Schule");
    EXPECT_EQ(protocol.customerLine, u"Kunde: Stadt");
    EXPECT_EQ(protocol.printedLine, u"Gedruckt am " + todayIsoDate());
    ASSERT_EQ(protocol.rows.size(), 2u);
    // Row 1 is V2 and column 13 holds its designation, the same column numbers() reads.
    EXPECT_EQ(protocol.rows[1][13], u"V2");
}

TEST_F(ValveListPanel, AProtocolThatCannotBeSavedSaysWhyAsTheSpreadsheetDoes)
{
    readyToExport();
    files.answer = folder.path() / "gone" / "protokoll.pdf";
    click(kExportButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The failure message is built by exportFailureText from the same path and system error as the
    // spreadsheet's, and nothing is left on disk.
    EXPECT_EQ(messages.shown[0], exportFailureText(3, *files.answer, "No such file or directory"));
    EXPECT_FALSE(std::filesystem::exists(*files.answer));
}

} // namespace
