/*
 * Checks, in each of seven languages, that texts in the hosted Qt windows are shown whole, or
 * shortened only with an ellipsis and the whole text as tooltip. checkCaptions walks every control
 * in a host's logic model and compares the text its widget shows with the model's text.
 * expectHeadersWhole compares each tree view's header data with the model's column headers. The
 * tests set state.languageIndex, rebuild or construct the windows, open them in WindowHost
 * children of the fixture's host, push the model into the widgets and then run these checks.
 */
#include "tests/qt/host/main_window_widget.h"

#include "qt/controls/kr_button.h"
#include "qt/controls/kr_group_frame.h"
#include "qt/controls/kr_static_text.h"
#include "tests/support/answered_windows.h"
#include "tests/support/recorded_messages.h"
#include "tests/support/recorded_reports.h"
#include "windows/branch/branch_window.h"
#include "windows/branch/branch_window_ids.h"
#include "windows/simulation/simulation_dlg_ids.h"
#include "windows/system/system_window_ids.h"
#include "system/system_result_texts.h"
#include "windows/simulation/simulation_dlg.h"
#include "windows/system/return_sections_dlg.h"
#include "windows/system/system_window.h"
#include "windows/dialogs/arvelo_calc_calc_dlg.h"
#include "windows/dialogs/arvelo_calc_setup_lang_dlg.h"
#include "windows/dialogs/arvelo_calc_setup_prefs_dlg.h"
#include "windows/dialogs/arvelo_calc_setup_um_dlg.h"
#include "windows/dialogs/record_measurement_dlg.h"
#include "windows/dialogs/sign_off_dlg.h"
#include "commissioning/correction_texts.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "qt/host/fitted_text.h"
#include "qt/host/window_host.h"

#include <QApplication>
#include <QPushButton>
#include <QTreeView>

#include <cstdio>
#include <set>

namespace {

// Index i is the code for languageIndex i. The loops count to a literal 7, so the array must keep
// exactly seven entries in this order; it only labels failure messages.
const char* const kLanguages[] = {"it", "en", "es", "de", "fr", "sv", "ru"};

// Every visible caption and button text either fits its control whole, or
// ends in an ellipsis with the whole text as its tooltip: never cut unseen.
// What does not fit whole is listed, for whoever reviews the translations.
// In the windows of our own (the branch, system and simulation windows and
// their dialogs), whose texts and layouts are ours, everything fits whole.
void checkCaptions(WindowHost& host, const std::string& where, std::set<std::string>& shortened,
                   bool wholeOnly = false)
{
    // KrButton's tooltip is read below as the sign that it was shortened, so the host is painted
    // first; otherwise a cut button could still have an empty tooltip and pass as whole.
    host.grab(); // buttons fit their text while painting
    for (const auto& [id, state] : host.logic().controls().all()) {
        QWidget* widget = host.control(id);
        // Controls without a widget, hidden controls and controls with empty text are not checked.
        if (!widget || !state.visible || state.text.empty())
            continue;
        const QString whole = QString::fromStdU16String(state.text);
        QString shown;
        // A KrStaticText or KrGroupFrame reports the text it actually shows. A KrButton with any
        // tooltip counts as shortened and is treated as showing a bare ellipsis. A plain
        // QPushButton is measured: for example, width 100 with the text 95 wide fails, since 95 >
        // 100 - 8, and yields an empty string. That empty string then fails the ellipsis check
        // below. Other widget kinds are skipped.
        if (auto* label = qobject_cast<KrStaticText*>(widget))
            shown = label->text();
        else if (auto* group = qobject_cast<KrGroupFrame*>(widget))
            shown = group->title();
        else if (auto* button = qobject_cast<KrButton*>(widget))
            shown = button->toolTip().isEmpty() ? whole : QStringLiteral("…");
        else if (auto* push = qobject_cast<QPushButton*>(widget))
            shown = push->fontMetrics().horizontalAdvance(whole) <= push->width() - 8 ? whole : QString();
        else
            continue;
        if (shown == whole)
            continue;
        EXPECT_FALSE(wholeOnly) << where << " control " << id << " is cut: " << whole.toStdString();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << where << " control " << id << ": " << whole.toStdString();
        EXPECT_EQ(widget->toolTip(), whole) << where << " control " << id;
        // The key starts with the two-letter language code from `where`, so a control cut on
        // several pages of one language is listed once.
        shortened.insert(where.substr(0, 2) + " " + std::to_string(id) + ": " + whole.toStdString());
    }
}

TEST_F(MainWindowWidget, EveryCaptionFitsOrShowsItsEllipsisAndTooltip)
{
    CArveloCalcDlg& window = program->logic();
    std::set<std::string> shortened;
    // Each entry is a workMode and valveView pair. The same view is visited under both work modes
    // where both appear.
    const struct {
        std::int32_t workMode, view;
    } pages[] = {{0, 0}, {0, 2}, {1, 2}, {0, 7}, {1, 7}, {0, 3}, {1, 4}, {0, 5}, {0, 8}, {1, 9}, {0, 10}};
    for (int language = 0; language < 7; ++language) {
        state.languageIndex = static_cast<std::uint8_t>(language);
        // These run per language, before the pages, so the list's candidates and column headers
        // are rebuilt in the new language.
        window.setupCandidateList();
        window.setupValveListColumns();
        for (const auto& page : pages) {
            state.workMode = page.workMode;
            state.valveView = page.view;
            window.refreshPage();
            // The model is pushed into the widgets after refreshPage; without this, the check
            // would read the previous page's texts.
            host().showModel();
            checkCaptions(host(), std::string(kLanguages[language]) + " page " + std::to_string(page.view),
                          shortened);
        }
        // The dialogs are constructed inside the language loop, after languageIndex is set, so
        // each is built with the current language.
        CArveloCalcSetupLangDlg languageDialog(state, u"");
        CArveloCalcSetupUmDlg unitsDialog(state, u"");
        CArveloCalcSetupPrefsDlg preferencesDialog(state, u"");
        CArveloCalcCalcDlg flowDialog(state, u"");
        ProtocolSignOff signOff;
        CArveloCalcSignOffDlg signOffDialog(state, signOff);
        RecordedMessages messages;
        QtModalWindows modalWindows;
        AnsweredSaveFile files;
        RecordedReports reports;
        BranchWindow branchWindow(state, db, {messages, modalWindows, files, reports, {}}, u"");
        SystemWindow systemWindow(state, db, {messages, modalWindows, files, reports, {}, {}}, u"");
        ReturnSectionsDlg returnsDialog(state, messages, u"", {"R1"}, {});
        SimulationDlg simulationDialog(state, messages, u"", SimulatedDesign{});
        for (WindowLogic* dialog : std::initializer_list<WindowLogic*>{
                 &languageDialog, &unitsDialog, &preferencesDialog, &flowDialog, &signOffDialog, &branchWindow,
                 &systemWindow, &returnsDialog, &simulationDialog}) {
            // Each dialog is hosted as a child of the main host and opened. The host is destroyed
            // at the end of its iteration, before the next dialog opens.
            WindowHost dialogHost(*dialog, &host());
            dialogHost.open();
            const int id = dialog->dialogTemplate().id;
            // Only dialogs whose template id is 107, or 110 and above, are checked with wholeOnly,
            // which makes any shortening a failure.
            checkCaptions(dialogHost, std::string(kLanguages[language]) + " dialog " + std::to_string(id), shortened,
                          id == 107 || id >= 110);
        }
    }
    // The std::set prints the list sorted and without duplicates after all languages. It is output
    // only and asserts nothing.
    for (const std::string& caption : shortened)
        std::printf("shortened: %s\n", caption.c_str());
}

// The question before an implausible reading is recorded, with both of its
// reasons, and the presetting's caption stand whole in every language:
// the engineer decides on what they say.
TEST_F(MainWindowWidget, TheRecordDialogShowsItsQuestionWhole)
{
    for (int language = 0; language < 7; ++language) {
        state.languageIndex = static_cast<std::uint8_t>(language);
        // The text for an id is looked up in the current language, and its placeholders are filled
        // with the given values in order.
        const auto format = [language](int id, std::initializer_list<std::u16string_view> values) {
            return formatText(TextTable::text(language, id), values);
        };
        // Both reasons are joined with "; " into one string, which makes the question as long as
        // it can be.
        const std::u16string reason =
            format(CorrectionText::kDpAboveMaximum, {u"3000,00 mbar", u"2500,00 mbar"}) + u"; " +
            format(CorrectionText::kFlowAboveThreeTimes, {u"3,85 l/s", u"0,500 l/s"});
        CArveloCalcRecordDlg dialog(state, true, u"3,70", reason);
        WindowHost dialogHost(dialog, &host());
        dialogHost.open();
        // The labels are painted before they are read, so any elision done while painting shows up
        // in their text.
        dialogHost.grab();
        for (const int id : {1301, 1303}) {
            auto* label = qobject_cast<KrStaticText*>(dialogHost.control(id));
            ASSERT_NE(label, nullptr) << id;
            // The shown text must equal the model's text exactly, so any shortening at all fails
            // here.
            EXPECT_EQ(label->text().toStdU16String(), dialog.controls().find(id)->text)
                << kLanguages[language] << " control " << id;
        }
    }
}

// The headers of every results list of our own windows stand whole: a
// branch calculated with pipes, a control valve and each kind of valve, and
// its simulation with a valve found on site, in every language.
void expectHeadersWhole(WindowHost& host, const std::string& where, std::initializer_list<int> lists)
{
    // ASSERT_NE inside this void helper ends only this helper on failure, not the test. The
    // remaining lists are then not checked.
    for (const int id : lists) {
        auto* list = qobject_cast<QTreeView*>(host.control(id));
        ASSERT_NE(list, nullptr) << where << " " << id;
        const std::vector<ListColumn>& columns = host.logic().controls().find(id)->columns;
        // A header counts as whole only when the view's header text for column c equals the
        // model's header for the same column.
        for (std::size_t c = 0; c < columns.size(); ++c)
            EXPECT_EQ(list->model()->headerData(static_cast<int>(c), Qt::Horizontal).toString().toStdU16String(),
                      columns[c].header)
                << where << " list " << id << " column " << c;
    }
}

TEST_F(MainWindowWidget, OurResultsListsHeadersStandWhole)
{
    for (int language = 0; language < 7; ++language) {
        state.languageIndex = static_cast<std::uint8_t>(language);
        RecordedMessages messages;
        QtModalWindows modalWindows;
        AnsweredSaveFile files;
        RecordedReports reports;
        BranchWindow branch(state, db, {messages, modalWindows, files, reports, {}}, u"");
        WindowHost branchHost(branch, &host());
        branchHost.open();
        // There are three circuits, and each row fills only its leading columns. Cells beyond a
        // row's length are left as the table had them.
        const std::vector<std::vector<std::u16string>> rows{
            {u"HK-EG", u"0,30", u"8", u"", u"Arvelo / Arvelo Nodo", u"12", u"27,3", u"", u"", u"2,5"},
            {u"HK-1OG", u"0,25", u"10", u"", u"Arvelo Quarz", u"8", u"27,3"},
            {u"RLT", u"0,80", u"12", u"3", u"Arvelo Flumen"}};
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                // Each cell is written and then reported through onCellChanged, one at a time in
                // row-major order, just as an edit in the table would arrive.
                branch.controls()[BranchWindowId::kCircuitTable].rows.edit().at(row).cells.at(column) =
                    rows[row][column];
                branch.onCellChanged(BranchWindowId::kCircuitTable, static_cast<int>(row), static_cast<int>(column));
            }
        branch.onClick(BranchWindowId::kCalculateButton);
        // This ASSERT ends the whole test on failure; the simulation and system steps below rely
        // on a complete result.
        ASSERT_TRUE(branch.result() && branch.result()->complete) << kLanguages[language];
        branchHost.showModel();
        expectHeadersWhole(branchHost, std::string(kLanguages[language]) + " branch", {BranchWindowId::kResultList});

        std::vector<std::string> designations;
        for (const BranchCircuit& circuit : branch.branch().circuits)
            designations.push_back(circuit.designation);
        SimulatedDesign design = simulatedDesign(
            state, db,
            [&](const SimulationSetup& setup) { return simulateBranch(state, branch.branch(), *branch.result(), setup); },
            designations, designations, {"B"}, installedValves(branch.branch(), *branch.result()));
        // The first circuit's valve is marked as found at its own calculated presetting.
        design.found[0] = branch.result()->circuits[0].valve.presetting;
        SimulationDlg simulation(state, messages, u"", std::move(design));
        WindowHost simulationHost(simulation, &host());
        simulationHost.open();
        // The third entry of the valves list is selected before the simulation runs.
        simulation.controls()[SimulationDlgId::kValvesList].currentIndex = 2;
        simulation.onClick(SimulationDlgId::kSimulateButton);
        simulationHost.showModel();
        expectHeadersWhole(simulationHost, std::string(kLanguages[language]) + " simulation",
                           {SimulationDlgId::kCircuitList, SimulationDlgId::kControllerList,
                            SimulationDlgId::kFitterList});

        // The branch, saved as it was calculated, on a main behind a
        // controller: the branches, the sections and its circuits as fed.
        ASSERT_TRUE(branch.savedName()) << kLanguages[language];
        SystemWindow system(state, db, {messages, modalWindows, files, reports, {}, {}}, u"");
        WindowHost systemHost(system, &host());
        systemHost.open();
        // The system row names the branch by its saved name, a controller foot device named in
        // this language, and the value 4.
        const std::vector<std::u16string> cells{utf8ToUtf16(*branch.savedName()),
                                                footDeviceName(language, FootDevice::Controller), u"4"};
        for (std::size_t column = 0; column < cells.size(); ++column) {
            system.controls()[SystemWindowId::kBranchTable].rows.edit().at(0).cells.at(column) = cells[column];
            system.onCellChanged(SystemWindowId::kBranchTable, 0, static_cast<int>(column));
        }
        system.onClick(SystemWindowId::kCalculateButton);
        ASSERT_TRUE(system.result()) << kLanguages[language];
        // Each of the three views is selected through onSelectionChanged, as a user's choice would
        // be. The model is then shown again before its headers are compared.
        for (const int view : {0, 1, 2}) {
            system.controls()[SystemWindowId::kViewList].currentIndex = view;
            system.onSelectionChanged(SystemWindowId::kViewList);
            systemHost.showModel();
            expectHeadersWhole(systemHost, std::string(kLanguages[language]) + " system view " + std::to_string(view),
                               {SystemWindowId::kResultList});
        }
    }
}

} // namespace
