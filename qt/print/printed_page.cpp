/*
 * Turns texts into what the print's fonts can show, and measures and wraps them in millimetres on
 * the PDF's painter device. printedText passes ASCII through and replaces any other character the
 * regular font lacks, unless it is a letter, digit, mark or space, with a replacement glyph that
 * font has. PrintedPage measures against the painter's device, so widths and line heights match
 * what is drawn.
 */
#include "qt/print/printed_page.h"

#include "commissioning/printable_text.h"
#include "qt/resources/program_fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>

namespace {

// The first of these the protocol's font has.
char32_t replacementCharacter(const QFontMetricsF& metrics)
{
    // Falls back to a question mark when the font has neither.
    for (const char32_t candidate : {U'\uFFFD', U'\u25A1'})
        if (metrics.inFontUcs4(candidate))
            return candidate;
    return U'?';
}

bool drawable(char32_t c, const QFontMetricsF& metrics)
{
    // Answers are cached per character across calls, since the same characters repeat in many
    // cells.
    static QHash<char32_t, bool> known;
    const auto found = known.constFind(c);
    if (found != known.constEnd())
        return *found;
    // Letters, digits, marks and spaces pass even when the regular font lacks them, so Qt can draw
    // them with a fallback face.
    const bool shown = metrics.inFontUcs4(c) || QChar::isLetterOrNumber(c) || QChar::isMark(c) ||
                       QChar::isSpace(c);
    known.insert(c, shown);
    return shown;
}

} // namespace

QFont sizedFont(QFont font, double points)
{
    font.setPointSizeF(points);
    return font;
}

QString printedText(const std::u16string& text)
{
    const std::u16string printable = printableText(text, true);
    const QString plain = QString::fromStdU16String(printable);
    // All-ASCII text is returned as is, skipping the per-character check.
    if (std::all_of(printable.begin(), printable.end(), [](char16_t c) { return c < 0x80; }))
        return plain;
    // Metrics and replacement are made once, on the first text that is not all ASCII.
    static const QFontMetricsF metrics(regularFont());
    static const char32_t replacement = replacementCharacter(metrics);
    QString out;
    out.reserve(plain.size());
    // Walks code points rather than UTF-16 units, so a surrogate pair is checked and replaced as
    // one character.
    for (const char32_t c : plain.toUcs4()) {
        const char32_t shown = c < 0x80 || drawable(c, metrics) ? c : replacement;
        out += QString::fromUcs4(&shown, 1);
    }
    return out;
}

QTextOption PrintedPage::wrapping(Qt::Alignment alignment, QTextOption::WrapMode mode)
{
    QTextOption option(alignment);
    option.setWrapMode(mode);
    return option;
}

int PrintedPage::lineCount(const QString& text, const QFont& font, double widthMm)
{
    const QFontMetricsF metrics(font, painter_.device());
    int lines = 0;
    for (const QStringView paragraph : QStringView(text).split(QLatin1Char('\n'))) {
        // A paragraph that fits counts as one line with no text layout.
        if (metrics.horizontalAdvance(paragraph.toString()) <= mm(widthMm))
            ++lines;
        else
            lines += static_cast<int>(wrappedLines(paragraph.toString(), font, widthMm).size());
    }
    return lines;
}

QStringList PrintedPage::wrappedLines(const QString& text, const QFont& font, double widthMm)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font, painter_.device());
        layout.setTextOption(wrapping(Qt::AlignLeft, QTextOption::WrapAtWordBoundaryOrAnywhere));
        layout.beginLayout();
        bool any = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(mm(widthMm));
            // Each line is cut from the paragraph by the layout's start and length, then trimmed
            // of the spaces at the break.
            lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
            any = true;
        }
        layout.endLayout();
        // An empty paragraph creates no layout line, so one empty line is added to keep blank
        // lines between paragraphs.
        if (!any)
            lines.append(QString());
    }
    return lines;
}

double PrintedPage::lineHeightMm(const QFont& font) const
{
    return toMm(QFontMetricsF(font, painter_.device()).lineSpacing());
}

double PrintedPage::textWidthMm(const QString& text, const QFont& font) const
{
    return toMm(QFontMetricsF(font, painter_.device()).horizontalAdvance(text));
}

void PrintedPage::drawLine(const QRectF& box, Qt::Alignment alignment, const QString& text)
{
    const QString shown =
        QFontMetricsF(painter_.font(), painter_.device()).elidedText(text, Qt::ElideRight, box.width());
    painter_.drawText(box, alignment | Qt::TextSingleLine, shown);
}
