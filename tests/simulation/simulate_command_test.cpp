// arvelo-size simulate, run as a user would in a working folder with a small
// catalogue: a system and a branch simulated, circuits closed, a pump
// curve, and one line with a failure status for what it cannot simulate.

#include "tests/system/system_fixture.h"

#include "tests/support/file_bytes.h"
#include "tests/support/pdf_text.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include <gtest/gtest.h>

namespace {

class SimulateCommand : public SystemCommandFolder {
protected:
    // Writes the file and simulates it, in English and kPa.
    CommandRun run(const std::string& lines, const std::string& options)
    {
        return SystemCommandFolder::run(ARVELO_SIZE_PATH, "simulate", "design.csv", lines,
                                        "--pressure-unit kPa " + options);
    }
};

// The system's worked example (balance_system_test.cpp): 56,28 kPa at 1,9 l/s.
const std::string kSystem = "branch;kind;designation;flow;flow_unit;circuit_loss;pressure_unit;riser_loss;foot;"
                            "return_loss\n"
                            "A;main;;;;;kPa;4;none;\n"
                            "A;variable;A1;0,3;l/s;8;kPa;1;;\n"
                            "A;variable;A2;0,2;l/s;10;kPa;2;;\n"
                            "B;main;;;;;kPa;3;controller;\n"
                            "B;variable;B1;0,4;l/s;12;kPa;1,5;;\n"
                            "B;variable;B2;0,4;l/s;15;kPa;1,5;;\n"
                            "C;main;;;;;kPa;2;fixed;\n"
                            "C;variable;C1;0,2;l/s;9;kPa;1;;0,5\n"
                            "C;variable;C2;0,2;l/s;9;kPa;0,8;;0,6\n"
                            "C;variable;C3;0,2;l/s;9,5;kPa;0,6;;1,2\n";

// With the Kv every valve requires, each circuit gets its design flow at
// the balanced head; B's controller holds its setpoint.
TEST_F(SimulateCommand, TheExactKvGiveTheDesignFlowsOfASystem)
{
    const CommandRun result = run(kSystem, "--plant-loss 10 --exact --json");
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json json = nlohmann::json::parse(result.out);
    EXPECT_NEAR(json["pump_head"].get<double>(), 56.2847, 1e-3);
    EXPECT_NEAR(json["total_flow"].get<double>(), 1.9, 1e-4);
    const auto& circuits = json["circuits"];
    ASSERT_EQ(circuits.size(), 7u);
    EXPECT_EQ(circuits[0]["designation"], "A / A1");
    for (const auto& circuit : circuits) {
        SCOPED_TRACE(circuit["designation"].get<std::string>());
        EXPECT_NEAR(circuit["simulated_flow"].get<double>(), circuit["design_flow"].get<double>(), 1e-4);
        EXPECT_NEAR(circuit["deviation_percent"].get<double>(), 0.0, 0.02);
        EXPECT_EQ(circuit["closed"], false);
    }
    ASSERT_EQ(json["controllers"].size(), 1u);
    EXPECT_EQ(json["controllers"][0]["branch"], "B");
    EXPECT_EQ(json["controllers"][0]["regulating"], true) << "at its least drop it still holds";
    EXPECT_NEAR(json["controllers"][0]["foot_dp"].get<double>(), 8.3247, 1e-3);
}

// A2 and C1 closed: A1 and C's others get more, B stays behind its
// controller; the closed ones get nothing and say so.
TEST_F(SimulateCommand, ClosedCircuitsLeaveMoreForTheOthers)
{
    const CommandRun result = run(kSystem, "--plant-loss 10 --exact --closed 'A2,C / C1'");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Closed"), std::string::npos) << result.out;
    const CommandRun json = run(kSystem, "--plant-loss 10 --exact --closed 'A2,C / C1' --json");
    const nlohmann::json parsed = nlohmann::json::parse(json.out);
    const auto& circuits = parsed["circuits"];
    EXPECT_EQ(circuits[1]["closed"], true);
    EXPECT_EQ(circuits[4]["closed"], true);
    EXPECT_GT(circuits[0]["simulated_flow"].get<double>(), 0.3);
    EXPECT_NEAR(circuits[2]["simulated_flow"].get<double>(), 0.4, 1e-4);
    EXPECT_GT(circuits[5]["simulated_flow"].get<double>(), 0.2);
}

// A riser of two circuits on a pump curve (l/s and kPa, decimal commas
// apart by semicolons): the operating point lies on the curve.
TEST_F(SimulateCommand, ABranchOnAPumpCurve)
{
    const std::string branch = "designation;flow;flow_unit;circuit_loss;riser_loss;pressure_unit;kind\n"
                               "R1;0,3;l/s;10;4;kPa;variable\n"
                               "R2;0,2;l/s;8;3;kPa;variable\n";
    const CommandRun result = run(branch, "--pump \"0:40;0,5:35;1:20\" --json");
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json json = nlohmann::json::parse(result.out);
    // H = 40 + b Q + c Q^2 through the points: c = (-30 + 10) / 1 = -20,
    // b = -10 + 20 x 0,5 = 0.
    const double flow = json["total_flow"].get<double>();
    EXPECT_NEAR(json["pump_head"].get<double>(), 40.0 - 20.0 * flow * flow, 1e-3);
    EXPECT_GT(flow, 0.5) << "the curve gives more than the branch needs";
}

// The system with A1's valve found at 0,5 (Kv 0,5 + 0,0875 x 5 = 0,9375 on
// AN-020's scale of 0 to 4): A1 is starved; the fitter's presettings bring
// every circuit back within 10 %. A presetting of 5 lies off that scale.
TEST_F(SimulateCommand, PresettingsFoundOnSiteAndTheFittersSettings)
{
    std::string found;
    std::size_t line = 0;
    for (std::size_t start = 0; start < kSystem.size(); ++line) {
        const std::size_t end = kSystem.find('\n', start);
        const std::string text = kSystem.substr(start, end - start);
        found += text + (line == 0 ? ";presetting" : line == 2 ? ";0,5" : ";") + "\n";
        start = end + 1;
    }
    const CommandRun result = run(found, "--plant-loss 10 --json");
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json json = nlohmann::json::parse(result.out);
    EXPECT_LT(json["circuits"][0]["deviation_percent"].get<double>(), -10.0);
    const auto& fitter = json["fitter"];
    ASSERT_EQ(fitter.size(), 7u);
    EXPECT_EQ(fitter[0]["designation"], "A / A1");
    EXPECT_EQ(fitter[0]["presetting_found"], 0.5);
    for (const auto& row : fitter) {
        SCOPED_TRACE(row["designation"].get<std::string>());
        EXPECT_EQ(row["outcome"], 0);
        EXPECT_LE(std::fabs(row["deviation_when_set_percent"].get<double>()), 10.0);
    }
    EXPECT_TRUE(fitter[1]["presetting_found"].is_null());

    const std::string offScale = std::string(found).replace(found.find(";0,5\n"), 5, ";5\n");
    const CommandRun refused = run(offScale, "--plant-loss 10");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "arvelo-size simulate: design.csv: A / A1: the presetting found 5,00 lies off the scale of "
                           "its valve AN-020\n");
}

// The design report of the system with the simulation after its tables:
// the flows at the operating point, the controller, the fitter's settings.
TEST_F(SimulateCommand, WritesTheDesignReportWithTheSimulation)
{
    std::string found = kSystem;
    found.replace(found.find("return_loss\n"), 12, "return_loss;presetting\n");
    found.replace(found.find("A1;0,3;l/s;8;kPa;1;;\n"), 21, "A1;0,3;l/s;8;kPa;1;;;0,5\n");
    const CommandRun result = run(found, "--plant-loss 10 --language 1 --name Fancoil --pdf report.pdf");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::filesystem::path file = folder.path() / "report.pdf";
    EXPECT_EQ(fileBytes(file).substr(0, 5), "%PDF-");
    std::string all;
    for (int page = 1; page <= pageCount(file); ++page)
        all += withoutSpaces(pageText(file, page));
    for (const char* text : {"Designreport", "System:Fancoil", "Simulation:Pumphead(kPa)56,28", "Holdsitssetpoint",
                             "Settingsforthefitter", "Presettingtoset"})
        EXPECT_NE(all.find(text), std::string::npos) << text;
}

TEST_F(SimulateCommand, RefusesWhatItCannotSimulateWithOneLine)
{
    const std::string unsized = "designation;flow;flow_unit;circuit_loss;riser_loss;pressure_unit;kind\n"
                                "P1;3;l/s;70;1;kPa;fixed\n";
    const struct {
        const std::string* file;
        const char* options;
        const char* message;
    } cases[] = {
        {&kSystem, "--pump 1:2,3", "--pump '1:2,3' is not three points Q:H"},
        {&kSystem, "--pump 0:10,1:20,2:5", "--pump '0:10,1:20,2:5' is no pump's curve: its head must fall as its "
                                            "flow grows"},
        {&kSystem, "--pump-head 50 --pump 0:70,1:60,2:30", "--pump-head and --pump cannot both be given"},
        {&kSystem, "--closed Z9", "design.csv: --closed: no circuit is called 'Z9'"},
        {&kSystem, "--closed-share 120", "design.csv: --closed-share '120' is above 100"},
        {&kSystem, "--closed-share 50 --closed-pattern every", "design.csv: --closed-pattern 'every' is not "
                                                               "nearest, farthest or alternate"},
        {&unsized, "", "design.csv: Result incomplete: no valve carries the flow of circuit 1 P1; no pump head."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const CommandRun result = run(*c.file, c.options);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, std::string("arvelo-size simulate: ") + c.message + "\n");
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
