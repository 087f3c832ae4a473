/*
 * Groups valve rows by material number in a sorted map and writes one table row per number, with
 * the model and size of the first row seen for that number and how many rows carried it.
 */
#include "report/bill_of_valves.h"

#include "branch/branch_text_ids.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "report/report_text_ids.h"

#include <map>

ReportTable billOfValves(int language, const std::vector<ProjectRow>& valves)
{
    const auto text = [language](int id) { return std::u16string(TextTable::text(language, id)); };
    struct Line {
        const ProjectRow* valve;
        int count;
    };
    std::map<std::string, Line> lines;
    for (const ProjectRow& valve : valves)
        ++lines.try_emplace(valve.numero_di_materiale, Line{&valve, 0}).first->second.count;
    ReportTable table{text(report_text::kBillOfValves),
                      {text(branch_text::kMaterialNumber), text(branch_text::kNameType),
                       text(branch_text::kNominalSize), text(report_text::kQuantity)},
                      {}};
    for (const auto& [code, line] : lines)
        table.rows.push_back({utf8ToUtf16(code), utf8ToUtf16(line.valve->nome_tipo),
                              utf8ToUtf16(line.valve->dimensione), utf8ToUtf16(std::to_string(line.count))});
    return table;
}
