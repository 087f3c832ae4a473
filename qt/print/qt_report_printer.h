#pragma once

#include "report/design_report.h"

// Draws a design report as an A4 landscape PDF with the program's Roboto
// embedded: on every page the banner, the title, the subject and the
// printing date above, "page N of M" below; then the settings beside the
// duty point, the chart as wide as the page, and each table under its
// title, its headers repeated on every page it runs over. Columns take the
// room their texts need, scaled to the page's width; a cell too long for
// its column wraps, never cut.
class QtReportPrinter : public ReportPrinter {
public:
    std::string reportPdf(const DesignReport& report) override;
};
