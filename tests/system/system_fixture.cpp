/*
 * Builds the catalogue and inputs the system tests share. systemCatalogue adds four differential
 * pressure controller rows to the branch catalogue. SystemCommandFolder writes that catalogue into
 * DB/mvd.db in a temporary folder and runs the command-line program there against a file it writes
 * first. SystemTest starts the program on the same catalogue with l/s and kPa. branchOf,
 * workedExample and randomSystem build HydronicSystem inputs. randomSystem takes its shape from
 * the trial number and its figures from the generator, so a fixed seed repeats every trial.
 */
#include "tests/system/system_fixture.h"

#include "tests/support/file_bytes.h"
#include "tests/support/fixture_db.h"

#include <algorithm>

namespace {

using Kind = BranchValveKind;

} // namespace

std::string systemCatalogue()
{
    // The statements are joined with no separator, so each one ends in its own semicolon. The
    // numeric columns hold the header's flow range and then its setpoint range.
    return branchCatalogue() +
           "INSERT INTO dpcv VALUES ('Arvelo Statra-A', 0.12, 1.24, 5, 25, 'AS-040-01', 'DN 40', 'mstatra_a');"
           "INSERT INTO dpcv VALUES ('Arvelo Statra-A', 0.12, 1.24, 20, 40, 'AS-040-03', 'DN 40', 'mstatra_a');"
           "INSERT INTO dpcv VALUES ('Arvelo Statra-A', 1.4, 13.7, 20, 80, 'AS-100-05', 'DN 100', 'mstatra_af');"
           "INSERT INTO dpcv VALUES ('Arvelo Statra-B', 0.2, 2.0, 10, 60, 'AB-050-04', 'DN 50', 'mstatra_b');";
}

void SystemCommandFolder::SetUp()
{
    // The DB folder is made first because the database file is created inside it.
    std::filesystem::create_directory(folder.path() / "DB");
    fixture::execute(folder.path() / "DB" / "mvd.db",
                     fixture::catalogueSchema() + fixture::sixFluids() + systemCatalogue());
}

CommandRun SystemCommandFolder::run(const char* program, const std::string& words, const std::string& file,
                                    const std::string& lines, const std::string& options)
{
    writeFile(folder.path() / file, lines);
    // LC_ALL and LANG set to C keep the run in English. The program path is single-quoted so a
    // path with spaces stays one word. The words and options are not quoted, so the shell splits
    // them. Standard error goes to stderr.txt in the folder.
    return runCommandIn(folder.path(),
                        "LC_ALL=C LANG=C '" + std::string(program) + "' " + words + " " + file + " " + options,
                        folder.path() / "stderr.txt");
}

bool hasWarning(const std::vector<SystemWarning>& warnings, SystemWarning warning)
{
    // Linear search: true if any entry equals the warning.
    return std::find(warnings.begin(), warnings.end(), warning) != warnings.end();
}

void SystemTest::SetUp()
{
    startWith(systemCatalogue());
    state.engine.flowUnitIndex = 2;     // l/s
    state.engine.pressureUnitIndex = 0; // kPa
}

// The main section gets only a typed loss and no pipe, and the returns stay empty, so the branch
// is in direct return.
SystemBranch SystemTest::branchOf(std::vector<BranchCircuit> circuits, float mainLoss, FootDevice foot)
{
    SystemBranch branch;
    branch.branch.circuits = std::move(circuits);
    branch.main.loss = mainLoss;
    branch.foot = foot;
    return branch;
}

HydronicSystem SystemTest::workedExample()
{
    HydronicSystem system;
    system.settings.plantLoss = 10;
    system.branches = {
        branchOf({circuit("A1", 0.3f, 8, 1, Kind::VariableOrifice), circuit("A2", 0.2f, 10, 2, Kind::VariableOrifice)},
                 4, FootDevice::None),
        branchOf({circuit("B1", 0.4f, 12, 1.5f, Kind::VariableOrifice),
                  circuit("B2", 0.4f, 15, 1.5f, Kind::VariableOrifice)},
                 3, FootDevice::Controller),
        branchOf({circuit("C1", 0.2f, 9, 1.0f, Kind::VariableOrifice), circuit("C2", 0.2f, 9, 0.8f, Kind::VariableOrifice),
                  circuit("C3", 0.2f, 9.5f, 0.6f, Kind::VariableOrifice)},
                 2, FootDevice::FixedOrificeValve),
    };
    // One typed return loss for each of C's three circuits makes C a reverse-return branch.
    system.branches[2].returns = {{0.5f, std::nullopt}, {0.6f, std::nullopt}, {1.2f, std::nullopt}};
    return system;
}

HydronicSystem SystemTest::randomSystem(std::mt19937& random, int trial)
{
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float diameters[] = {27.3f, 36.0f, 41.9f, 53.1f};
    HydronicSystem system;
    system.settings.plantLoss = 20.0f * unit(random);
    system.settings.limits.fluidTemperature = 10.0f + 80.0f * unit(random);
    // Gives one to four branches; for example, trial 6 gives 1 + 6 % 4 = 3.
    const int branches = 1 + trial % 4;
    for (int j = 0; j < branches; ++j) {
        SystemBranch branch;
        // Cycles through FootDevice values 0 to 3 as trial and j grow, so across trials every foot
        // device is drawn.
        branch.foot = static_cast<FootDevice>((trial + j) % 4);
        // The 2 * j offset keeps the branches of one trial from having the same size. For trial 6,
        // branch 0 gets 3 circuits and branch 1 gets 1 + 8 % 4 = 1.
        const int circuits = 1 + (trial + 2 * j) % 4;
        // For trial 6, branch 0 is in reverse return (6 % 3 = 0) and branch 1 is not.
        const bool reverse = (trial + j) % 3 == 0;
        for (int i = 0; i < circuits; ++i) {
            // Every third circuit (i = 2, 5, …) is a fixed orifice with a flow of 0.3 to 0.65 l/s.
            // The others are variable orifices with 0.05 to 0.25 l/s.
            const bool fixed = i % 3 == 2;
            const float flow = fixed ? 0.3f + 0.35f * unit(random) : 0.05f + 0.2f * unit(random);
            BranchCircuit c{"C", flow, 2.0f + 20.0f * unit(random), 0,
                            fixed ? Kind::FixedOrifice : Kind::VariableOrifice, std::nullopt, std::nullopt,
                            std::nullopt};
            // About half the circuits get a pipe section and the rest a riser loss, never both.
            // The diameter cycles through the four sizes by circuit index.
            if (unit(random) < 0.5f)
                c.pipe = PipeSection{1.0f + 20.0f * unit(random), diameters[i % 4], kSteelRoughnessMm, unit(random)};
            else
                c.riserLoss = 3.0f * unit(random);
            // About 30 % of circuits get a control valve with a Kvs of 1 to 6.
            if (unit(random) < 0.3f)
                c.controlValveKvs = 1.0f + 5.0f * unit(random);
            branch.branch.circuits.push_back(c);
            // One return per circuit, each a typed loss of 0 to 3 with no pipe.
            if (reverse)
                branch.returns.push_back({3.0f * unit(random), std::nullopt});
        }
        // The main section is either a DN 53.1 pipe of 5 to 35 m with zeta 0 to 2, or a typed loss
        // of 0 to 5.
        if (unit(random) < 0.5f)
            branch.main.pipe = PipeSection{5.0f + 30.0f * unit(random), 53.1f, kSteelRoughnessMm, 2.0f * unit(random)};
        else
            branch.main.loss = 5.0f * unit(random);
        system.branches.push_back(branch);
    }
    return system;
}
