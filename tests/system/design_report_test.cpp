// The design report of a system and of a branch: what is printed, figure
// for figure, and the bill of valves.

#include "data/text_format.h"
#include "report/bill_of_valves.h"
#include "report/design_report.h"
#include "report/report_stream.h"

#include "tests/system/system_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Kind = BranchValveKind;

// The system of the system window's tests: plant 10 kPa; A (A1 0.3 l/s,
// s 1, c 8; A2 0.2 l/s, s 2, c 10) with nothing at its foot after 4 kPa of
// main, B (B1, B2 0.4 l/s, s 1.5, c 12 and 15) behind a controller after
// 3 kPa. By hand: B's controller AS-040-03 at its setpoint H_B = 3 + 15 +
// 12.96 = 30.96 takes 20 x (0.8 / 1.24)^2 = 8.32 kPa; the pump delivers
// 1.3 l/s at 10 + 7 + 30.96 + 8.32 = 56.28 kPa; A's take-off has
// 56.28 - 10 - 4 = 42.28 kPa, so A1's valve takes 42.28 - 1 - 8 = 33.28.
class DesignReportTest : public SystemTest {
protected:
    HydronicSystem example()
    {
        HydronicSystem system;
        system.settings.name = "Fancoil";
        system.settings.plantLoss = 10;
        system.branches = {branchOf({circuit("A1", 0.3f, 8, 1, Kind::VariableOrifice),
                                     circuit("A2", 0.2f, 10, 2, Kind::VariableOrifice)},
                                    4, FootDevice::None),
                           branchOf({circuit("B1", 0.4f, 12, 1.5f, Kind::VariableOrifice),
                                     circuit("B2", 0.4f, 15, 1.5f, Kind::VariableOrifice)},
                                    3, FootDevice::Controller)};
        system.branches[0].branch.settings.name = "A";
        system.branches[1].branch.settings.name = "B";
        return system;
    }

    static const ReportTable& table(const DesignReport& report, const std::u16string& title)
    {
        const auto at = std::find_if(report.tables.begin(), report.tables.end(),
                                     [&title](const ReportTable& t) { return t.title == title; });
        EXPECT_NE(at, report.tables.end()) << "no table " << utf16ToUtf8(title);
        return *at;
    }

    static std::u16string cell(const ReportTable& table, std::size_t row, const std::u16string& header)
    {
        const auto at = std::find(table.headers.begin(), table.headers.end(), header);
        EXPECT_NE(at, table.headers.end()) << utf16ToUtf8(header);
        return table.rows.at(row).at(static_cast<std::size_t>(at - table.headers.begin()));
    }
};

TEST_F(DesignReportTest, ASystemsReportHasItsSettingsDutyChartAndTablesAsFed)
{
    const HydronicSystem system = example();
    const SystemResult result = balanceSystem(state, db, system);
    ASSERT_TRUE(result.complete);
    const DesignReport report = systemDesignReport(state, system, result, u"2026-12-11");

    EXPECT_EQ(report.title, u"Design report");
    EXPECT_EQ(report.subject, u"System: Fancoil");
    EXPECT_EQ(report.printedLine, u"Printed on 2026-12-11");
    EXPECT_EQ(report.settingsLines.at(1), u"Plant loss (kPa): 10,00");
    EXPECT_NE(std::find(report.settingsLines.begin(), report.settingsLines.end(), u"Noise limit (kPa): 25,00"),
              report.settingsLines.end());
    EXPECT_EQ(report.settingsLines.back(), u"Controller max. dP (kPa): 10,00");
    // A's proposed AS-040-01 takes 3,25 kPa of its 25,99 surplus: the head stays.
    EXPECT_EQ(report.dutyLines, (std::vector<std::u16string>{u"Pump head (kPa): 56,28", u"Total flow (l/s): 1,30",
                                                             u"Index branch: 2 B",
                                                             u"Pump head with the proposed controllers (kPa): 56,28"}));
    EXPECT_NE(report.chart.find("id=\"index-branch\""), std::string::npos);

    std::vector<std::u16string> titles;
    for (const ReportTable& t : report.tables)
        titles.push_back(t.title);
    EXPECT_EQ(titles, (std::vector<std::u16string>{u"Branches", u"Main and return sections", u"Foot devices",
                                                    u"Circuits of branch 1 A", u"Circuits of branch 2 B",
                                                    u"Bill of valves"}));
    const ReportTable& sections = table(report, u"Main and return sections");
    EXPECT_EQ(cell(sections, 0, u"Section flow (l/s)"), u"1,30");
    EXPECT_EQ(cell(sections, 1, u"Section loss (kPa)"), u"3,00");
    const ReportTable& feet = table(report, u"Foot devices");
    EXPECT_EQ(cell(feet, 1, u"Material number"), u"AS-040-03");
    EXPECT_EQ(cell(feet, 1, u"Setpoint (kPa)"), u"30,96");
    EXPECT_EQ(cell(feet, 1, u"dP foot device (kPa)"), u"8,32");
    const ReportTable& a = table(report, u"Circuits of branch 1 A");
    EXPECT_EQ(cell(a, 0, u"dP valve (kPa)"), u"33,28");

    const ReportTable& bill = table(report, u"Bill of valves");
    EXPECT_EQ(bill.rows, (std::vector<std::vector<std::u16string>>{
                             {u"AN-020", u"Arvelo", u"DN 20", u"4"},
                             {u"AS-040-03", u"Arvelo Statra-A", u"DN 40", u"1"}}));
}

// Without a valid pump head the report says why, and prints no chart.
TEST_F(DesignReportTest, AnIncompleteResultPrintsWhyAndNoChart)
{
    HydronicSystem system = example();
    system.branches[0].branch.circuits[0].flow = 9.0f; // no valve carries it
    const SystemResult result = balanceSystem(state, db, system);
    ASSERT_FALSE(result.complete);
    const DesignReport report = systemDesignReport(state, system, result, u"2026-12-11");
    ASSERT_EQ(report.dutyLines.size(), 1u);
    EXPECT_NE(report.dutyLines[0].find(u"1 A"), std::u16string::npos);
    EXPECT_TRUE(report.chart.empty());
}

// A branch's report: its settings with the control valves' limits, its circuits
// and its valves, in the language in force.
TEST_F(DesignReportTest, ABranchsReportInGerman)
{
    state.languageIndex = 3;
    Branch branch = example().branches[0].branch;
    const BranchResult result = balanceBranch(state, db, branch);
    const DesignReport report = branchDesignReport(state, branch, result, u"2026-12-11");
    EXPECT_EQ(report.title, u"Auslegungsbericht");
    EXPECT_EQ(report.subject, u"Strang: A");
    const std::vector<std::u16string> lastLines(report.settingsLines.end() - 4, report.settingsLines.end());
    EXPECT_EQ(lastLines, (std::vector<std::u16string>{u"Grenze Druckgefälle (Pa/m): 150,00", u"Rohrreihe: Kein Vorschlag",
                                                      u"Grenze Ventilautorität: 0,250",
                                                      u"Max. dP Regelventil (kPa): 20,00"}));
    ASSERT_EQ(report.tables.size(), 2u);
    EXPECT_EQ(report.tables[0].rows.size(), 2u);
    EXPECT_EQ(report.tables[1].title, u"Armaturenstückliste");
    EXPECT_EQ(report.tables[1].rows.at(0).back(), u"2");
}

// The report goes to the program that prints it as bytes and comes back
// the same; bytes cut anywhere, or with a length running past the end, are
// no report.
TEST_F(DesignReportTest, TheReportGoesToItsPrinterAndBackWhole)
{
    const HydronicSystem system = example();
    const DesignReport report = systemDesignReport(state, system, balanceSystem(state, db, system), u"2026-12-11");
    const std::string bytes = encodeReport(report);
    const std::optional<DesignReport> back = decodeReport(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, report.title);
    EXPECT_EQ(back->dutyLines, report.dutyLines);
    EXPECT_EQ(back->chart, report.chart);
    ASSERT_EQ(back->tables.size(), report.tables.size());
    for (std::size_t t = 0; t < report.tables.size(); ++t) {
        EXPECT_EQ(back->tables[t].headers, report.tables[t].headers);
        EXPECT_EQ(back->tables[t].rows, report.tables[t].rows);
    }
    for (std::size_t cut = 0; cut < bytes.size(); cut += 7)
        EXPECT_FALSE(decodeReport(std::string_view(bytes).substr(0, cut))) << cut;
    EXPECT_FALSE(decodeReport("1:0" + bytes.substr(3) + "x"));
    EXPECT_FALSE(decodeReport("1:9" + bytes.substr(3))) << "no such language";
    EXPECT_FALSE(decodeReport("99999999999999999999:x"));
}

} // namespace
