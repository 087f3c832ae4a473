#include "qt/print/printed_table.h"

#include "qt/resources/program_fonts.h"

#include <algorithm>

namespace {

constexpr double kSmallestHeaderPoints = 4.0;

const QColor kRule(90, 90, 90);
const QColor kHeaderFill(225, 230, 236);
const QColor kSiteHeaderFill(250, 236, 200);
const QColor kPassed(0, 120, 40);
const QColor kFailed(222, 12, 33);

} // namespace

// A cell's text as printed. A line may break after a slash, and a narrow
// cell printed "12345,00 (l/" above "h)": a word joiner (which no font
// draws) after each slash keeps a unit whole, on the next line if need be.
QString cellText(const std::u16string& cell)
{
    QString text = printedText(cell);
    text.replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
    return text;
}

namespace {

// The lines of the row's cell that wraps most.
int mostLines(PrintedPage& page, const std::vector<std::u16string>& cells, const PrintedTable& table, const QFont& font)
{
    int most = 1;
    for (std::size_t i = 0; i < cells.size() && i < table.widths.size(); ++i)
        most = std::max(most, page.lineCount(cellText(cells[i]), font, table.widths[i] - 2.0 * kCellPadding));
    return most;
}

// The headers' size at which each one's longest word fits its column.
double headerPoints(PrintedPage& page, const std::vector<std::u16string>& headers, const std::vector<double>& widths,
                    double basePoints)
{
    const QFont base = sizedFont(boldFont(), basePoints);
    std::vector<double> longestWords;
    std::vector<double> innerWidths;
    for (std::size_t i = 0; i < headers.size() && i < widths.size(); ++i) {
        double longest = 0.0;
        for (const QString& word : printedText(headers[i]).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longest = std::max(longest, page.textWidthMm(word, base));
        longestWords.push_back(longest);
        // A little to spare: glyph widths do not scale exactly with the size.
        innerWidths.push_back(0.95 * (widths[i] - 2.0 * kCellPadding));
    }
    return fittingFontSize(basePoints, kSmallestHeaderPoints, longestWords, innerWidths);
}

QColor markColour(ProtocolMark mark)
{
    return mark == ProtocolMark::Passed ? kPassed : mark == ProtocolMark::Failed ? kFailed : QColor(Qt::black);
}

void drawRow(PrintedPage& page, const PrintedTable& table, const std::vector<std::u16string>& cells, double y,
             double height, bool header, ProtocolMark mark)
{
    QPainter& painter = page.painter();
    painter.setFont(header ? table.headerFont : table.cellFont);
    // Headers come in a size at which they break between words (see
    // headerPoints); a word longer than its cell even so, like a long
    // designation, breaks anywhere rather than run out of its cell.
    double x = 0.0;
    for (std::size_t i = 0; i < table.widths.size(); ++i) {
        const double width = table.widths[i];
        const bool site = i >= table.firstSiteColumn;
        const QColor fill = header ? (site ? kSiteHeaderFill : kHeaderFill) : QColor(Qt::white);
        painter.setPen(QPen(kRule, page.mm(site && !header ? 0.35 : 0.2)));
        painter.setBrush(fill);
        painter.drawRect(page.rect(x, y, width, height));
        painter.setPen(!header && i == table.markColumn ? markColour(mark) : QColor(Qt::black));
        const QString text = i < cells.size() ? cellText(cells[i]) : QString();
        if (!text.isEmpty())
            painter.drawText(page.rect(x + kCellPadding, y + kCellPadding, width - 2.0 * kCellPadding, height - 2.0 * kCellPadding),
                             text, PrintedPage::wrapping(Qt::AlignLeft | Qt::AlignVCenter,
                                                          QTextOption::WrapAtWordBoundaryOrAnywhere));
        x += width;
    }
}

} // namespace

PrintedTable measuredTable(PrintedPage& page, const std::vector<std::u16string>& headers,
                    const std::vector<std::vector<std::u16string>>& rows, std::vector<double> widths,
                    double cellPoints, double minimumRow)
{
    PrintedTable table;
    table.headers = &headers;
    table.rows = &rows;
    table.widths = std::move(widths);
    table.headerFont = sizedFont(boldFont(), headerPoints(page, headers, table.widths, cellPoints));
    table.cellFont = sizedFont(regularFont(), cellPoints);
    table.headerHeight = protocolRowHeight(mostLines(page, headers, table, table.headerFont),
                                           page.lineHeightMm(table.headerFont), kCellPadding, 0.0);
    const double lineHeight = page.lineHeightMm(table.cellFont);
    for (const std::vector<std::u16string>& cells : rows)
        table.rowHeights.push_back(
            protocolRowHeight(mostLines(page, cells, table, table.cellFont), lineHeight, kCellPadding, minimumRow));
    return table;
}

// The table's header at top, then its rows of the page.
void drawTablePage(PrintedPage& page, const PrintedTable& table, const ProtocolPageRows& rows, double top)
{
    drawRow(page, table, *table.headers, top, table.headerHeight, true, ProtocolMark::None);
    double y = top + table.headerHeight;
    for (std::size_t row = rows.first; row < rows.first + rows.count; ++row) {
        const ProtocolMark mark =
            table.marks && row < table.marks->size() ? (*table.marks)[row] : ProtocolMark::None;
        drawRow(page, table, (*table.rows)[row], y, table.rowHeights[row], false, mark);
        y += table.rowHeights[row];
    }
}

double rowsHeight(const PrintedTable& table, const ProtocolPageRows& rows)
{
    double height = 0.0;
    for (std::size_t row = rows.first; row < rows.first + rows.count; ++row)
        height += table.rowHeights[row];
    return height;
}

