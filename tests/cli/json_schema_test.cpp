// Every command's JSON keeps to its schema in cli/schemas: real outputs of
// a branch, a system, a simulation and the valve views validated, and the
// validator itself telling a broken value.

#include "tests/cli/cli_catalogue.h"
#include "tests/cli/json_schema.h"
#include "tests/support/command_run.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Reads <name>.schema.json from the schema directory set at build time; nlohmann::json::parse
// throws on malformed JSON, which fails the test.
nlohmann::json schemaOf(const std::string& name)
{
    return nlohmann::json::parse(fileBytes(std::filesystem::path(REZU_SCHEMA_DIR) / (name + ".schema.json")));
}

// Semicolon-separated branch input with decimal commas: two fixed circuits and one variable one.
// Only R2 gives a control_valve_kvs, and presetting is empty in every row.
const char* const kBranch = "designation;flow;flow_unit;circuit_loss;pressure_unit;kind;pipe_length_m;"
                            "pipe_inner_diameter_mm;control_valve_kvs;presetting\n"
                            "R1;0,5;l/s;10;kPa;fixed;20;41,9;;\n"
                            "R2;0,3;l/s;8;kPa;variable;10;36;2,5;\n"
                            "R3;0,5;l/s;12;kPa;fixed;10;27,3;;\n";
// Two branches, each opened by a main row that carries its riser loss and foot kind, followed by
// its fixed circuits; only B's circuits give a return_loss.
const char* const kSystem = "branch;kind;designation;flow;flow_unit;circuit_loss;pressure_unit;riser_loss;foot;"
                            "return_loss\n"
                            "A;main;;;;;kPa;4;none;\n"
                            "A;fixed;A1;0,5;l/s;8;kPa;1;;\n"
                            "B;main;;;;;kPa;3;fixed;\n"
                            "B;fixed;B1;0,4;l/s;12;kPa;1,5;;0,5\n"
                            "B;fixed;B2;0,4;l/s;15;kPa;1,5;;0,6\n";

TEST(JsonSchema, EveryCommandsOutputKeepsToItsSchema)
{
    TempFolder folder;
    // The catalogue and both input files are written into the folder that every command below runs
    // in.
    writeCliCatalogue(folder.path());
    writeFile(folder.path() / "branch.csv", kBranch);
    writeFile(folder.path() / "system.csv", kSystem);
    // Each case pairs a command line with the schema its output must keep to; options such as
    // language, pipe series, closed circuits and pump points give more than one output per schema.
    const struct {
        const char* schema;
        const char* arguments;
    } cases[] = {
        {"branch", "branch branch.csv --json"},
        {"branch", "branch branch.csv --json --pipe-series steel --language de"},
        {"system", "system system.csv --json --plant-loss 10"},
        {"system", "system system.csv --json --noise-limit 5 --pipe-series copper"},
        {"simulate", "simulate branch.csv --json --closed R2"},
        {"simulate", "simulate system.csv --json --pump 0:70,1:60,2:30"},
        {"view", "fixed --flow 0,5 --dp 100 --json"},
        {"view", "variable --flow 0,3 --dp 100 --json"},
        {"view", "picv --flow 1,8 --json"},
        {"view", "dpcv --flow 0,8 --dp 21 --json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        // LC_ALL=C fixes the environment's locale for the run; the quoted path is the program
        // under test, and its error output goes to a file in the same folder.
        const CommandRun run = runCommandIn(folder.path(), "LC_ALL=C '" ARVELO_SIZE_PATH "' " + std::string(c.arguments),
                                            folder.path() / "stderr.txt");
        // An ASSERT inside the loop ends the whole test at the first failing exit, with the error
        // output shown.
        ASSERT_EQ(run.status, 0) << run.err;
        std::istringstream lines(run.out);
        std::string line;
        // Output is read as one JSON document per line, so a command may print several objects;
        // each non-empty line is parsed and validated on its own.
        while (std::getline(lines, line)) {
            if (line.empty())
                continue;
            // Each violation becomes a separate non-fatal failure, so every broken field of every
            // line is reported, not just the first.
            for (const std::string& violation : schemaViolations(schemaOf(c.schema), nlohmann::json::parse(line)))
                ADD_FAILURE() << violation;
        }
    }
}

TEST(JsonSchema, TheValidatorTellsWhereAValueBreaksIt)
{
    // One schema exercises every supported keyword: a list of types, required, nested properties,
    // items and enum.
    const nlohmann::json schema = nlohmann::json::parse(R"({"type": "object", "required": ["a", "b"],
        "properties": {"a": {"type": ["integer", "null"]}, "b": {"type": "array", "items": {"enum": ["x", "y"]}}}})");
    EXPECT_TRUE(schemaViolations(schema, nlohmann::json::parse(R"({"a": null, "b": ["x"]})")).empty());
    // Trace: 1.5 is a number but not an integer, so $.a fails its type list. The element "z" at
    // index 1 is outside the enum, so it is reported at $.b[1]. The a message comes first because
    // properties are visited before anything else in the value.
    EXPECT_EQ(schemaViolations(schema, nlohmann::json::parse(R"({"a": 1.5, "b": ["x", "z"]})")),
              (std::vector<std::string>{"$.a is 1.5, not [\"integer\",\"null\"]",
                                        "$.b[1] is \"z\", none of [\"x\",\"y\"]"}));
    // Here a=1 passes its type. The missing b is reported once by required and then skipped by
    // properties, giving a single message.
    EXPECT_EQ(schemaViolations(schema, nlohmann::json::parse(R"({"a": 1})")), std::vector<std::string>{"$ lacks b"});
}

} // namespace
