/*
 * Turns a saved system branch into the cells of its table row and reads a typed cell back into the
 * branch. The cells come in the system's column order: the branch name, the foot device's name,
 * the main section's loss, then its pipe cells. applySystemBranchCell dispatches on that same
 * column index and reports through CellEdit whether the cell was taken.
 */
#include "windows/system/system_branch_cells.h"

#include "data/text_format.h"
#include "data/text_table.h"
#include "system/system_result_texts.h"
#include "windows/system/system_window_text_ids.h"

#include <algorithm>

std::vector<std::u16string> systemBranchCells(const AppState& state, const SavedSystemBranch& branch)
{
    const MainSection& main = branch.main;
    // A deleted branch keeps its name, but it is shown formatted into the deleted-branch text.
    const std::u16string name =
        branch.deleted ? formatText(TextTable::text(state.languageIndex, system_window_text::kDeletedBranch),
                                    {utf8ToUtf16(branch.branchName)})
                       : utf8ToUtf16(branch.branchName);
    std::vector<std::u16string> cells{name, footDeviceName(state.languageIndex, branch.foot),
                                      sectionLossCell(state, main.loss, main.pipe)};
    for (std::u16string& cell : pipeCells(main.pipe))
        cells.push_back(std::move(cell));
    return cells;
}

CellEdit applySystemBranchCell(const AppState& state, SavedSystemBranch& branch, int column,
                                     const std::u16string& cell, const std::vector<std::string>& savedBranches)
{
    if (column == system_column::kBranch) {
        const std::string name = utf16ToUtf8(cell);
        // Only the name of a branch saved already is taken; any other text leaves the branch
        // unchanged.
        if (std::find(savedBranches.begin(), savedBranches.end(), name) == savedBranches.end())
            return CellEdit::NotRead;
        branch.branchName = name;
        // Picking a saved name clears the deleted mark, since the name now refers to a saved
        // branch.
        branch.deleted = false;
        return CellEdit::Applied;
    }
    if (column == system_column::kFoot) {
        // The cell is matched against each device's name in the language in force, so text in
        // another language reads as NotRead.
        for (const FootDevice device : kFootDevices)
            if (cell == footDeviceName(state.languageIndex, device)) {
                branch.foot = device;
                return CellEdit::Applied;
            }
        return CellEdit::NotRead;
    }
    // The offset from kPipeLength picks which pipe cell is set, so kPipeLength itself gives 0. The
    // main loss is passed along with the pipe.
    if (column >= system_column::kPipeLength && column <= system_column::kZeta)
        return applyPipeCell(branch.main.pipe, branch.main.loss,
                             static_cast<std::size_t>(column - system_column::kPipeLength), cell);
    if (column == system_column::kSectionLoss)
        return applySectionLossCell(state, branch.main.loss, branch.main.pipe, cell);
    return CellEdit::NotRead;
}
