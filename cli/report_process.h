#pragma once

#include "report/design_report.h"

#include <string>

// A design report as printed, or why it could not be.
struct PrintedReport {
    std::string pdf;
    std::string fault; // empty when printed
};

// Prints the report with arvelo-report, found beside this program (in the
// build) or where the package installs it: the report goes to its standard
// input, the PDF comes from its standard output. A program of its own, so
// that the command line loads no Qt for anything but a report.
PrintedReport printReportAside(const DesignReport& report);
