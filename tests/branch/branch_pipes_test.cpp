// A branch balanced from its pipes: riser losses computed from the pipe
// sections at the flow each carries, every static valve's least drop in the
// head, control valves with their authority, and a result that says when it
// is incomplete.

#include "tests/branch/branch_fixture.h"

#include <algorithm>
#include <random>

namespace {

using Kind = BranchValveKind;
using BranchPipes = BranchTest;

BranchCircuit withPipe(BranchCircuit circuit, float length, float diameter, float zeta)
{
    circuit.pipe = PipeSection{length, diameter, kSteelRoughnessMm, zeta};
    return circuit;
}

// Worked by hand: water at 60 C (983.20 kg/m3, 0.4740 mm2/s), steel pipe
// k 0.045 mm, Colebrook-White with 3.71; minimum static valve dP 3 kPa.
// Section i carries circuits i..3: 1.3, 0.8 and 0.5 l/s.
//   section  L m  d mm  zeta  Q l/s  w m/s   Re     lambda   s_i kPa
//   1        20   41.9   2    1.3   0.9428  83341  0.02281  5.6312
//   2        10   36.0   1    0.8   0.7860  59692  0.02416  2.3420
//   3        10   27.3   0    0.5   0.8542  49197  0.02572  3.3791
// (s_1 = (0.02281 x 20 / 0.0419 + 2) x 983.20 x 0.9428^2 / 2 = 5631 Pa.)
//   circuit  kind      Q    c_i  S_i      m_i     S_i+c_i+m_i       v_i = H-S_i-c_i
//   C1       fixed    0.5   10    5.6312  5.0625  20.6937           12.7838
//   C2       variable 0.3    8    7.9732  7.29    23.2632           12.4423
//   C3       fixed    0.5   12   11.3524  5.0625  28.4149 (index)    5.0625
// m_i: AQ-025 fully open (Kv 8) takes (36 x 0.5 / 8)^2 = 5.0625 kPa,
// AN-020 (Kv 4) (36 x 0.3 / 4)^2 = 7.29 kPa. Pump duty: 1.3 l/s at
// 28.4149 kPa. C1's section runs at 0.94 m/s, below the 1 m/s limit.
TEST_F(BranchPipes, WorkedExampleWithPipeSections)
{
    Branch branch;
    branch.circuits = {withPipe(circuit("C1", 0.5f, 10, 0, Kind::FixedOrifice), 20, 41.9f, 2),
                       withPipe(circuit("C2", 0.3f, 8, 0, Kind::VariableOrifice), 10, 36.0f, 1),
                       withPipe(circuit("C3", 0.5f, 12, 0, Kind::FixedOrifice), 10, 27.3f, 0)};
    const BranchResult result = balanceBranch(state, db, branch);

    ASSERT_TRUE(result.complete);
    EXPECT_NEAR(result.pumpHead, 28.4149f, 2e-3f);
    EXPECT_FLOAT_EQ(result.totalFlow, 1.3f);
    EXPECT_EQ(result.indexCircuit, 2u);
    const struct {
        float flow, velocity, reynolds, lambda, loss, riserUpTo, minimum, valveDp;
    } expected[] = {
        {1.3f, 0.9428f, 83341, 0.02281f, 5.6312f, 5.6312f, 5.0625f, 12.7838f},
        {0.8f, 0.7860f, 59692, 0.02416f, 2.3420f, 7.9732f, 7.29f, 12.4423f},
        {0.5f, 0.8542f, 49197, 0.02572f, 3.3791f, 11.3524f, 5.0625f, 5.0625f},
    };
    ASSERT_EQ(result.circuits.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(branch.circuits[i].designation);
        const CircuitResult& c = result.circuits[i];
        ASSERT_TRUE(c.section);
        EXPECT_FLOAT_EQ(c.section->flow, expected[i].flow);
        EXPECT_NEAR(c.section->velocity, expected[i].velocity, 1e-4f);
        EXPECT_NEAR(c.section->reynolds, expected[i].reynolds, 1.0f);
        EXPECT_NEAR(c.section->frictionFactor, expected[i].lambda, 1e-5f);
        EXPECT_NEAR(c.riserLoss, expected[i].loss, 1e-3f);
        EXPECT_NEAR(c.riserUpTo, expected[i].riserUpTo, 2e-3f);
        EXPECT_NEAR(c.minimumValveDp, expected[i].minimum, 1e-4f);
        EXPECT_NEAR(c.valveDp, expected[i].valveDp, 2e-3f);
        EXPECT_TRUE(c.valve.found);
        // Every section is steeper than 150 Pa/m (237.9, 203.8 and 337.9).
        EXPECT_EQ(c.warnings, std::vector<BranchWarning>{BranchWarning::GradientAboveLimit});
        EXPECT_FALSE(c.section->suggested);
    }
    // C3 at 5.0625 kPa needs Kv 18 / 2.25 = 8: AQ-025 fully open, presetting 8.
    EXPECT_NEAR(result.circuits[2].valve.presetting, 8.0f, 1e-5f);

    // At 40 C (992.22 kg/m3, 0.6578 mm2/s) the water is more viscous: every
    // section loses more, and so does the head.
    branch.settings.limits.fluidTemperature = 40.0f;
    const BranchResult cooler = balanceBranch(state, db, branch);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_GT(cooler.circuits[i].riserLoss, result.circuits[i].riserLoss) << i;
    EXPECT_GT(cooler.pumpHead, result.pumpHead);

    // From the steel series at 60 C, within 1 m/s and 150 Pa/m: 1.3 l/s in
    // DN 50 (0.587 m/s, 72.5 Pa/m; DN 40 has 237.9), 0.8 l/s in DN 40
    // (0.580 m/s, 95.3 Pa/m; DN 32 has 203.8), 0.5 l/s in DN 32 (0.491 m/s,
    // 84.6 Pa/m; DN 25 has 337.9).
    branch.settings.limits.fluidTemperature = 60.0f;
    branch.settings.limits.pipeSeries = PipeSeries::Steel;
    const BranchResult suggested = balanceBranch(state, db, branch);
    const std::string sizes[] = {"DN 50", "DN 40", "DN 32"};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(suggested.circuits[i].section && suggested.circuits[i].section->suggested) << i;
        EXPECT_EQ(suggested.circuits[i].section->suggested->name, sizes[i]);
    }
}

// Circuits (riser loss, circuit loss, flow), all fixed-orifice, kPa and l/s:
// C1 2/12/0.5, C2 3/8/0.3, C3 4/15/0.4, C4 2/5/0.2. No AQ-025 carries 0.4 l/s
// at 3 kPa (Kv 14.4 / sqrt(3) = 8.31 above its 8); fully open it takes
// (14.4 / 8)^2 = 3.24 kPa, and the head must hold that:
//   circuit  S_i  c_i  m_i     S_i+c_i+m_i
//   C1        2   12   5.0625  19.0625
//   C2        5    8   3       16        (fully open (10.8/8)^2 = 1.8225)
//   C3        9   15   3.24    27.24     index
//   C4       11    5   3       19        (fully open (7.2/8)^2 = 0.81)
// That needs C4's orifice (Kvs 10) to read (7.2 / 10)^2 = 0.52 kPa, so the
// project's lower orifice bound is 0.5 kPa here. With the usual bound of
// 1 kPa no fixed-orifice valve carries 0.2 l/s at all: the result is
// incomplete and names C4.
TEST_F(BranchPipes, EveryStaticValveIsInTheHeadOrTheResultIsIncomplete)
{
    Branch branch;
    branch.circuits = {circuit("C1", 0.5f, 12, 2, Kind::FixedOrifice), circuit("C2", 0.3f, 8, 3, Kind::FixedOrifice),
                       circuit("C3", 0.4f, 15, 4, Kind::FixedOrifice), circuit("C4", 0.2f, 5, 2, Kind::FixedOrifice)};
    state.engine.dpMin = 0.5f;
    const BranchResult result = balanceBranch(state, db, branch);
    ASSERT_TRUE(result.complete);
    EXPECT_NEAR(result.pumpHead, 27.24f, 1e-4f);
    EXPECT_EQ(result.indexCircuit, 2u);
    const float minimum[] = {5.0625f, 3, 3.24f, 3};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(result.circuits[i].minimumValveDp, minimum[i], 1e-4f) << i;
        EXPECT_TRUE(result.circuits[i].valve.found) << i;
    }
    // C3 fully open: Kv 14.4 / sqrt(3.24) = 8, presetting 8.
    EXPECT_NEAR(result.circuits[2].valve.kvAtSetting, 8.0f, 1e-4f);

    state.engine.dpMin = 1.0f;
    const BranchResult incomplete = balanceBranch(state, db, branch);
    EXPECT_FALSE(incomplete.complete);
    EXPECT_EQ(incomplete.gap, BranchGap::NoValveForFlow);
    EXPECT_EQ(incomplete.unsized, std::vector<std::size_t>{3});
    EXPECT_FALSE(incomplete.circuits[3].valve.found);
}

// A pressure-independent valve no catalogue row carries (AF-050 covers 1 to
// 5 l/s) leaves its dP Min out of the head: incomplete, never 0 kPa counted.
TEST_F(BranchPipes, AnUnsizedPressureIndependentValveMakesTheResultIncomplete)
{
    Branch branch;
    branch.circuits = {circuit("R1", 0.5f, 10, 4, Kind::FixedOrifice),
                       circuit("P2", 8.0f, 5, 2, Kind::PressureIndependent)};
    const BranchResult result = balanceBranch(state, db, branch);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.unsized, std::vector<std::size_t>{1});
}

// Control valves, kPa and l/s, static minimum 3 kPa:
//   A: Q 0.5, s 4, c 10, Kvs 4:  dp_cv = (36 x 0.5 / 4)^2 = 20.25;
//      head 4 + 10 + 20.25 + 5.0625 = 39.3125 (index)
//   B: Q 0.5, s 2, c 5, Kvs 10:  dp_cv = (18 / 10)^2 = 3.24;
//      head 6 + 5 + 3.24 + 5.0625 = 19.3025
// Authority a = dp_cv / (H - S_i): A 20.25 / 35.3125 = 0.5735,
// B 3.24 / 33.3125 = 0.0973, below 0.25: a warning; B's balancing valve
// takes 39.3125 - 6 - 5 - 3.24 = 25.0725 kPa, above the noise limit of 25.
TEST_F(BranchPipes, ControlValvesAddTheirDropAndShowTheirAuthority)
{
    Branch branch;
    branch.circuits = {circuit("A", 0.5f, 10, 4, Kind::FixedOrifice), circuit("B", 0.5f, 5, 2, Kind::FixedOrifice)};
    branch.circuits[0].controlValveKvs = 4.0f;
    branch.circuits[1].controlValveKvs = 10.0f;
    const BranchResult result = balanceBranch(state, db, branch);
    EXPECT_NEAR(result.pumpHead, 39.3125f, 1e-4f);
    EXPECT_EQ(result.indexCircuit, 0u);
    EXPECT_NEAR(result.circuits[0].controlValveDp, 20.25f, 1e-4f);
    EXPECT_NEAR(result.circuits[1].controlValveDp, 3.24f, 1e-4f);
    ASSERT_TRUE(result.circuits[0].authority && result.circuits[1].authority);
    EXPECT_NEAR(*result.circuits[0].authority, 0.5735f, 1e-4f);
    EXPECT_NEAR(*result.circuits[1].authority, 0.0973f, 1e-4f);
    // 20.25 kPa is above the 20 kPa a control valve should take at most.
    EXPECT_EQ(result.circuits[0].warnings, std::vector<BranchWarning>{BranchWarning::ControlValveAboveLimit});
    EXPECT_EQ(result.circuits[1].warnings,
              (std::vector<BranchWarning>{BranchWarning::LowAuthority, BranchWarning::NoiseRisk}));
    EXPECT_NEAR(result.circuits[1].valveDp, 25.0725f, 1e-4f);
}

TEST_F(BranchPipes, PipeSectionsNeedAKnownFluidAtAKnownTemperature)
{
    Branch branch;
    branch.circuits = {withPipe(circuit("C1", 0.5f, 10, 0, Kind::FixedOrifice), 20, 41.9f, 2)};
    state.engine.fluidIndex = 3; // ethylene glycol 30 %
    EXPECT_TRUE(balanceBranch(state, db, branch).complete);
    state.engine.fluidIndex = 6; // beyond the mixtures the program knows
    EXPECT_EQ(balanceBranch(state, db, branch).gap, BranchGap::PipeFluidUnknown);
    state.engine.fluidIndex = 0;
    branch.settings.limits.fluidTemperature = 120.0f;
    EXPECT_EQ(balanceBranch(state, db, branch).gap, BranchGap::PipeFluidUnknown);
    branch.settings.limits.fluidTemperature = 60.0f;
    EXPECT_TRUE(balanceBranch(state, db, branch).complete);
}

// Random branches with pipe sections: every circuit's path closes at the
// pump head, each section carries the flow of the circuits beyond it, a
// section loses more when every flow grows, the velocity warning follows the
// limit, and no valve takes less than its minimum.
TEST_F(BranchPipes, InvariantsOnRandomBranchesWithPipes)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float diameters[] = {16.0f, 21.6f, 27.3f, 36.0f, 41.9f, 53.1f};
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        Branch branch;
        branch.settings.limits.fluidTemperature = 100.0f * unit(random);
        branch.settings.limits.velocityLimit = 0.3f + unit(random);
        const int count = 1 + trial % 10;
        for (int i = 0; i < count; ++i) {
            const Kind kind = static_cast<Kind>(trial * 7 % 3 == 0 ? i % 3 : i % 2);
            const float flow = kind == Kind::PressureIndependent ? 1.0f + 4.0f * unit(random) : 0.1f + unit(random);
            BranchCircuit c = circuit("C", flow, 30.0f * unit(random), 0, kind);
            if (unit(random) < 0.8f)
                c = withPipe(c, 1.0f + 40.0f * unit(random), diameters[i % 6], 5.0f * unit(random));
            else
                c.riserLoss = 5.0f * unit(random);
            if (unit(random) < 0.3f)
                c.controlValveKvs = 1.0f + 10.0f * unit(random);
            branch.circuits.push_back(c);
        }
        const BranchResult result = balanceBranch(state, db, branch);
        Branch more = branch;
        for (BranchCircuit& c : more.circuits)
            c.flow *= 1.2f;
        const BranchResult faster = balanceBranch(state, db, more);

        float beyond = 0.0f;
        for (std::size_t i = count; i-- > 0;) {
            beyond += branch.circuits[i].flow;
            const CircuitResult& c = result.circuits[i];
            EXPECT_NEAR(c.riserUpTo + c.circuitLoss + c.controlValveDp + c.valveDp, result.pumpHead,
                        result.pumpHead * 1e-5f);
            EXPECT_GE(c.valveDp, c.minimumValveDp);
            if (i == result.indexCircuit) {
                EXPECT_EQ(c.valveDp, c.minimumValveDp);
            }
            if (!branch.circuits[i].pipe)
                continue;
            ASSERT_TRUE(c.section);
            EXPECT_NEAR(c.section->flow, beyond, beyond * 1e-5f);
            EXPECT_GT(faster.circuits[i].riserLoss, c.riserLoss);
            const bool warned = std::find(c.warnings.begin(), c.warnings.end(),
                                          BranchWarning::VelocityAboveLimit) != c.warnings.end();
            EXPECT_EQ(warned, c.section->velocity > branch.settings.limits.velocityLimit);
        }
        EXPECT_NEAR(result.totalFlow, beyond, beyond * 1e-5f);
    }
}

} // namespace
