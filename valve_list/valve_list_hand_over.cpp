/*
 * Sends each given row through addToValveList in order, sharing the projects list across all
 * calls, and counts the rows it reports as added. Each skipped or refused row leaves a one-line
 * note in the report. The added count is appended after those notes.
 */
#include "valve_list/valve_list_hand_over.h"

#include "branch/branch_text_ids.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "valve_list/valve_list_addition.h"
#include "valve_list/valve_list_fault_texts.h"

std::u16string handOverToValveList(ProductDb& db, int language, const std::vector<ProjectRow>& rows,
                                   std::vector<ProjectRow>& projects)
{
    const auto text = [language](int id) { return std::u16string(TextTable::text(language, id)); };
    // Counts only the Added outcomes, and only for the rows tried before any stop.
    int added = 0;
    std::u16string report;
    for (const ProjectRow& row : rows) {
        const ValveListAddition addition = addToValveList(db, row, projects);
        if (addition.outcome == ValveListAdd::Added)
            ++added;
        else if (addition.outcome == ValveListAdd::NoDesignation)
            report += text(branch_text::kDesignationMissing) + u"\n";
        else if (addition.outcome == ValveListAdd::DesignationTaken)
            report += formatText(text(branch_text::kDesignationSkipped), {utf8ToUtf16(row.riferimento)}) + u"\n";
        else {
            // The database refuses the next valve as well: it stops here, and says why.
            report += databaseFailureText(language, ValveListFaultText::kAddFailed, addition.failure) + u"\n";
            // Rows after a refused one are never tried. For example, the rows added, added, no
            // designation, refused, valid give a missing-designation line, a failure line, then a
            // count of 2, and the fifth row is left out.
            break;
        }
    }
    // The count line always comes last and has no trailing newline, even when the loop stopped
    // early or nothing was added.
    return report + formatText(text(branch_text::kValvesAdded), {utf8ToUtf16(std::to_string(added))});
}
