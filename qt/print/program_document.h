#pragma once

#include "qt/print/printed_page.h"

#include <QImage>
#include <QPdfWriter>
#include <QString>

// What every printed page of the program carries, in millimetres on the
// printable area.
inline constexpr double kPageBannerHeight = 12.0;
inline constexpr double kPageFooterBand = 7.0;

// A document of the program: A4 landscape with margins of 10 mm at print
// resolution, its title and the program as its creator, in the document's
// information and its XMP metadata alike.
void preparePdf(QPdfWriter& writer, const QString& title);

// The program's banner at print resolution: one picture drawn on every
// page, which the document holds once.
QImage pageBanner(PrintedPage& page);

// The banner at the top left, the title (bold) and the printing date below
// it at the top right.
void drawPageTop(PrintedPage& page, const QImage& banner, const QString& title, const QString& printedLine,
                 double width);

// The foot of the page: what the document is at the left, "page N of M"
// at the right.
void drawPageFoot(PrintedPage& page, const QString& document, const QString& counter, double width, double height);
