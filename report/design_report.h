#pragma once

#include "app/app_state.h"
#include "branch/balance_branch.h"
#include "db/branch_record.h"
#include "db/system_record.h"
#include "system/balance_system.h"

#include <string>
#include <string_view>
#include <vector>

// A table of the report under its title; a figure's cell as the results
// table prints it.
struct ReportTable {
    std::u16string title;
    std::vector<std::u16string> headers;
    std::vector<std::vector<std::u16string>> rows;
};

// The printed design of a branch or a system, in the language and units in
// force: what an engineer hands to a contractor and a checker. The title
// and the subject ("Branch – North"), the project and the printing date,
// the settings it was balanced with, the duty point and the index (or why
// there is none), the chart, then its tables: a system's branches, its
// sections and its foot devices, each branch's circuits as fed, and the
// bill of valves. Every figure is the one the windows and the command line
// show.
struct DesignReport {
    int languageIndex = 0;
    std::u16string title;
    std::u16string subject;
    std::u16string projectLine;
    std::u16string printedLine;
    std::u16string settingsTitle;
    std::vector<std::u16string> settingsLines;
    std::vector<std::u16string> dutyLines;
    // Empty for a result without a valid pump head: there is no true chart.
    std::string chart;
    std::vector<ReportTable> tables;
};

DesignReport branchDesignReport(const AppState& state, const Branch& branch, const BranchResult& result,
                                std::u16string_view printedDate);

DesignReport systemDesignReport(const AppState& state, const HydronicSystem& system, const SystemResult& result,
                                std::u16string_view printedDate);

// Turns a report into the bytes of a printable document; the view draws a
// PDF, tests keep what they were given.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    virtual std::string reportPdf(const DesignReport& report) = 0;
};
