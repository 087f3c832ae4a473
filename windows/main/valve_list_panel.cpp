/*
 * Keeps the main window's valve list in step with the project table: it builds the columns and
 * rows, reloads the list, adds and deletes valves and exports the list as CSV or as a
 * commissioning protocol PDF. state_.projects holds the last list read whole, and valveListIndex
 * is a row index into it. state_.projectsNotRead marks a list that could not be read; the list
 * then shows one failure row, and changes and exports are refused until retryUnreadValveList reads
 * it. Deletions first reload the readings into measurements_ so their questions can give a current
 * count. Exports read the table and readings again, so the file matches what is stored.
 */
#include "windows/main/arvelo_calc_dlg.h"

#include "app/user_messages.h"
#include "data/text_format.h"
#include "db/measurement_store.h"
#include "db/product_db.h"
#include "db/valve_readings.h"
#include "commissioning/branch_protocol_charts.h"
#include "commissioning/commissioning_protocol.h"
#include "commissioning/valve_facts.h"
#include "valve_list/designation_field.h"
#include "valve_list/valve_list_addition.h"
#include "files/export_failure_text.h"
#include "windows/main/main_window_ids.h"
#include "commissioning/measurement_cell.h"
#include "commissioning/measurement_texts.h"
#include "commissioning/protocol_printer.h"
#include "windows/common/save_file_chooser.h"
#include "valve_list/valve_list_columns.h"
#include "valve_list/valve_list_export.h"
#include "valve_list/valve_list_fault_texts.h"
#include "valve_list/valve_list_record_texts.h"
#include "files/write_file_atomically.h"

#include <algorithm>
#include <cctype>
#include <vector>

using namespace MainWindowId;
using namespace ValveListFaultText;
using namespace ValveListRecordText;

namespace {

constexpr int kTextSelectFileName = 46;
constexpr int kTextFileSaved = 47;
constexpr int kTextNoProjectData = 103;
constexpr int kTextEnterDesignation = 104;
constexpr int kTextDesignationExists = 105;
constexpr int kTextSelectValve = 106;
constexpr int kTextEnterProjectAndCustomer = 107;
// On a commissioning page, which hides the two fields: where to enter them.
constexpr int kTextEnterThemOnTheSizingPage = 338; // "%s": the sizing page's name
constexpr int kTextSizingPage = 0;
constexpr int kTextCommissioningProtocol = 109;
// The column beside the list's own 14 that marks a measured valve.
constexpr int kMeasuredColumnWidth = 90;

// A name ending in ".pdf" (any case) asks for the protocol, whatever filter
// the dialog showed.
bool isProtocolFile(const std::filesystem::path& file)
{
    // extension() keeps the leading dot, and lowering each byte makes ".PDF" or ".Pdf" match; a
    // name without an extension gives an empty string and so is exported as CSV.
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pdf";
}

std::u16string countText(std::size_t count) { return utf8ToUtf16(std::to_string(count)); }

std::vector<ValveKey> valveKeys(const std::vector<ProjectRow>& valves)
{
    // One key per row, in list order, so the readings of every shown valve can be counted in one
    // call.
    std::vector<ValveKey> keys;
    for (const ProjectRow& valve : valves)
        keys.push_back({valve.posizione, valve.riferimento});
    return keys;
}

bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    // The error_code form reports a failed comparison, such as a path that does not exist, without
    // throwing; a lexical comparison then decides, so "out/./csv" and "out/csv" count as the same
    // folder.
    return std::filesystem::equivalent(a, b, error) || a.lexically_normal() == b.lexically_normal();
}

} // namespace

void CArveloCalcDlg::setupValveListColumns()
{
    ControlState& list = controls()[kValveList];
    list.columns.clear();
    for (const ValveListColumn& column : kValveListColumns)
        list.columns.push_back({text(column.headerTextId), column.width, false});
    // The measured column goes after all of kValveListColumns, which is why fillValveList appends
    // its cell last in each row.
    list.columns.push_back({text(MeasurementText::kMeasuredHeader), kMeasuredColumnWidth, false});
    // Any earlier click is forgotten once the columns are rebuilt.
    valveListIndex = -1;
}

void CArveloCalcDlg::fillValveList()
{
    ControlState& list = controls()[kValveList];
    list.rows.clear();
    if (state_.projectsNotRead) {
        // In the list's place, never an empty list: one row, one cell.
        list.rows.push_back({-1, {databaseFailureText(state_.languageIndex, kListNotReadYet, *state_.projectsNotRead)}});
        // No row is selected while the single failure row is shown.
        list.selectedRow = -1;
        return;
    }
    for (const ProjectRow& row : state_.projects) {
        std::vector<std::u16string> cells = valveListCells(row, state_.languageIndex);
        // The reading is matched by posizione and riferimento in measurements_, so the cell
        // reflects the last loadMeasurements.
        cells.push_back(measuredCell(row, findMeasurement(measurements_, row.posizione, row.riferimento)));
        list.rows.push_back({-1, std::move(cells)});
    }
    // A remembered index past the end, say 5 after the list shrank to 3 rows, selects no row on
    // screen, but valveListIndex keeps its value.
    const bool exists = valveListIndex >= 0 && static_cast<std::size_t>(valveListIndex) < list.rows.size();
    list.selectedRow = exists ? valveListIndex : -1;
}

void CArveloCalcDlg::tellDatabaseFailure(int textId)
{
    // The reason is whatever db_.lastFailure returns at this moment, so callers tell it straight
    // after the call that failed.
    services_.messages.showMessage(databaseFailureText(state_.languageIndex, textId, db_.lastFailure()));
}

// A list that could not be read whole is never shown: the screen keeps the
// last list read, which is also the list a click on a row refers to.
void CArveloCalcDlg::reloadValveList()
{
    std::vector<ProjectRow> loaded;
    // Reading into a local vector means a failed read leaves state_.projects and the screen as
    // they were.
    if (!db_.loadProjects(loaded)) {
        tellDatabaseFailure(kListNotRead);
        return;
    }
    state_.projects = std::move(loaded);
    // A whole read clears the unread mark, so changes and exports are allowed again.
    state_.projectsNotRead.reset();
    // The result of loadMeasurements is not checked here; deletions read the readings again
    // through refuseUnreadReadings.
    loadMeasurements();
    fillValveList();
}

bool CArveloCalcDlg::retryUnreadValveList()
{
    // A list already read returns false without touching the database, so the caller goes on with
    // its action.
    if (!state_.projectsNotRead)
        return false;
    std::vector<ProjectRow> loaded;
    if (db_.loadProjects(loaded)) {
        state_.projects = std::move(loaded);
        state_.projectsNotRead.reset();
        loadMeasurements();
    } else {
        // A second failure replaces the stored reason with the newest one.
        state_.projectsNotRead = db_.lastFailure();
    }
    // In both cases the selection is cleared and the list redrawn, so no old row index points into
    // a list that may have changed.
    valveListIndex = -1;
    fillValveList();
    return true;
}

bool CArveloCalcDlg::refuseUnreadValveList()
{
    if (!state_.projectsNotRead)
        return false;
    services_.messages.showMessage(databaseFailureText(state_.languageIndex, kListNotReadYet, *state_.projectsNotRead));
    return true;
}

void CArveloCalcDlg::onValveListClick(int row)
{
    // Only -1 or a row number is ever stored, which deleteValve relies on when it casts the index.
    valveListIndex = row < 0 ? -1 : row;
    if (row < 0) {
        services_.messages.showMessage(text(kTextSelectValve));
        return;
    }
    // A row with no valve behind it in projects picks no candidate.
    if (static_cast<std::size_t>(row) < state_.projects.size())
        pickCandidateOf(state_.projects[static_cast<std::size_t>(row)]);
}

void CArveloCalcDlg::keepDesignationFitting()
{
    ControlState& field = controls()[kDesignationField];
    const std::string typed = utf16ToUtf8(field.text);
    const std::string fitted = fittedDesignation(typed);
    // Only a shortened text is written back, and focus is requested for the field again so typing
    // goes on there.
    if (fitted == typed)
        return;
    field.text = utf8ToUtf16(fitted);
    controls().focusRequest = kDesignationField;
}

void CArveloCalcDlg::addToValveList()
{
    // A valve picture with imageId -1 is taken as no calculated valve, so there is nothing to add.
    if (controls()[kValvePicture].imageId == -1) {
        services_.messages.showMessage(text(kTextNoProjectData));
        return;
    }
    // pendingRow carries the calculated valve; only its designation comes from the field.
    ProjectRow row = state_.pendingRow;
    row.riferimento = utf16ToUtf8(controls()[kDesignationField].text);
    // The qualified name calls the free function, not this member of the same name.
    const ValveListAddition addition = ::addToValveList(db_, row, state_.projects);
    switch (addition.outcome) {
    // Only a valve that was added makes the list reload; the other outcomes leave it as shown.
    case ValveListAdd::Added: reloadValveList(); break;
    case ValveListAdd::NoDesignation: services_.messages.showMessage(text(kTextEnterDesignation)); break;
    case ValveListAdd::DesignationTaken: services_.messages.showMessage(text(kTextDesignationExists)); break;
    case ValveListAdd::Failed:
        services_.messages.showMessage(databaseFailureText(state_.languageIndex, kAddFailed, addition.failure));
        break;
    }
}

bool CArveloCalcDlg::refuseUnreadReadings()
{
    // Reading now means the counts in the delete questions include readings stored since the list
    // was shown.
    const auto failure = loadMeasurements();
    if (failure)
        services_.messages.showMessage(databaseFailureText(state_.languageIndex, kReadingsNotRead, *failure));
    return failure.has_value();
}

void CArveloCalcDlg::deleteTable()
{
    if (refuseUnreadValveList())
        return;
    if (state_.projects.empty()) {
        reloadValveList(); // nothing shown, nothing to delete
        return;
    }
    if (refuseUnreadReadings())
        return;
    // Example: 12 shown valves with 3 readings among them fill kAskDeleteTable with "12" and "3";
    // answering No leaves the table as it is.
    const std::size_t readings = ValveReadings(measurements_).count(valveKeys(state_.projects));
    if (!services_.messages.askYesNo(
            formatText(text(kAskDeleteTable), {countText(state_.projects.size()), countText(readings)})))
        return;
    // Only the rows this window shows, each as it shows it.
    const ShownRowsDeletion outcome = db_.deleteShownProjects(state_.projects);
    if (outcome.failed) {
        tellDatabaseFailure(kChangeFailed);
        return;
    }
    // The message appears only when some shown rows stayed in the table, and gives both the
    // deleted and the kept counts.
    if (outcome.kept > 0)
        services_.messages.showMessage(
            formatText(text(kValvesKept), {countText(outcome.deleted), countText(outcome.kept)}));
    reloadValveList();
    valveListIndex = -1;
}

void CArveloCalcDlg::deleteValve()
{
    if (refuseUnreadValveList())
        return;
    if (valveListIndex == -1) {
        services_.messages.showMessage(text(kTextSelectValve));
        return;
    }
    const auto clicked = static_cast<std::size_t>(valveListIndex);
    if (refuseUnreadReadings())
        return;
    // An index past the end skips the question and counts as changed since shown, so no row is
    // deleted and the user is told.
    if (clicked < state_.projects.size()) {
        const ProjectRow& valve = state_.projects[clicked];
        const std::size_t readings = ValveReadings(measurements_).count(valve.posizione, valve.riferimento);
        // posizione and riferimento joined by one space, e.g. 4 and "V-12" give "4 V-12".
        const std::u16string named = countText(valve.posizione) + u" " + utf8ToUtf16(valve.riferimento);
        // A valve with no readings is deleted without a question.
        if (readings > 0 &&
            !services_.messages.askYesNo(formatText(text(kAskDeleteMeasuredValve), {named, countText(readings)})))
            return;
    }
    // The valve the user saw in that row, every column of it: a table
    // another program changed since must not lose a different valve.
    const ShownRowDeletion outcome = clicked < state_.projects.size() ? db_.deleteShownProject(state_.projects[clicked])
                                                                      : ShownRowDeletion::ChangedSinceShown;
    if (outcome == ShownRowDeletion::Failed) {
        tellDatabaseFailure(kChangeFailed);
        return;
    }
    if (outcome == ShownRowDeletion::ChangedSinceShown)
        services_.messages.showMessage(text(kChangedSinceShown));
    reloadValveList();
    valveListIndex = -1;
}

void CArveloCalcDlg::exportValveList()
{
    const std::u16string& project = controls()[kProjectField].text;
    const std::u16string& customer = controls()[kCustomerField].text;
    // Checked before the unread list and before the file dialog, so a missing name never opens the
    // dialog.
    if (project.empty() || customer.empty()) {
        // A visible project field means the user can fill it here; otherwise the message points to
        // the sizing page.
        services_.messages.showMessage(controls()[kProjectField].visible
                                           ? text(kTextEnterProjectAndCustomer)
                                           : formatText(text(kTextEnterThemOnTheSizingPage), {text(kTextSizingPage)}));
        return;
    }
    if (refuseUnreadValveList())
        return;
    const std::vector<SaveFileType> types{
        {u"Export Files (*.csv)", u"csv"},
        {text(kTextCommissioningProtocol) + u" (*.pdf)", u"pdf"},
    };
    // The dialog starts in exportFolder; cancelling it returns nothing and nothing happens.
    const auto file = services_.files.chooseSaveFile(text(kTextSelectFileName), services_.exportFolder, types);
    if (!file)
        return;
    const bool asProtocol = isProtocolFile(*file);
    // The sign-off is asked only for a protocol, and before the database is read; cancelling it
    // writes nothing.
    if (asProtocol && !askSignOff())
        return;
    // The file holds the list as the table holds it now (another program
    // may have changed it since the list was shown), or is not written.
    std::vector<ProjectRow> stored;
    if (!db_.loadProjects(stored)) {
        tellDatabaseFailure(kExportNotRead);
        return;
    }
    // The readings come through the same database handle; a failure of either read stops the
    // export with kExportNotRead.
    const MeasurementStore::Loaded measured = MeasurementStore(db_.handle()).load();
    if (measured.error) {
        services_.messages.showMessage(databaseFailureText(state_.languageIndex, kExportNotRead, *measured.error));
        return;
    }
    std::optional<std::string> bytes;
    if (asProtocol) {
        CommissioningProtocol protocol = commissioningProtocol(project, customer, state_.languageIndex, stored,
                                                               measured.rows, todayIsoDate(), signOff_,
                                                               catalogueFacts(db_, stored));
        // The branch charts are added after the protocol is built and go into the PDF with it.
        protocol.charts = branchChartsOfValveList(state_, db_);
        bytes = services_.protocols.protocolPdf(protocol);
    } else {
        bytes = valveListExport(project, customer, state_.languageIndex, stored, measured.rows);
    }
    if (!bytes)
        return; // a protocol the user cancelled leaves no file
    // A failure names the chosen file, and the message of success is skipped.
    if (const auto failure = writeFileAtomically(*file, *bytes)) {
        services_.messages.showMessage(exportFailureText(state_.languageIndex, *file, *failure));
        return;
    }
    // A file saved in the export folder gets the short message; anywhere else the message names
    // its folder.
    if (sameFolder(file->parent_path(), services_.exportFolder))
        services_.messages.showMessage(text(kTextFileSaved));
    else
        services_.messages.showMessage(formatText(text(kFileSavedIn), {utf8ToUtf16(file->parent_path().string())}));
}
