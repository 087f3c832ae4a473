// The system file the window saves: read back to the same system, every
// figure to the last bit, with pipes, returns, control valves and names
// that need quoting.

#include "system/system_file.h"

#include "tests/system/system_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using SystemFile = SystemTest;

// Compares two optional pipe sections field by field with exact equality, so a figure written and
// read back with even one bit lost fails. The ASSERT on presence returns only from this helper, so
// the caller's loop goes on to the next part.
void expectSamePipe(const std::optional<PipeSection>& read, const std::optional<PipeSection>& written)
{
    ASSERT_EQ(read.has_value(), written.has_value());
    if (written) {
        EXPECT_EQ(read->lengthM, written->lengthM);
        EXPECT_EQ(read->innerDiameterMm, written->innerDiameterMm);
        EXPECT_EQ(read->roughnessMm, written->roughnessMm);
        EXPECT_EQ(read->zeta, written->zeta);
    }
}

TEST_F(SystemFile, ASavedSystemReadsBackToTheSameSystem)
{
    HydronicSystem system;
    // A1's pipe and A2's Kvs are set below. A2's name has a semicolon and quotes, so it must be
    // quoted in the file. Its flow needs every float digit to come back equal.
    system.branches = {branchOf({circuit("A1", 0.3f, 8, 1, BranchValveKind::VariableOrifice),
                                 circuit("A;\"2\"", 0.123456789f, 10.1f, 2, BranchValveKind::PressureIndependent)},
                                4.25f, FootDevice::None),
                       branchOf({circuit("B1", 0.4f, 12, 1.5f, BranchValveKind::FixedOrifice),
                                 circuit("B2", 0.4f, 15, 1.5f, BranchValveKind::VariableOrifice)},
                                0, FootDevice::Controller)};
    // The names carry a semicolon, quotes and a non-ASCII letter, and each must come back
    // unchanged.
    system.branches[0].branch.settings.name = "Nord; Haus \"A\"";
    system.branches[1].branch.settings.name = "Süd";
    system.branches[0].branch.circuits[0].pipe = PipeSection{12.5f, 27.3f, 0.045f, 2.5f};
    system.branches[0].branch.circuits[0].riserLoss = 0; // the pipe stands for it
    system.branches[0].branch.circuits[1].controlValveKvs = 4.0f;
    system.branches[1].main.pipe = PipeSection{30, 53.1f, 0.05f, 4};
    system.branches[1].foot = FootDevice::Controller;
    // Branch B in reverse return: one return with a typed loss of 0.5 and one with a pipe and a
    // zero loss.
    system.branches[1].returns = {{0.5f, std::nullopt}, {0, PipeSection{6, 21.7f, 0.045f, 1}}};

    std::istringstream in(systemFile(system));
    HydronicSystem read;
    // The test expects an empty string back. If it gets anything else, the whole file text is
    // printed so the failing line can be seen.
    ASSERT_EQ(readSystem(in, state, {}, read), "") << systemFile(system);
    ASSERT_EQ(read.branches.size(), 2u);
    // Branches and circuits are compared by position, so reading must keep the order they were
    // written in.
    for (std::size_t j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        const SystemBranch& a = read.branches[j];
        const SystemBranch& b = system.branches[j];
        EXPECT_EQ(a.branch.settings.name, b.branch.settings.name);
        EXPECT_EQ(a.main.loss, b.main.loss);
        expectSamePipe(a.main.pipe, b.main.pipe);
        EXPECT_EQ(a.foot, b.foot);
        ASSERT_EQ(a.branch.circuits.size(), b.branch.circuits.size());
        for (std::size_t i = 0; i < b.branch.circuits.size(); ++i) {
            const BranchCircuit& x = a.branch.circuits[i];
            const BranchCircuit& y = b.branch.circuits[i];
            EXPECT_EQ(x.designation, y.designation);
            EXPECT_EQ(x.flow, y.flow);
            EXPECT_EQ(x.circuitLoss, y.circuitLoss);
            EXPECT_EQ(x.riserLoss, y.riserLoss);
            EXPECT_EQ(x.kind, y.kind);
            EXPECT_EQ(x.controlValveKvs, y.controlValveKvs);
            expectSamePipe(x.pipe, y.pipe);
        }
        ASSERT_EQ(a.returns.size(), b.returns.size());
        for (std::size_t i = 0; i < b.returns.size(); ++i) {
            EXPECT_EQ(a.returns[i].loss, b.returns[i].loss);
            expectSamePipe(a.returns[i].pipe, b.returns[i].pipe);
        }
    }
}

} // namespace
