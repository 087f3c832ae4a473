/*
 * Edits a branch's return sections in a table with one row per circuit. onOpen lays out the
 * columns, showRows rebuilds every row from returns_, and each cell edit writes into the matching
 * ReturnSection before all rows are redrawn. The dialog ends with kResultOk in two ways: on Save,
 * with returns_ as edited, or on Direct return, after returns_ has been emptied. Callers therefore
 * read returns() to tell the two apart.
 */
#include "windows/system/return_sections_dlg.h"

#include "app/unit_conversion.h"
#include "app/user_messages.h"
#include "branch/branch_design_text_ids.h"
#include "branch/branch_text_ids.h"
#include "data/text_format.h"
#include "resources/layouts/dialog_templates.h"
#include "windows/common/edited_rows.h"
#include "windows/common/section_cells.h"
#include "windows/system/system_window_text_ids.h"

namespace {

// kSaveButton and kCancelButton are handed to SettingsDialog, which handles them.
constexpr int kTable = 1501;
constexpr int kDirectReturnButton = 1502;
constexpr int kSaveButton = 1503;
constexpr int kCancelButton = 1504;

// The table's columns: the circuit, then its return's loss and pipe.
constexpr int kLossColumn = 1;
// Pipe cells start at this column, so column 4 is passed to applyPipeCell as pipe cell 2, the one
// shown under roughness.
constexpr int kFirstPipeColumn = 2;

} // namespace

// resize also cuts a list longer than the designations down to one return per circuit.
ReturnSectionsDlg::ReturnSectionsDlg(const AppState& state, UserMessages& messages, std::u16string title,
                                     std::vector<std::string> designations, std::vector<ReturnSection> returns)
    : SettingsDialog(returnSectionsTemplate(), std::move(title), state, kSaveButton, kCancelButton), state_(state),
      messages_(messages), designations_(std::move(designations)), returns_(std::move(returns))
{
    // A direct-return branch starts with a return of no loss per circuit.
    returns_.resize(designations_.size());
}

void ReturnSectionsDlg::onOpen()
{
    using namespace branch_design_text;
    ControlState& table = controls()[kTable];
    // The six columns follow the order in which showRows fills its cells: the designation, the
    // loss in the pressure unit in force, then the four pipe cells. Only the designation column
    // has the flag cleared.
    table.columns = {{text(branch_text::kDesignation), 140, false},
                     {captionWithUnit(state_.languageIndex, system_window_text::kReturnLoss,
                                      pressureUnitLabel(state_)),
                      185, true},
                     {text(kPipeLength), 125, true},
                     {text(kInnerDiameter), 140, true},
                     {text(kRoughness), 110, true},
                     {text(kZeta), 100, true}};
    setLabel(kDirectReturnButton, system_window_text::kDirectReturn, ControlFont::Regular);
    showSaveAndCancel();
    showRows();
}

void ReturnSectionsDlg::showRows()
{
    ControlState& table = controls()[kTable];
    table.rows.clear();
    // returns_ was resized to the designations' count, so returns_[i] exists for every row.
    for (std::size_t i = 0; i < designations_.size(); ++i) {
        std::vector<std::u16string> cells{utf8ToUtf16(designations_[i]),
                                          sectionLossCell(state_, returns_[i].loss, returns_[i].pipe)};
        for (std::u16string& cell : pipeCells(returns_[i].pipe))
            cells.push_back(std::move(cell));
        table.rows.push_back({-1, std::move(cells)});
    }
}

void ReturnSectionsDlg::onClick(int controlId)
{
    if (controlId == kDirectReturnButton) {
        // Emptying returns_ before ending with kResultOk is what lets the caller store a direct
        // return, since returns() then holds none.
        returns_.clear();
        end(kResultOk);
        return;
    }
    SettingsDialog::onClick(controlId);
}

void ReturnSectionsDlg::onCellChanged(int controlId, int row, int column)
{
    const std::optional<std::u16string> typed = typedCell(controls()[kTable], row, column);
    // An edit to another control, an unreadable cell or a row past the circuits only redraws the
    // rows, so the typed text is dropped.
    if (controlId != kTable || !typed || static_cast<std::size_t>(row) >= returns_.size()) {
        showRows();
        return;
    }
    ReturnSection& back = returns_[static_cast<std::size_t>(row)];
    // The circuit's designation is the branch's: it shows again as it is.
    CellEdit edit = CellEdit::NotRead;
    // Column 0, the designation, matches neither case and stays NotRead. The loss and pipe calls
    // each get both the loss and the pipe, so each can act on the other.
    if (column == kLossColumn)
        edit = applySectionLossCell(state_, back.loss, back.pipe, *typed);
    else if (column >= kFirstPipeColumn)
        edit = applyPipeCell(back.pipe, back.loss, static_cast<std::size_t>(column - kFirstPipeColumn), *typed);
    if (edit == CellEdit::LossAndPipe)
        messages_.showMessage(text(system_window_text::kSectionLossAndPipe));
    // The rows are redrawn after every edit, so a rejected cell shows its stored value again.
    showRows();
}

bool ReturnSectionsDlg::onKeyDown(Key key, int focusedControlId)
{
    if (key == Key::Return && focusedControlId == kTable)
        return false; // the table moves on to the next cell
    return returnSaves(key, focusedControlId);
}

void ReturnSectionsDlg::save()
{
    // returns_ already holds every applied cell edit, so saving only has to close with kResultOk.
    end(kResultOk);
}
