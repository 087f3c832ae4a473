/*
 * Lays out a design report as a PDF in two passes. First a PagePlan walks the content from top to
 * bottom: it reserves each block's height and queues a drawing closure on the page where the block
 * falls. Once every block is placed, the page count is known, and reportPdf draws each page's
 * head, its queued closures and a foot with the count. Tables are measured up front with
 * columnWidths and measuredTable. planTable then splits their rows into runs that fit, repeating
 * the title and headers above each run. The closures capture the page, painter, report and
 * measured tables by reference, and all of these live until the drawing loop ends.
 */
#include "qt/print/qt_report_printer.h"

#include "commissioning/commissioning_protocol.h"
#include "qt/print/program_document.h"
#include "qt/print/printed_page.h"
#include "qt/print/printed_table.h"
#include "qt/resources/program_fonts.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

// Millimetres.
constexpr double kHeaderBand = 24.0;
constexpr double kTitleHeight = 8.0;
constexpr double kGap = 4.0;
// Bounds in millimetres on what a column needs. A longest word wider than 70 mm still gets a 70 mm
// column.
constexpr double kNarrowestColumn = 7.0;
constexpr double kWidestColumn = 70.0;
// Characters of a cell never broken over lines.
constexpr qsizetype kShortCell = 16;
// Points.
constexpr double kLinePoints = 9.0;
// One point size for headers and cells, used both in columnWidths and in measuredTable, so the
// widths and the measured heights agree.
constexpr double kCellPoints = 7.0;

// The pages as planned: each a list of drawings at their places, drawn
// once the page count is known.
class PagePlan {
public:
    // Starts with one empty page, so pages_.back() is valid at the first place. y_ is the next
    // free position, in millimetres from the printable area's top.
    PagePlan(double top, double bottom) : top_(top), bottom_(bottom), y_(top) { pages_.emplace_back(); }

    double room() const { return bottom_ - y_; }
    double pageRoom() const { return bottom_ - top_; }
    bool atTop() const { return y_ <= top_; }
    void newPage()
    {
        pages_.emplace_back();
        y_ = top_;
    }
    // A block of the height, on a new page where this one has not the room.
    void place(double height, std::function<void(double top)> draw)
    {
        // A block taller than the room still goes on the current page if that page is empty, so no
        // page is left blank and place never loops. The block may then run past bottom_, and the
        // negative room() sends the next block to a new page.
        if (height > room() && !atTop())
            newPage();
        // The closure keeps y_ as it is now, which is the block's top. Drawing later uses that
        // value, not the final y_.
        pages_.back().push_back([draw = std::move(draw), at = y_] { draw(at); });
        y_ += height;
    }
    // Clamped at bottom_, so a gap at a page's end leaves room() at zero and never carries over to
    // the next page.
    void skip(double height) { y_ = std::min(bottom_, y_ + height); }
    const std::vector<std::vector<std::function<void()>>>& pages() const { return pages_; }

private:
    double top_;
    double bottom_;
    double y_;
    std::vector<std::vector<std::function<void()>>> pages_;
};

void drawTitle(PrintedPage& page, const std::u16string& title, double top, double width)
{
    page.painter().setPen(Qt::black);
    page.painter().setFont(sizedFont(boldFont(), 11.0));
    // The title is drawn in a band 2 mm shorter than kTitleHeight, which leaves a 2 mm gap above
    // what follows.
    page.drawLine(page.rect(0.0, top, width, kTitleHeight - 2.0), Qt::AlignLeft | Qt::AlignVCenter, printedText(title));
}

// Lines wrapped within the width, one below the other; the height they take.
double linesHeight(PrintedPage& page, const std::vector<std::u16string>& lines, const QFont& font, double width)
{
    double height = 0.0;
    for (const std::u16string& line : lines)
        height += page.lineCount(printedText(line), font, width) * page.lineHeightMm(font);
    return height;
}

void drawLines(PrintedPage& page, const std::vector<std::u16string>& lines, const QFont& font, double left,
               double top, double width)
{
    QPainter& painter = page.painter();
    painter.setPen(Qt::black);
    painter.setFont(font);
    double y = top;
    for (const std::u16string& line : lines) {
        const double height = page.lineCount(printedText(line), font, width) * page.lineHeightMm(font);
        painter.drawText(page.rect(left, y, width, height), printedText(line),
                         PrintedPage::wrapping(Qt::AlignLeft | Qt::AlignTop, QTextOption::WrapAtWordBoundaryOrAnywhere));
        y += height;
    }
}

double longestWord(PrintedPage& page, const QString& text, const QFont& font)
{
    double longest = 0.0;
    // Splits only at spaces, and skipped empty parts make runs of spaces harmless. An empty text
    // measures 0.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, page.textWidthMm(word, font));
    return longest;
}

// Each column wants its longest cell on one line and needs its longest
// word (its header's too), a short cell ("DN 20", "1,30") whole; the
// page's width goes first to what each needs, then to what each wants
// beyond, in proportion, and what is left over to all in proportion to
// their widths. Words break only where the needs alone are wider than the
// page.
std::vector<double> columnWidths(PrintedPage& page, const ReportTable& table, double width)
{
    const QFont headerFont = sizedFont(boldFont(), kCellPoints);
    const QFont cellFont = sizedFont(regularFont(), kCellPoints);
    // The cell padding on both sides, plus 1 mm of slack.
    const double spare = 2.0 * kCellPadding + 1.0;
    std::vector<double> needs;
    std::vector<double> wants;
    for (std::size_t column = 0; column < table.headers.size(); ++column) {
        double need = longestWord(page, printedText(table.headers[column]), headerFont);
        double want = need;
        for (const std::vector<std::u16string>& row : table.rows)
            if (column < row.size()) {
                const QString cell = cellText(row[column]);
                const double whole = page.textWidthMm(cell, cellFont);
                // A cell of at most 16 characters, such as "DN 20", needs its whole width. A
                // longer cell needs only its longest word.
                need = std::max(need, cell.size() <= kShortCell ? whole : longestWord(page, cell, cellFont));
                want = std::max(want, whole);
            }
        needs.push_back(std::clamp(need + spare, kNarrowestColumn, kWidestColumn));
        // The want is never below the clamped need and never above 70 mm.
        wants.push_back(std::max(needs.back(), std::min(want + spare, kWidestColumn)));
    }
    const double needed = std::accumulate(needs.begin(), needs.end(), 0.0);
    const double wanted = std::accumulate(wants.begin(), wants.end(), 0.0);
    std::vector<double> widths;
    for (std::size_t column = 0; column < needs.size(); ++column) {
        // Example: needs 20 and 30 (total 50), wants 40 and 60 (total 100). On a page 40 mm wide
        // the needs are scaled, giving 16 and 24. On a page 80 mm wide each need gets its share of
        // the 30 spare mm, giving 32 and 48. On a page 120 mm wide the wants are scaled, giving 48
        // and 72.
        if (needed >= width)
            widths.push_back(needs[column] * width / needed);
        else if (wanted > width)
            widths.push_back(needs[column] + (wants[column] - needs[column]) * (width - needed) / (wanted - needed));
        else
            widths.push_back(wants[column] * width / wanted);
    }
    return widths;
}

// A table under its title, its rows in runs that fit the pages, the title
// and the headers again above each run.
void planTable(PagePlan& plan, PrintedPage& page, const ReportTable& table, const PrintedTable& measured, double width)
{
    const double head = kTitleHeight + measured.headerHeight;
    std::size_t first = 0;
    do {
        // For a table without rows, firstRow is 0 and the loop still runs once, placing the title
        // and headers alone.
        const double firstRow = first < measured.rowHeights.size() ? measured.rowHeights[first] : 0.0;
        if (head + firstRow > plan.room() && !plan.atTop())
            plan.newPage();
        // As many rows as the room below the headers holds, at least one.
        double room = plan.room() - head;
        std::size_t count = 0;
        while (first + count < measured.rowHeights.size() &&
               (count == 0 || measured.rowHeights[first + count] <= room)) {
            room -= measured.rowHeights[first + count];
            ++count;
        }
        const ProtocolPageRows rows{first, count};
        // rows is captured by value, because first and count change on the next pass. measured is
        // fully built before any planTable call, so the reference into it stays valid.
        plan.place(head + rowsHeight(measured, rows), [&page, &table, &measured, rows, width](double top) {
            drawTitle(page, table.title, top, width);
            drawTablePage(page, measured, rows, top + kTitleHeight);
        });
        first += count;
    } while (first < measured.rowHeights.size());
    plan.skip(kGap);
}

} // namespace

std::string QtReportPrinter::reportPdf(const DesignReport& report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // The layout, resolution and metadata are set before the painter opens on the writer below.
    preparePdf(writer, printedText(report.title + u" \u2013 " + report.subject));

    QPainter painter(&writer);
    PrintedPage page(painter);
    // A4 landscape less 10 mm margins gives 277×190 mm. Content then runs from 24 mm down to 183
    // mm, which is 159 mm a page.
    const QRectF area = writer.pageLayout().paintRect(QPageLayout::Millimeter);
    const double width = area.width();
    const double height = area.height();
    PagePlan plan(kHeaderBand, height - kPageFooterBand);

    // The settings at the left, the duty point at the right.
    const double half = (width - kGap) / 2.0;
    const QFont lineFont = sizedFont(regularFont(), kLinePoints);
    const QFont dutyFont = sizedFont(boldFont(), kLinePoints + 1.0);
    // Each side is a title plus its wrapped lines. The block takes the taller side plus a gap.
    const double settings = kTitleHeight + linesHeight(page, report.settingsLines, lineFont, half);
    const double duty = kTitleHeight + linesHeight(page, report.dutyLines, dutyFont, half);
    plan.place(std::max(settings, duty) + kGap, [&](double top) {
        drawTitle(page, report.settingsTitle, top, half);
        drawLines(page, report.settingsLines, lineFont, 0.0, top + kTitleHeight, half);
        drawLines(page, report.dutyLines, dutyFont, half + kGap, top + kTitleHeight, half);
    });

    QSvgRenderer chart(QByteArray::fromStdString(report.chart));
    // An empty chart string or an SVG the renderer rejects gets no block.
    if (!report.chart.empty() && chart.isValid()) {
        const QSizeF size = chart.defaultSize();
        // The chart spans the width at its own aspect ratio, but never exceeds one page's room. An
        // 800×600 chart wants 207.75 mm on 277 mm and is cut to 159 mm; KeepAspectRatio then draws
        // it narrower inside that rectangle.
        const double chartHeight = std::min(width * size.height() / size.width(), plan.pageRoom());
        chart.setAspectRatioMode(Qt::KeepAspectRatio);
        plan.place(chartHeight + kGap, [&, chartHeight](double top) {
            chart.render(&page.painter(), page.rect(0.0, top, width, chartHeight));
        });
    }

    std::vector<PrintedTable> measured;
    measured.reserve(report.tables.size());
    // Every table is measured before any is planned.
    for (const ReportTable& table : report.tables)
        measured.push_back(
            measuredTable(page, table.headers, table.rows, columnWidths(page, table, width), kCellPoints, 0.0));
    for (std::size_t t = 0; t < report.tables.size(); ++t)
        planTable(plan, page, report.tables[t], measured[t], width);

    // Loaded once and drawn on every page.
    const QImage banner = pageBanner(page);
    const auto& pages = plan.pages();
    const int count = static_cast<int>(pages.size());
    for (std::size_t number = 0; number < pages.size(); ++number) {
        // The writer already holds the first page, so newPage is called only between pages.
        if (number > 0)
            writer.newPage();
        drawPageTop(page, banner, printedText(report.title), printedText(report.printedLine), width);
        page.painter().setFont(sizedFont(boldFont(), 11.0));
        // The subject is drawn at 15 mm, below the head's lines, which end at 13 mm, and above the
        // 24 mm where content starts.
        page.drawLine(page.rect(0.0, 15.0, width, 6.0), Qt::AlignLeft | Qt::AlignVCenter, printedText(report.subject));
        for (const auto& draw : pages[number])
            draw();
        drawPageFoot(page, printedText(report.title + u" \u2013 " + report.subject),
                     printedText(protocolPageCounter(report.languageIndex, static_cast<int>(number + 1), count)),
                     width, height);
    }
    // Ending the painter completes the PDF in the buffer. Only then are its bytes read.
    painter.end();
    return buffer.data().toStdString();
}
