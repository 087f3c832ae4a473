/*
 * Renders a commissioning protocol as PDF bytes in memory. Pages are first collected as drawing
 * closures: the main table's pages with the closing pieces after its last row, further closing
 * pages, the earlier readings, one page per chart, then the fitter's settings. A second loop draws
 * each one with the header band and a footer that counts all pages, so the count must be known
 * before any drawing. For a long protocol a progress dialog can cancel the whole document.
 */
#include "qt/host/qt_protocol_printer.h"

#include "commissioning/protocol_layout.h"
#include "qt/host/protocol_closing.h"
#include "qt/print/program_document.h"
#include "qt/print/printed_page.h"
#include "qt/print/printed_table.h"
#include "qt/resources/program_fonts.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QSvgRenderer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Millimetres.
constexpr double kHeaderBand = 27.0;
// Row minimum given to the main and fitter tables; the earlier readings get 0.0.
constexpr double kWritableRow = 9.0;
constexpr double kSectionTitle = 8.0;
// Points.
constexpr double kHeaderPoints = 6.5;
constexpr double kCellPoints = 6.5;
constexpr double kSectionCellPoints = 8.0;
// Protocols longer than this show their progress.
constexpr std::size_t kRowsWorthAProgressDialog = 300;


void drawHeaderBand(PrintedPage& page, const CommissioningProtocol& protocol, const QImage& banner, double width)
{
    drawPageTop(page, banner, printedText(protocol.title), printedText(protocol.printedLine), width);
    QPainter& painter = page.painter();
    // The tolerance at the right; project and customer take what is left.
    const QString tolerance = printedText(protocol.toleranceLine);
    // Measured with the font drawPageTop left on the painter, which is the font drawLine then uses
    // for the tolerance.
    const double toleranceWidth = page.textWidthMm(tolerance, painter.font()) + 1.0;
    page.drawLine(page.rect(width - toleranceWidth, 20.5, toleranceWidth, 5.0), Qt::AlignRight | Qt::AlignVCenter,
                  tolerance);
    painter.setFont(sizedFont(boldFont(), 10.0));
    // Project and customer stop 5 mm short of the tolerance; drawLine cuts them with an ellipsis
    // when they are longer.
    const double nameWidth = width - toleranceWidth - 5.0;
    page.drawLine(page.rect(0.0, 15.0, nameWidth, 5.0), Qt::AlignLeft | Qt::AlignVCenter,
                  printedText(protocol.projectLine));
    page.drawLine(page.rect(0.0, 20.5, nameWidth, 5.0), Qt::AlignLeft | Qt::AlignVCenter,
                  printedText(protocol.customerLine));
}

void drawFooter(PrintedPage& page, const CommissioningProtocol& protocol, double width, double height, int number,
                int count)
{
    // The page counter is worded in the protocol's language.
    drawPageFoot(page, printedText(protocol.title + u" – " + protocol.projectLine),
                 printedText(protocolPageCounter(protocol.languageIndex, number, count)), width, height);
}

void drawSectionTitle(PrintedPage& page, const std::u16string& title, double width)
{
    page.painter().setPen(Qt::black);
    page.painter().setFont(sizedFont(boldFont(), 11.0));
    page.drawLine(page.rect(0.0, kHeaderBand, width, kSectionTitle - 2.0), Qt::AlignLeft | Qt::AlignVCenter,
                  printedText(title));
}

// A chart below the header band, as large as the page allows, its
// proportions kept.
void drawChart(PrintedPage& page, const std::string& svg, double width, double height)
{
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    // An SVG that Qt cannot parse leaves its page with only the header and footer.
    if (!renderer.isValid())
        return;
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    // The chart takes the space between the header band and the footer band, scaled to fit inside
    // without being stretched.
    renderer.render(&page.painter(), page.rect(0.0, kHeaderBand, width, height - kPageFooterBand - kHeaderBand));
}

// The progress of a long protocol, page by page, where it is wanted.
std::unique_ptr<QProgressDialog> progressDialog(const CommissioningProtocol& protocol, bool wanted, int pages)
{
    // No dialog when it is not wanted or for fewer than 300 rows; the caller checks for null
    // before each use.
    if (!wanted || protocol.rows.size() < kRowsWorthAProgressDialog)
        return nullptr;
    auto dialog = std::make_unique<QProgressDialog>(printedText(protocol.title), QProgressDialog::tr("Cancel"), 0,
                                                    pages, QApplication::activeWindow());
    dialog->setWindowModality(Qt::WindowModal);
    // Shown only when printing lasts over 300 ms; with auto-close off it stays up until the
    // unique_ptr is destroyed when protocolPdf returns.
    dialog->setMinimumDuration(300);
    dialog->setAutoClose(false);
    return dialog;
}

using PageContent = std::function<void()>;

// The pages of a table of its own (the earlier readings, the fitter's
// settings) under its title; none without rows.
void addSectionPages(std::vector<PageContent>& pages, PrintedPage& page, const PrintedTable& table,
                     const std::u16string& title, double width, double height)
{
    // An empty table adds no page, not even its title.
    if (table.rows->empty())
        return;
    // Section tables start below the section title, so their row space is kSectionTitle smaller
    // than the main table's.
    const double top = kHeaderBand + kSectionTitle;
    const double space = height - kPageFooterBand - top - table.headerHeight;
    for (const ProtocolPageRows& rows : protocolPages(table.rowHeights, space))
        pages.push_back([&page, &table, &title, rows, top, width] {
            drawSectionTitle(page, title, width);
            drawTablePage(page, table, rows, top);
        });
}

} // namespace

std::optional<std::string> QtProtocolPrinter::protocolPdf(const CommissioningProtocol& protocol)
{
    // The PDF is written to an in-memory buffer and returned as bytes.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    preparePdf(writer, printedText(protocol.title));

    QPainter painter(&writer);
    PrintedPage page(painter);
    // Width and height in millimetres of the paint area; every coordinate below is relative to it.
    const QRectF area = writer.pageLayout().paintRect(QPageLayout::Millimeter);
    const double width = area.width();
    const double height = area.height();

    PrintedTable table = measuredTable(page, protocol.headers, protocol.rows, protocolColumnWidths(width), kCellPoints,
                                kWritableRow);
    table.marks = &protocol.marks;
    // The site columns are the last kSiteColumns; the fifth of them is the mark column, whose text
    // takes the pass or fail colour.
    table.firstSiteColumn = table.widths.size() - kSiteColumns;
    table.markColumn = table.firstSiteColumn + 4;
    // Room for the rows below the header band and the repeated table header, above the footer
    // band.
    const double rowSpace = height - kPageFooterBand - kHeaderBand - table.headerHeight;
    const std::vector<ProtocolPageRows> tablePages = protocolPages(table.rowHeights, rowSpace);

    // What follows the last row, continued on pages of its own when it is long.
    const std::vector<ClosingPiece> closing = closingPieces(page, protocol, width);
    std::vector<double> closingHeights;
    for (const ClosingPiece& piece : closing)
        closingHeights.push_back(piece.height);
    // The closing begins right below the rows of the last table page, which is closing page 0.
    const double afterRows = kHeaderBand + table.headerHeight + rowsHeight(table, tablePages.back());
    // flowPieces is given where the first page's space begins, where each further page's space
    // begins and where all of them end; it returns a page index and a top for each piece.
    const std::vector<PiecePlace> places = flowPieces(closingHeights, afterRows, kHeaderBand, height - kPageFooterBand);
    // Draws the pieces placed on the given closing page; page 0 is the last table page.
    const auto drawClosing = [&](std::size_t closingPage) {
        for (std::size_t i = 0; i < closing.size(); ++i)
            if (places[i].page == closingPage)
                closing[i].draw(page, places[i].top);
    };

    std::vector<PageContent> pages;
    for (std::size_t number = 0; number < tablePages.size(); ++number)
        pages.push_back([&, number] {
            drawTablePage(page, table, tablePages[number], kHeaderBand);
            if (number + 1 == tablePages.size())
                drawClosing(0);
        });
    // One extra page for each closing page after page 0, up to the page of the last piece.
    for (std::size_t closingPage = 1; closingPage <= (places.empty() ? 0 : places.back().page); ++closingPage)
        pages.push_back([&, closingPage] { drawClosing(closingPage); });

    const PrintedTable earlier = measuredTable(page, protocol.earlierReadings.headers, protocol.earlierReadings.rows,
                                        earlierReadingsColumnWidths(width), kSectionCellPoints, 0.0);
    addSectionPages(pages, page, earlier, protocol.earlierReadings.title, width, height);
    for (const std::string& chart : protocol.charts)
        pages.push_back([&page, &chart, width, height] { drawChart(page, chart, width, height); });
    // The fitter's settings close the protocol: the page to take along.
    const PrintedTable fitter = measuredTable(page, protocol.fitterSettings.headers, protocol.fitterSettings.rows,
                                       fitterColumnWidths(width), kSectionCellPoints, kWritableRow);
    addSectionPages(pages, page, fitter, protocol.fitterSettings.title, width, height);

    // One picture at print resolution, drawn on every page: the document
    // holds it once.
    const QImage banner = pageBanner(page);
    const int pageCount = static_cast<int>(pages.size());
    // The page count is known before drawing, so each footer can show its number out of the total.
    const auto progress = progressDialog(protocol, showProgress_, pageCount);
    for (std::size_t number = 0; number < pages.size(); ++number) {
        if (progress) {
            // The value is the number of pages already done; a cancel stops before the next page
            // and discards the partial PDF.
            progress->setValue(static_cast<int>(number));
            if (progress->wasCanceled())
                return std::nullopt;
        }
        // The writer starts with a page open, so a new page is asked for only from the second page
        // on.
        if (number > 0)
            writer.newPage();
        drawHeaderBand(page, protocol, banner, width);
        pages[number]();
        drawFooter(page, protocol, width, height, static_cast<int>(number + 1), pageCount);
    }
    // Ending the painter finishes the PDF in the buffer, which must happen before its data is
    // read.
    painter.end();
    if (progress)
        progress->setValue(pageCount);
    return buffer.data().toStdString();
}
