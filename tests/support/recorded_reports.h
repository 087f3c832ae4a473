#pragma once

#include "report/design_report.h"

#include <string>
#include <vector>

// The design reports a window printed, kept as they were handed over; the
// document is a stand-in.
class RecordedReports : public ReportPrinter {
public:
    std::string reportPdf(const DesignReport& report) override
    {
        printed.push_back(report);
        return "%PDF design report";
    }
    std::vector<DesignReport> printed;
};
