#pragma once

#include "report/design_report.h"

class QGuiApplication;

#include <memory>
#include <string>

// The design report's printer for a program without windows, the command
// line: the first report starts Qt on its offscreen platform, with the
// program's fonts, and Qt lives as long as the printer. A program that
// prints no report never starts it.
class OffscreenReportPrinter : public ReportPrinter {
public:
    OffscreenReportPrinter();
    OffscreenReportPrinter(const OffscreenReportPrinter&) = delete;
    OffscreenReportPrinter& operator=(const OffscreenReportPrinter&) = delete;
    ~OffscreenReportPrinter() override;

    std::string reportPdf(const DesignReport& report) override;

private:
    int argc_ = 1;
    char name_[12] = "arvelo-size";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};
