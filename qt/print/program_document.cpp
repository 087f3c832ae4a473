/*
 * Sets up the PDF writer for the program's printed documents and draws the parts that every page
 * shares. preparePdf is called before a painter opens on the writer, as the report printer does,
 * because it fixes the resolution, the A4 landscape layout and the metadata. pageBanner loads and
 * scales the banner picture once. drawPageTop and drawPageFoot then take that picture and the
 * printable width and height in millimetres, and draw the head and foot of each page.
 */
#include "qt/print/program_document.h"

#include "qt/resources/image_resource_path.h"
#include "qt/resources/program_fonts.h"

#include <QPageLayout>
#include <QPageSize>

namespace {

constexpr int kBannerPicture = 241;
constexpr double kMargin = 10.0;

// The XMP packet carries the same title and creator as the document's information. Both are
// HTML-escaped, so an ampersand or angle bracket in a title cannot break the XML.
QByteArray xmpMetadata(const QString& title, const QString& author)
{
    const QString xmp = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
        "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
        "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>"
        "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>");
    return xmp.arg(title.toHtmlEscaped(), author.toHtmlEscaped()).toUtf8();
}

} // namespace

void preparePdf(QPdfWriter& writer, const QString& title)
{
    writer.setResolution(kPrintResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter));
    const QString author = QStringLiteral("Arvelo Rezu");
    writer.setTitle(title);
    writer.setCreator(author);
    writer.setDocumentXmpMetadata(xmpMetadata(title, author));
}

QImage pageBanner(PrintedPage& page)
{
    // page.mm converts the banner height from millimetres to device pixels, and scaledToHeight
    // keeps the picture's aspect ratio. A picture that fails to load stays null, and drawPageTop
    // then draws no banner.
    return QImage(imageResourcePath(kBannerPicture))
        .scaledToHeight(static_cast<int>(page.mm(kPageBannerHeight)), Qt::SmoothTransformation);
}

void drawPageTop(PrintedPage& page, const QImage& banner, const QString& title, const QString& printedLine,
                 double width)
{
    QPainter& painter = page.painter();
    double bannerWidth = 0.0;
    if (!banner.isNull()) {
        // The banner's width in millimetres follows from its pixel aspect ratio. A 600×120 picture
        // drawn 12 mm high is 60 mm wide, so the title starts at 64 mm.
        bannerWidth = kPageBannerHeight * banner.width() / banner.height();
        painter.drawImage(page.rect(0.0, 0.0, bannerWidth, kPageBannerHeight), banner);
    }
    painter.setPen(Qt::black);
    const double titleLeft = bannerWidth + 4.0;
    painter.setFont(sizedFont(boldFont(), 16.0));
    // Both lines are right-aligned between the banner and the right edge. The title takes the top
    // 8 mm and the printed line the 5 mm below it, ending at 13 mm.
    page.drawLine(page.rect(titleLeft, 0.0, width - titleLeft, 8.0), Qt::AlignRight | Qt::AlignVCenter, title);
    painter.setFont(sizedFont(regularFont(), 9.0));
    page.drawLine(page.rect(titleLeft, 8.0, width - titleLeft, 5.0), Qt::AlignRight | Qt::AlignVCenter, printedLine);
}

void drawPageFoot(PrintedPage& page, const QString& document, const QString& counter, double width, double height)
{
    QPainter& painter = page.painter();
    painter.setPen(Qt::black);
    painter.setFont(sizedFont(regularFont(), 8.0));
    // The text sits in the lower 5 mm of the 7 mm footer band, 2 mm below where content may end.
    const double top = height - kPageFooterBand + 2.0;
    // The counter is measured first and gets its width plus 1 mm at the right. The document's name
    // is drawn in what is left, less a 5 mm gap.
    const double counterWidth = page.textWidthMm(counter, painter.font()) + 1.0;
    page.drawLine(page.rect(width - counterWidth, top, counterWidth, kPageFooterBand - 2.0),
                  Qt::AlignRight | Qt::AlignVCenter, counter);
    page.drawLine(page.rect(0.0, top, width - counterWidth - 5.0, kPageFooterBand - 2.0),
                  Qt::AlignLeft | Qt::AlignVCenter, document);
}
