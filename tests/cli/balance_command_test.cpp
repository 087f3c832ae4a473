// The steps arvelo-size branch and arvelo-size system take alike, run as a
// user would: each command answers its help, and refuses in its own words,
// with one line and before balancing, what it cannot balance.

#include "tests/cli/cli_catalogue.h"
#include "tests/support/command_run.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

class BalanceCommand : public testing::Test {
protected:
    // Prepares each test's folder: the catalogue, a subdirectory literally named "folder" so the
    // directory cases hit a real directory, and one valid input per command.
    void SetUp() override
    {
        writeCliCatalogue(folder.path());
        std::filesystem::create_directory(folder.path() / "folder");
        // Both inputs use semicolon separators and decimal commas; the system file has a main row
        // with empty flow fields and one variable circuit under branch A.
        const struct {
            const char* name;
            const char* bytes;
        } files[] = {
            {"branch.csv", "designation;flow;flow_unit;circuit_loss;riser_loss;pressure_unit;kind\n"
                           "R1;0,5;l/s;10;4;kPa;fixed\n"},
            {"system.csv", "branch;kind;designation;flow;flow_unit;circuit_loss;pressure_unit;riser_loss\n"
                           "A;main;;;;;kPa;4\n"
                           "A;variable;A1;0,3;l/s;8;kPa;1\n"},
        };
        for (const auto& file : files)
            writeFile(folder.path() / file.name, file.bytes);
    }

    // Runs the command in English on the catalogue of the test's folder.
    CommandRun run(const std::string& command, const std::string& arguments)
    {
        // Unsets REZU_WORKDIR and points HOME at the test folder, so nothing outside it is read;
        // LC_ALL=C keeps the wording English, and stderr goes through stderr.txt in the folder.
        return runCommandIn(folder.path(),
                            "env -u REZU_WORKDIR HOME='" + folder.path().string() + "' LC_ALL=C '" ARVELO_SIZE_PATH
                            "' " + command + " " + arguments,
                            folder.path() / "stderr.txt");
    }

    // Each test gets its own folder.
    TempFolder folder;
};

TEST_F(BalanceCommand, RefusesWhatItCannotBalanceWithOneLineInItsOwnWords)
{
    // The two commands share every message except the name of the file they expect, circuits or
    // system.
    const struct {
        const char* command;
        const char* arguments;
        std::string message;
    } cases[] = {
        {"branch", "branch.csv --colour", "The following argument was not expected: --colour"},
        {"system", "system.csv --colour", "The following argument was not expected: --colour"},
        {"branch", "branch.csv --min-dp 30", "--min-dp 30 is above --noise-limit 25: every static valve would whistle"},
        {"system", "system.csv --min-dp 30", "--min-dp 30 is above --noise-limit 25: every static valve would whistle"},
        {"branch", "folder", "folder is a folder, not a circuits file"},
        {"system", "folder", "folder is a folder, not a system file"},
        {"branch", "missing.csv", "cannot read the circuits file missing.csv"},
        {"system", "missing.csv", "cannot read the system file missing.csv"},
        {"branch", "branch.csv --db none.db", "no catalogue database at none.db"},
        {"system", "system.csv --db none.db", "no catalogue database at none.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.arguments);
        // Every case also asks for chart.svg, so the last expectation shows the refusal comes
        // before anything is written.
        const CommandRun result = run(c.command, std::string(c.arguments) + " --svg chart.svg");
        EXPECT_EQ(result.status, 1);
        // The whole stderr must be exactly one line, e.g. "arvelo-size branch: no catalogue
        // database at none.db\n".
        EXPECT_EQ(result.err, "arvelo-size " + std::string(c.command) + ": " + c.message + "\n");
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "chart.svg"));
    }
}

TEST_F(BalanceCommand, AnswersItsHelpWithoutReadingAFile)
{
    const struct {
        const char* command;
        const char* usage;
        const char* footer;
    } cases[] = {
        {"branch", "Usage: arvelo-size branch [OPTIONS] file\n", "\nCircuits file:\n"},
        {"system", "Usage: arvelo-size system [OPTIONS] file\n", "\nSystem file:\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // missing.csv does not exist, so exit status 0 shows help is answered before the file is
        // opened.
        const CommandRun result = run(c.command, "missing.csv --help");
        EXPECT_EQ(result.status, 0);
        // Only substrings are checked, so the rest of the help text can change without breaking
        // this test.
        EXPECT_NE(result.out.find(c.usage), std::string::npos) << result.out;
        EXPECT_NE(result.out.find(c.footer), std::string::npos) << result.out;
        EXPECT_EQ(result.err, "");
    }
}

} // namespace
