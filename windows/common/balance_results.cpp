/*
 * Fills a balance window's results controls. It first empties the list, duty line, index and
 * chart, so no earlier values remain; then it lists every row and, for a complete result only,
 * marks the index row and fills in the duty point, index line and chart.
 */
#include "windows/common/balance_results.h"

bool showBalanceResults(ControlModel& c, const BalanceResultControls& ids, const std::optional<ShownBalance>& shown)
{
    ControlState& list = c[ids.list];
    list.rows.clear();
    list.selectedRow = -1;
    c[ids.dutyLine].text.clear();
    c[ids.index].text.clear();
    c[ids.chart].svg.clear();
    if (!shown)
        return false;
    const BalanceTexts& texts = shown->texts;
    const BalanceTexts& table = shown->table ? *shown->table : texts;
    // The index row is marked only when it lies inside the table, e.g. an indexRow of 5 in a 3-row
    // table marks nothing.
    const bool marked = shown->complete && shown->tableIndexed && table.indexRow < table.rows.size();
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        ListRow row{-1, table.rows[i]};
        if (marked && i == table.indexRow)
            row.cells.front() = u"\u25B6 " + row.cells.front();
        list.rows.push_back(std::move(row));
    }
    if (!shown->complete) {
        c[ids.dutyLine].text = texts.incomplete;
        return false;
    }
    if (marked)
        list.selectedRow = static_cast<int>(table.indexRow);
    c[ids.dutyLine].text = shown->dutyLine;
    c[ids.index].text = texts.indexCaption + u": " + texts.indexValue + shown->indexLineTail;
    c[ids.chart].svg = shown->chart();
    return true;
}
