#pragma once

#include "commissioning/commissioning_protocol.h"
#include "commissioning/protocol_layout.h"
#include "qt/print/printed_page.h"

#include <QColor>
#include <QFont>

#include <cstddef>
#include <string>
#include <vector>

// Millimetres around a cell's text.
inline constexpr double kCellPadding = 1.0;
inline constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

// A table as drawn: its columns, fonts, the height of its header and of
// each row, and which columns are the site's (filled by hand, ruled
// heavier) and which one carries the mark's colour.
struct PrintedTable {
    const std::vector<std::u16string>* headers = nullptr;
    const std::vector<std::vector<std::u16string>>* rows = nullptr;
    const std::vector<ProtocolMark>* marks = nullptr;
    std::vector<double> widths;
    QFont headerFont;
    QFont cellFont;
    double headerHeight = 0.0;
    std::vector<double> rowHeights;
    std::size_t firstSiteColumn = kNoColumn;
    std::size_t markColumn = kNoColumn;
};

// A cell's text as printed. A line may break after a slash, and a narrow
// cell printed "12345,00 (l/" above "h)": a word joiner (which no font
// draws) after each slash keeps a unit whole, on the next line if need be.
QString cellText(const std::u16string& cell);

// The table measured on the page: its headers in the size at which each
// one's longest word fits its column (at most cellPoints), every row as
// high as its cell that wraps most, never lower than minimumRow.
PrintedTable measuredTable(PrintedPage& page, const std::vector<std::u16string>& headers,
                           const std::vector<std::vector<std::u16string>>& rows, std::vector<double> widths,
                           double cellPoints, double minimumRow);

// The table's header at top, then its rows of the page.
void drawTablePage(PrintedPage& page, const PrintedTable& table, const ProtocolPageRows& rows, double top);

double rowsHeight(const PrintedTable& table, const ProtocolPageRows& rows);
