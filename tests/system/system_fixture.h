#pragma once

#include "system/balance_system.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include "tests/branch/branch_fixture.h"

#include <random>
#include <string>

// The branch's small catalogue and differential pressure controllers
// besides (flows in l/s, setpoint ranges in kPa):
// - Arvelo Statra-A DN 40, 0.12 to 1.24 l/s: AS-040-01 5 to 25 kPa,
//   AS-040-03 20 to 40 kPa;
// - Arvelo Statra-A DN 100, 1.4 to 13.7 l/s, 20 to 80 kPa: AS-100-05;
// - Arvelo Statra-B DN 50, 0.2 to 2 l/s, 10 to 60 kPa: AB-050-04.
std::string systemCatalogue();

// A working folder with the system's catalogue in DB/mvd.db, where
// arvelo-size runs as a user would.
class SystemCommandFolder : public testing::Test {
protected:
    void SetUp() override;

    // Writes lines into file in the folder and runs arvelo-size (at
    // program) with the words and options, in English.
    CommandRun run(const char* program, const std::string& words, const std::string& file, const std::string& lines,
                   const std::string& options);

    TempFolder folder;
};

// Whether a branch was told the warning.
bool hasWarning(const std::vector<SystemWarning>& warnings, SystemWarning warning);

// A started program on that catalogue with flows in l/s and pressures in kPa.
class SystemTest : public BranchTest {
protected:
    void SetUp() override;

    static SystemBranch branchOf(std::vector<BranchCircuit> circuits, float mainLoss, FootDevice foot);

    // The worked example of balance_system_test.cpp: branch A without a
    // foot device, B behind a controller, C in reverse return behind a
    // fixed-orifice valve; plant loss 10 kPa.
    static HydronicSystem workedExample();

    // A system of one to four branches with every foot device, direct and
    // reverse return, pipes and typed losses, both static kinds and some
    // control valves, drawn from random.
    static HydronicSystem randomSystem(std::mt19937& random, int trial);
};
