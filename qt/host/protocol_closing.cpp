/*
 * Builds the pieces printed after the protocol's table: the summary and method lines, the sign-off
 * fields kept together, the remarks on ruled lines, then the signature columns. Each piece carries
 * its height in millimetres and a drawing function that takes the top at which a caller places it.
 * Heights are measured with the page's fonts when the pieces are built, and drawing happens later,
 * so every closure captures what it draws by value. together merges pieces into one, so a page
 * break cannot fall between them.
 */
#include "qt/host/protocol_closing.h"

#include "qt/resources/program_fonts.h"

#include <QColor>
#include <QPen>

#include <algorithm>

namespace {

// Millimetres.
constexpr double kGap = 2.0;
// Height of one ruled field line; the rule sits at its bottom and the text on the rule.
constexpr double kFieldLine = 5.5;
// Space between the two signature columns.
constexpr double kColumnGap = 18.0;
constexpr int kLeastRemarkLines = 2;
const QColor kRule(90, 90, 90);

// A blank piece that only takes space; its drawing does nothing.
ClosingPiece gap(double height)
{
    return {height, [](PrintedPage&, double) {}};
}

// Pieces drawn one below the other as one, which a page break never parts.
ClosingPiece together(std::vector<ClosingPiece> pieces)
{
    // The merged height is the sum, so whoever places pieces sees one tall piece; three field
    // lines of 5.5 mm give 16.5 mm.
    double height = 0.0;
    for (const ClosingPiece& piece : pieces)
        height += piece.height;
    // The pieces are moved into the closure, which outlives this call; each is drawn at the
    // running top, then the top moves down by its own height.
    return {height, [pieces = std::move(pieces)](PrintedPage& page, double top) {
                for (const ClosingPiece& piece : pieces) {
                    piece.draw(page, top);
                    top += piece.height;
                }
            }};
}

// A text in lines of its own, each a piece.
void addTextLines(std::vector<ClosingPiece>& pieces, PrintedPage& page, const QString& text, const QFont& font,
                  double width)
{
    // The font's line spacing is measured once and used for every line of the text.
    const double height = page.lineHeightMm(font);
    for (const QString& line : page.wrappedLines(text, font, width))
        pieces.push_back({height, [line, font, width, height](PrintedPage& p, double top) {
                              p.painter().setFont(font);
                              p.painter().setPen(Qt::black);
                              p.painter().drawText(p.rect(0.0, top, width, height), Qt::AlignLeft | Qt::AlignVCenter,
                                                   line);
                          }});
}

// A ruled line to write on, with the text written on it.
void drawRuledLine(PrintedPage& page, double x, double top, double width, const QString& text)
{
    QPainter& painter = page.painter();
    // A grey rule 0.2 mm wide along the bottom of the field line; the text is drawn 1 mm in from
    // its left end.
    painter.setPen(QPen(kRule, page.mm(0.2)));
    painter.drawLine(QPointF(page.mm(x), page.mm(top + kFieldLine)), QPointF(page.mm(x + width), page.mm(top + kFieldLine)));
    painter.setPen(Qt::black);
    painter.setFont(sizedFont(boldFont(), 8.0));
    painter.drawText(page.rect(x + 1.0, top, width - 1.0, kFieldLine), Qt::AlignLeft | Qt::AlignBottom, text);
}

// "Caption:" and the value on ruled lines to its right, as many as the
// value needs; an empty value leaves one line to fill in by hand.
void addField(std::vector<ClosingPiece>& pieces, PrintedPage& page, const QString& caption, const QString& value,
              double captionWidth, double width)
{
    const QFont valueFont = sizedFont(boldFont(), 8.0);
    // The rule runs from the caption's right edge to the full width, and the value wraps 2 mm
    // narrower than that rule: the 1 mm inset of drawRuledLine plus 1 mm to spare. With width 180
    // and caption 30 mm, the rule is 150 mm and the wrap 148 mm.
    const double valueWidth = width - captionWidth - 1.0;
    const QStringList lines = page.wrappedLines(value, valueFont, valueWidth - 1.0);
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i];
        // Only the first line shows the caption; continuation lines have just their rule.
        const QString shownCaption = i == 0 ? caption : QString();
        pieces.push_back({kFieldLine, [=](PrintedPage& p, double top) {
                              p.painter().setPen(Qt::black);
                              p.painter().setFont(sizedFont(regularFont(), 8.0));
                              p.painter().drawText(p.rect(0.0, top, captionWidth, kFieldLine),
                                                   Qt::AlignLeft | Qt::AlignBottom, shownCaption);
                              drawRuledLine(p, captionWidth, top, valueWidth + 1.0, line);
                          }});
    }
}

// The two parties side by side: caption, name on as many ruled lines as it
// needs, and a line to sign on.
ClosingPiece signatures(PrintedPage& page, const CommissioningProtocol& protocol, double width)
{
    // Each party gets half of what the gap leaves: a 180 mm width gives (180 − 18) / 2 = 81 mm per
    // column.
    const double half = (width - kColumnGap) / 2.0;
    const QFont captionFont = sizedFont(regularFont(), 8.0);
    const QString nameCaption = printedText(protocol.nameCaption) + QLatin1Char(':');
    const QString signatureCaption = printedText(protocol.signatureCaption) + QLatin1Char(':');
    // The caption column fits the wider of the two captions plus 1.5 mm, but never more than half
    // a column, so the name's rule keeps at least half.
    const double captionWidth =
        std::min(std::max(page.textWidthMm(nameCaption, captionFont), page.textWidthMm(signatureCaption, captionFont)) +
                     1.5,
                 half / 2.0);
    std::vector<QStringList> names;
    // Starts at one, so even with no signatures the height leaves room for one name line.
    int mostLines = 1;
    for (const ProtocolSignature& signature : protocol.signatures) {
        names.push_back(page.wrappedLines(printedText(signature.name), sizedFont(boldFont(), 8.0),
                                          half - captionWidth - 2.0));
        mostLines = std::max(mostLines, static_cast<int>(names.back().size()));
    }
    const double partyHeight = 6.0;
    // Party title, name lines, 3 mm, the signature line and 2 mm below: two name lines give 6 + 11
    // + 3 + 5.5 + 2 = 27.5 mm.
    const double height = partyHeight + mostLines * kFieldLine + 3.0 + kFieldLine + 2.0;
    std::vector<QString> parties;
    for (const ProtocolSignature& signature : protocol.signatures)
        parties.push_back(printedText(signature.party));
    return {height, [=](PrintedPage& p, double top) {
                for (std::size_t i = 0; i < parties.size(); ++i) {
                    // Column i starts at i × (half + gap): 0 and 99 mm for 81 mm halves.
                    const double x = static_cast<double>(i) * (half + kColumnGap);
                    p.painter().setPen(Qt::black);
                    p.painter().setFont(sizedFont(boldFont(), 9.0));
                    p.painter().drawText(p.rect(x, top, half, partyHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                         parties[i]);
                    double y = top + partyHeight;
                    for (int line = 0; line < names[i].size(); ++line, y += kFieldLine) {
                        p.painter().setPen(Qt::black);
                        p.painter().setFont(captionFont);
                        if (line == 0)
                            p.painter().drawText(p.rect(x, y, captionWidth, kFieldLine),
                                                 Qt::AlignLeft | Qt::AlignBottom, nameCaption);
                        drawRuledLine(p, x + captionWidth, y, half - captionWidth, names[i][line]);
                    }
                    // Placed after mostLines rather than this party's own lines, so the signature
                    // lines sit level across the columns.
                    y = top + partyHeight + mostLines * kFieldLine + 3.0;
                    p.painter().setPen(Qt::black);
                    p.painter().setFont(captionFont);
                    p.painter().drawText(p.rect(x, y, captionWidth, kFieldLine), Qt::AlignLeft | Qt::AlignBottom,
                                         signatureCaption);
                    // An empty rule to sign on.
                    drawRuledLine(p, x + captionWidth, y, half - captionWidth, QString());
                }
            }};
}

} // namespace

std::vector<ClosingPiece> closingPieces(PrintedPage& page, const CommissioningProtocol& protocol, double width)
{
    // Opens with a gap so the closing does not touch the table's last row.
    std::vector<ClosingPiece> pieces{gap(kGap)};
    addTextLines(pieces, page, printedText(protocol.summaryLine), sizedFont(boldFont(), 9.0), width);
    for (const std::u16string& method : protocol.methodLines)
        addTextLines(pieces, page, printedText(method), sizedFont(regularFont(), 8.0), width);
    pieces.push_back(gap(kGap));

    const QFont captionFont = sizedFont(regularFont(), 8.0);
    double captionWidth = 0.0;
    // The caption column is as wide as the widest caption with its colon, plus 2 mm, capped at a
    // third of the width.
    for (const auto& [caption, value] : protocol.signOffFields)
        captionWidth = std::max(captionWidth, page.textWidthMm(printedText(caption) + QLatin1Char(':'), captionFont));
    captionWidth = std::min(captionWidth + 2.0, width / 3.0);
    // The commissioning's facts stay together on one page.
    const std::size_t remarks = protocol.signOffFields.size() - 1;
    std::vector<ClosingPiece> fields;
    for (std::size_t i = 0; i < remarks; ++i)
        addField(fields, page, printedText(protocol.signOffFields[i].first) + QLatin1Char(':'),
                 printedText(protocol.signOffFields[i].second), captionWidth, width);
    // One piece holding all the fields, so placing them on pages never splits them.
    pieces.push_back(together(std::move(fields)));

    // The remarks under their caption, on lines across the page, at least
    // two of them to write on by hand.
    pieces.push_back(gap(kGap));
    addTextLines(pieces, page, printedText(protocol.signOffFields[remarks].first) + QLatin1Char(':'), captionFont,
                 width);
    // The remarks wrap 2 mm short of the full width: the rule's 1 mm inset and 1 mm to spare.
    QStringList lines = page.wrappedLines(printedText(protocol.signOffFields[remarks].second),
                                          sizedFont(boldFont(), 8.0), width - 2.0);
    while (lines.size() < kLeastRemarkLines)
        lines.append(QString());
    // Unlike the fields, each remark line is its own piece, so a long remark may continue on the
    // next page.
    for (const QString& line : lines)
        pieces.push_back({kFieldLine, [line, width](PrintedPage& p, double top) {
                              drawRuledLine(p, 0.0, top, width, line);
                          }});
    // A double gap before the signatures, which come last as one piece.
    pieces.push_back(gap(2.0 * kGap));
    pieces.push_back(signatures(page, protocol, width));
    return pieces;
}
