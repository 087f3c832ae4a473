/*
 * Drives the program's main window, windows and dialogs through fixed inputs and saves each view
 * as a PNG in the output folder. Walk owns the application state, the product database and the
 * main window. It offers clicks, typing, page switching and the settling of language and units,
 * and it pumps the event queue after each step so the picture shows the result. walkAndSave and
 * walkCornerAndSave call these steps in sequence, and the state carries over from step to step, so
 * the order of calls decides what each picture shows. A failed save is reported on standard error
 * but the walk goes on, and the final result is false if any picture failed.
 */
#include "qt/tools/screenshots/screenshot_walk.h"

#include "app/app_state.h"
#include "commissioning/correction_texts.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "db/product_db.h"
#include "windows/dialogs/arvelo_calc_calc_dlg.h"
#include "windows/dialogs/arvelo_calc_setup_lang_dlg.h"
#include "windows/dialogs/arvelo_calc_setup_prefs_dlg.h"
#include "windows/dialogs/arvelo_calc_setup_um_dlg.h"
#include "windows/dialogs/record_measurement_dlg.h"
#include "windows/dialogs/sign_off_dlg.h"
#include "windows/dialogs/about_dlg.h"
#include "windows/main/main_window_ids.h"
#include "app/user_messages.h"
#include "branch/branch_text_ids.h"
#include "system/system_result_texts.h"
#include "system/system_text_ids.h"
#include "windows/branch/branch_window.h"
#include "windows/branch/branch_window_ids.h"
#include "windows/system/system_branch_cells.h"
#include "windows/system/return_sections_dlg.h"
#include "windows/simulation/simulation_dlg.h"
#include "windows/simulation/simulation_dlg_ids.h"
#include "simulation/simulation_text_ids.h"
#include "windows/system/system_window.h"
#include "windows/system/system_window_text_ids.h"
#include "windows/system/system_window_ids.h"
#include "qt/host/qt_modal_windows.h"
#include "qt/host/qt_save_file_chooser.h"
#include "qt/print/qt_report_printer.h"
#include "qt/host/program_window.h"
#include "qt/host/window_host.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

#include <cstdio>
#include <functional>
#include <memory>

using namespace MainWindowId;

namespace {

class Walk {
public:
    Walk(const std::filesystem::path& workingFolder, std::filesystem::path out)
        : program_(state_, db_, false), out_(std::move(out))
    {
        // The window is started, opened and shown, and pending events are handled, so the first
        // picture shows a laid-out window.
        program_.start(workingFolder);
        program_.host().open();
        program_.host().show();
        QApplication::processEvents();
    }

    void click(int id)
    {
        QTest::mouseClick(program_.host().control(id), Qt::LeftButton);
        QApplication::processEvents();
    }

    void type(int id, const QString& text, bool confirm = true)
    {
        // The id is assumed to name a line edit; nothing checks the cast.
        auto* field = static_cast<QLineEdit*>(program_.host().control(id));
        field->setFocus();
        field->selectAll();
        // Key by key, as typed; any character, not only those with a key of their own.
        for (const QChar character : text) {
            // Key code 0 with the character as the event's text lets characters without a key code
            // of their own, such as "ü", reach the field. Because selectAll comes first, the
            // typing replaces the old contents.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QApplication::sendEvent(field, &press);
        }
        // With confirm false no Return is sent, which suits a field typed before another one.
        if (confirm)
            QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }

    void clickRow(int listId, int row)
    {
        auto* list = static_cast<QTreeView*>(program_.host().control(listId));
        // Clicks the centre of the row's first cell, as a user would select it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
        QApplication::processEvents();
    }

    void page(int workMode, int group, int type)
    {
        // Work mode 0 is sizing and any other value is commissioning. A group or type of 0 skips
        // that click.
        click(workMode == 0 ? kSizingButton : kCommissioningButton);
        if (group)
            click(group);
        if (type)
            click(type);
    }

    // Settings as the dialogs leave them after Save.
    void settle(int language, int flowUnit, int pressureUnit)
    {
        // The values are written straight into the state, then the candidate list, the valve
        // list's columns, the page and the host's model are rebuilt from them. valveView goes back
        // to 0.
        state_.languageIndex = static_cast<std::uint8_t>(language);
        state_.engine.flowUnitIndex = static_cast<std::uint8_t>(flowUnit);
        state_.engine.pressureUnitIndex = static_cast<std::uint8_t>(pressureUnit);
        state_.valveView = 0;
        program_.logic().setupCandidateList();
        program_.logic().setupValveListColumns();
        program_.logic().refreshPage();
        program_.host().showModel();
    }

    bool save(const char* name)
    {
        return saveImage(program_.host().grab(), name);
    }

    // A dialog as the main window opens it, filled in by `fill`.
    bool saveDialog(WindowLogic& dialog, const char* name, const std::function<void(WindowHost&)>& fill = {})
    {
        // The host takes the main window as its parent and keeps its first size, so the picture
        // has the dialog's own size.
        WindowHost host(dialog, &program_.host());
        host.setFixedSize(host.size());
        host.open();
        host.show();
        // fill runs after the host is shown, so the controls it changes already exist.
        if (fill)
            fill(host);
        QApplication::processEvents();
        const bool saved = saveImage(host.grab(), name);
        // Only the host is closed. The dialog's logic lives on with the caller, which can still
        // read results from it, as balanceWindows reads savedName.
        host.close();
        return saved;
    }

    AppState& state() { return state_; }
    ProductDb& db() { return db_; }

    // Both bars page after page as far as they go, as a user clicks beside
    // the thumb.
    void scrollToCorner()
    {
        // Takes the first scroll area found under the main window; nothing checks for null.
        auto* area = program_.host().findChild<QAbstractScrollArea*>();
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            for (int before = -1; before != bar->value();) {
                before = bar->value();
                bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            }
        QApplication::processEvents();
    }

private:
    bool saveImage(const QPixmap& picture, const char* name)
    {
        // Each picture is written as <name>.png in the output folder.
        const std::filesystem::path file = out_ / (std::string(name) + ".png");
        if (!picture.save(QString::fromStdString(file.string()))) {
            // A failure is reported on standard error and returns false. The walk itself goes on.
            std::fprintf(stderr, "Cannot write %s\n", file.c_str());
            return false;
        }
        // Each written path is printed on standard output.
        std::printf("%s\n", file.c_str());
        return true;
    }

    // program_ is constructed from state_ and db_, so those two must stay declared before it.
    AppState state_;
    ProductDb db_;
    ProgramWindow program_;
    std::filesystem::path out_;
};

// Messages nobody reads: the pictures show the windows alone.
class UnreadMessages : public UserMessages {
public:
    // Every message is dropped, so no message box covers a window.
    void showMessage(std::u16string_view) override {}
};

// Types a row of cells into an editable table as a user would.
void typeRow(WindowLogic& window, int tableId, int row, const std::vector<std::u16string>& cells)
{
    for (std::size_t column = 0; column < cells.size(); ++column) {
        // at throws when the row or column does not exist. Each cell is followed by onCellChanged,
        // as an edit by hand would be.
        window.controls()[tableId].rows.edit().at(static_cast<std::size_t>(row)).cells.at(column) = cells[column];
        window.onCellChanged(tableId, row, static_cast<int>(column));
    }
}

// The simulation window on the branch as calculated: its first valve found
// two marks below its presetting, a third of the circuits closed from the
// farthest, the fitter's settings.
bool simulationDialog(Walk& walk, BranchWindow& branch, const std::string& suffix)
{
    const AppState& state = walk.state();
    // Without a complete calculation there is no picture and the result is false.
    if (!branch.result() || !branch.result()->complete)
        return false;
    UnreadMessages messages;
    std::vector<std::string> designations;
    for (const BranchCircuit& circuit : branch.branch().circuits)
        designations.push_back(circuit.designation);
    SimulatedDesign design = simulatedDesign(
        state, walk.db(),
        [&](const SimulationSetup& setup) { return simulateBranch(state, branch.branch(), *branch.result(), setup); },
        designations, designations, {branch.branch().settings.name},
        installedValves(branch.branch(), *branch.result()));
    // A presetting of 1,50 gives 1,30 found. The result is floored at 0, so a valve below 0,20 is
    // found at 0.
    design.found[0] = std::max(0.0f, branch.result()->circuits[0].valve.presetting - 0.2f);
    SimulationDlg dialog(state, messages,
                         std::u16string(TextTable::text(state.languageIndex, simulation_text::kSimulation)),
                         std::move(design));
    return walk.saveDialog(dialog, ("dialog-simulation" + suffix).c_str(), [&](WindowHost& host) {
        // A share of 30, the second pattern and the third valve set, then Simulate, and the host
        // refreshed from the model.
        dialog.controls()[SimulationDlgId::kShareField].text = u"30";
        dialog.onTextChanged(SimulationDlgId::kShareField);
        dialog.controls()[SimulationDlgId::kPatternList].currentIndex = 1;
        dialog.controls()[SimulationDlgId::kValvesList].currentIndex = 2;
        dialog.onClick(SimulationDlgId::kSimulateButton);
        host.showModel();
    });
}

// A riser of three circuits balanced in the branch window, then put on a
// main in the system window with a second riser behind a controller: both
// windows calculated, the system window's circuits as fed shown too.
bool balanceWindows(Walk& walk, const char* language)
{
    const std::string suffix = std::string("-") + language;
    AppState& state = walk.state();
    UnreadMessages messages;
    QtModalWindows windows;
    QtSaveFileChooser files(false);
    QtReportPrinter reports;
    std::vector<std::string> saved;
    // Each step is written as call && shot, so the call runs even after an earlier failure.
    bool shot = true;
    // Two risers: the first with three circuits, the second with two.
    for (const auto& circuits : {std::vector<std::vector<std::u16string>>{
                                     {u"HK-EG-Nord Wohnen", u"0,30", u"8", u"1", u"Arvelo / Arvelo Nodo"},
                                     {u"HK-1OG-Nord Büro", u"0,25", u"10", u"2", u"Arvelo / Arvelo Nodo"},
                                     {u"RLT-Zuluft", u"0,80", u"12", u"3", u"Arvelo Flumen"}},
                                 std::vector<std::vector<std::u16string>>{
                                     {u"FC-Süd-1", u"0,40", u"12", u"1,5", u"Arvelo Quarz"},
                                     {u"FC-Süd-2", u"0,40", u"15", u"1,5", u"Arvelo Quarz"}}}) {
        BranchWindow branch(state, walk.db(), {messages, windows, files, reports, {}},
                            std::u16string(TextTable::text(state.languageIndex, branch_text::kBalanceBranch)));
        // True only on the first pass, because saved grows by one name each pass.
        const bool first = saved.empty();
        const auto fill = [&](WindowHost& host) {
            for (std::size_t row = 0; row < circuits.size(); ++row)
                typeRow(branch, BranchWindowId::kCircuitTable, static_cast<int>(row), circuits[row]);
            branch.onClick(BranchWindowId::kCalculateButton);
            host.showModel();
        };
        if (first) {
            // Only the first riser is photographed, together with its simulation dialog.
            shot = walk.saveDialog(branch, ("window-branch" + suffix).c_str(), fill) && shot;
            shot = simulationDialog(walk, branch, suffix) && shot;
        } else {
            // The second riser is calculated only for its saved name. Its picture is written as
            // "unused".
            walk.saveDialog(branch, "unused", fill);
        }
        // An empty string stands in when the window saved no name. saved[0] and saved[1] feed the
        // system window's branch rows.
        saved.push_back(branch.savedName().value_or(std::string()));
    }
    SystemWindow system(state, walk.db(), {messages, windows, files, reports, {}, {}},
                        std::u16string(TextTable::text(state.languageIndex, system_text::kBalanceSystem)));
    const auto fill = [&](int view) {
        // view is captured by value, so each filler keeps its own view after fill returns.
        return [&, view](WindowHost& host) {
            typeRow(system, SystemWindowId::kBranchTable, 0,
                    {utf8ToUtf16(saved[0]), footDeviceName(state.languageIndex, FootDevice::None), u"4"});
            typeRow(system, SystemWindowId::kBranchTable, 1,
                    {utf8ToUtf16(saved[1]), footDeviceName(state.languageIndex, FootDevice::Controller), u"3"});
            system.onClick(SystemWindowId::kCalculateButton);
            // The view is chosen after the calculation, as a user would switch it.
            system.controls()[SystemWindowId::kViewList].currentIndex = view;
            system.onSelectionChanged(SystemWindowId::kViewList);
            host.showModel();
        };
    };
    shot = walk.saveDialog(system, ("window-system" + suffix).c_str(), fill(0)) && shot;
    // A second system window with only the first riser, shown in view 2.
    SystemWindow fed(state, walk.db(), {messages, windows, files, reports, {}, {}},
                     std::u16string(TextTable::text(state.languageIndex, system_text::kBalanceSystem)));
    const auto fillFed = [&](WindowHost& host) {
        typeRow(fed, SystemWindowId::kBranchTable, 0,
                {utf8ToUtf16(saved[0]), footDeviceName(state.languageIndex, FootDevice::None), u"4"});
        fed.onClick(SystemWindowId::kCalculateButton);
        fed.controls()[SystemWindowId::kViewList].currentIndex = 2;
        fed.onSelectionChanged(SystemWindowId::kViewList);
        host.showModel();
    };
    shot = walk.saveDialog(fed, ("window-system-fed" + suffix).c_str(), fillFed) && shot;
    // The return sections dialog gets fixed circuit names and sections: one section with a pipe
    // and two without.
    ReturnSectionsDlg returns(state, messages,
                              std::u16string(TextTable::text(state.languageIndex, system_window_text::kReturnSections)),
                              {"HK-EG-Nord Wohnen", "HK-1OG-Nord Büro", "RLT-Zuluft"},
                              {{0.5f, std::nullopt}, {0.0f, PipeSection{6.0f, 21.7f, 0.045f, 1.0f}}, {1.2f, std::nullopt}});
    return walk.saveDialog(returns, ("dialog-return-sections" + suffix).c_str()) && shot;
}

bool dialogs(Walk& walk, const char* language)
{
    const std::string suffix = std::string("-") + language;
    AppState& state = walk.state();
    bool saved = true;
    // Each dialog gets a fixed title string; its contents follow the state's language.
    CArveloCalcSetupLangDlg languageDialog(state, u"Sprache");
    saved = walk.saveDialog(languageDialog, ("dialog-language" + suffix).c_str()) && saved;
    CArveloCalcSetupUmDlg unitsDialog(state, u"Maßeinheit");
    saved = walk.saveDialog(unitsDialog, ("dialog-units" + suffix).c_str()) && saved;
    CArveloCalcSetupPrefsDlg preferencesDialog(state, u"Vorgaben");
    saved = walk.saveDialog(preferencesDialog, ("dialog-preferences" + suffix).c_str()) && saved;
    CArveloCalcCalcDlg flowDialog(state, u"Durchflussberechnung");
    // The flow dialog opens with 12, 70 and 50 already in its power, supply and return fields.
    flowDialog.powerText = "12";
    flowDialog.supplyTempText = "70";
    flowDialog.returnTempText = "50";
    saved = walk.saveDialog(flowDialog, ("dialog-flow" + suffix).c_str()) && saved;
    // The record window asking again for a presetting off the scale, of a
    // reading beyond what the valve carries.
    const int shown = state.languageIndex;
    // The reason is the "above maximum" text filled with the two pressures.
    const std::u16string reason = formatText(TextTable::text(shown, CorrectionText::kDpAboveMaximum),
                                             {u"300,00 kPa", u"250,00 kPa"});
    CArveloCalcRecordDlg recordDialog(state, true, u"4,50", reason,
                                      formatText(TextTable::text(shown, 249), {u"0,50", u"4,00"}));
    saved = walk.saveDialog(recordDialog, ("dialog-record" + suffix).c_str()) && saved;
    ProtocolSignOff signOff;
    // A long instrument text, to show how the dialog handles a line that does not fit.
    signOff.instrument = u"Fluke 922 Micromanometer, Seriennummer 4471-2209-17, kalibriert nach DKD-R 6-1";
    CArveloCalcSignOffDlg signOffDialog(state, signOff);
    saved = walk.saveDialog(signOffDialog, ("dialog-sign-off" + suffix).c_str()) && saved;
    // The windows come after the dialogs, so each language's series ends with the balancing
    // windows.
    return balanceWindows(walk, language) && saved;
}

// The worked example calculated and two valves listed.
void workedExampleListed(Walk& walk)
{
    // Sizing on the static group's first type with 0,5 and 100, then two designations, each added
    // as a valve.
    walk.page(0, kStaticGroupButton, kFirstTypeButton);
    walk.type(kFirstInput, QStringLiteral("0,5"), false);
    walk.type(kSecondInput, QStringLiteral("100"));
    walk.type(kDesignationField, QStringLiteral("Heizkreis Nord"), false);
    walk.click(kAddButton);
    walk.type(kDesignationField, QStringLiteral("Heizkreis Süd"), false);
    walk.click(kAddButton);
}

} // namespace

bool walkCornerAndSave(const std::filesystem::path& workingFolder, const std::filesystem::path& out)
{
    Walk walk(workingFolder, out);
    // The first picture is taken before any input.
    bool saved = walk.save("small-screen-top-left-de");
    workedExampleListed(walk);
    walk.scrollToCorner();
    saved = walk.save("small-screen-bottom-right-de") && saved;
    // Language 6, which walkAndSave names "ru", with flow unit 2 and pressure unit 8. The same
    // inputs are typed again, then the window is scrolled to the far corner.
    walk.settle(6, 2, 8);
    walk.page(0, kStaticGroupButton, kFirstTypeButton);
    walk.type(kFirstInput, QStringLiteral("0,5"), false);
    walk.type(kSecondInput, QStringLiteral("100"));
    walk.scrollToCorner();
    return walk.save("small-screen-bottom-right-ru") && saved;
}

bool walkAndSave(const std::filesystem::path& workingFolder, const std::filesystem::path& out)
{
    Walk walk(workingFolder, out);
    // The start picture is taken before any click.
    bool saved = walk.save("main-0-start-de");
    const struct {
        int workMode, group, type;
        const char* name;
    } pages[] = {
        {0, kStaticGroupButton, 0, "main-2-sizing-de"},
        {1, kStaticGroupButton, 0, "main-2-commissioning-de"},
        {0, kDynamicGroupButton, 0, "main-7-sizing-de"},
        {1, kDynamicGroupButton, 0, "main-7-commissioning-de"},
        {0, kDynamicGroupButton, kSecondTypeButton, "main-10-de"},
    };
    // Each entry clicks its work mode, group and type in turn, then saves.
    for (const auto& page : pages) {
        walk.page(page.workMode, page.group, page.type);
        saved = walk.save(page.name) && saved;
    }

    workedExampleListed(walk);
    saved = walk.save("main-3-worked-example-de") && saved;

    walk.page(1, kStaticGroupButton, kFirstTypeButton);
    walk.type(kSecondInput, QStringLiteral("25"));
    saved = walk.save("main-4-de") && saved;

    walk.page(0, kStaticGroupButton, kSecondTypeButton);
    walk.type(kFirstInput, QStringLiteral("0,3"), false);
    walk.type(kSecondInput, QStringLiteral("100"));
    saved = walk.save("main-5-de") && saved;

    walk.page(0, kDynamicGroupButton, kFirstTypeButton);
    walk.type(kFirstInput, QStringLiteral("0,5"));
    saved = walk.save("main-8-de") && saved;

    walk.page(1, kDynamicGroupButton, kFirstTypeButton);
    walk.type(kFirstInput, QStringLiteral("3"), false);
    walk.type(kSecondInput, QStringLiteral("300"));
    walk.clickRow(kCandidateList, 1); // the installed valve
    saved = walk.save("main-9-ok-de") && saved;
    // The same page with 5 in place of 300, saved under the other name.
    walk.type(kSecondInput, QStringLiteral("5"));
    saved = walk.save("main-9-insufficient-de") && saved;

    saved = dialogs(walk, "de") && saved;
    CAboutDlg about;
    saved = walk.saveDialog(about, "dialog-about") && saved;

    // Language 1 with flow unit 6 and pressure unit 8, saved as "en-m3h".
    walk.settle(1, 6, 8);
    walk.page(0, kStaticGroupButton, kFirstTypeButton);
    walk.type(kFirstInput, QStringLiteral("1,8"), false);
    walk.type(kSecondInput, QStringLiteral("100"));
    saved = walk.save("main-3-en-m3h") && saved;

    // For languages 6 and 4, named "ru" and "fr", with units 2 and 8, the two main pages and all
    // the dialogs are repeated.
    for (const auto& [language, name] : {std::pair{6, "ru"}, {4, "fr"}}) {
        walk.settle(language, 2, 8);
        walk.page(0, kStaticGroupButton, kFirstTypeButton);
        walk.type(kFirstInput, QStringLiteral("0,5"), false);
        walk.type(kSecondInput, QStringLiteral("100"));
        saved = walk.save((std::string("main-3-") + name).c_str()) && saved;
        walk.page(0, kDynamicGroupButton, kFirstTypeButton);
        walk.type(kFirstInput, QStringLiteral("0,5"));
        saved = walk.save((std::string("main-8-") + name).c_str()) && saved;
        saved = dialogs(walk, name) && saved;
    }
    // The result is false if any picture in the walk failed to save.
    return saved;
}
