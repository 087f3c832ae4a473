// Differential pressure controllers chosen as an engineer would: the smallest
// size within the drop budget at 30 % of its range or more; one size up and
// the head it saves; proposals and the head with them. A system of three
// branches on steel mains worked by hand.

#include "system/controller_choice.h"
#include "tests/system/system_fixture.h"

namespace {

using Kind = BranchValveKind;

DpcvRow controller(const char* model, float qMax, const char* code)
{
    return DpcvRow{model, qMax / 10.0f, qMax, 5.0f, 25.0f, code, "", ""};
}

const DpcvRow kA25 = controller("Arvelo Statra-A", 0.50f, "AS-025-01");
const DpcvRow kA32 = controller("Arvelo Statra-A", 0.78f, "AS-032-01");
const DpcvRow kA40 = controller("Arvelo Statra-A", 1.24f, "AS-040-01");
const DpcvRow kB50 = controller("Arvelo Statra-B", 2.0f, "AB-050-04");
const ModelChoice kModels{"Arvelo Statra-A", "Arvelo Statra-B"};

struct ChoiceCase {
    const char* name;
    std::vector<DpcvRow> rows;
    float flow;   // l/s
    float budget; // kPa
    const char* chosen;
    float leastDrop; // 20 (Q / q_max)^2, water
    bool aboveBudget, belowRange;
    const char* oneSizeUp;
};

TEST(ChooseController, TheSmallestWithinTheBudgetAtThirtyPercentOrMore)
{
    const ChoiceCase cases[] = {
        // AS-025 at its q_max takes 20 kPa; AS-032 takes 20 x (0.5 / 0.78)^2.
        {"the budget passes the smallest by", {kA25, kA32, kA40}, 0.5f, 10.0f, "AS-032-01", 8.2183f, false, false,
         "AS-040-01"},
        {"a looser budget takes the smallest", {kA40, kA32, kA25}, 0.5f, 20.0f, "AS-025-01", 20.0f, false, false,
         "AS-032-01"},
        // 0.2 l/s: AS-025 at 40 % takes 3.2; AS-032 would be at 25.6 %.
        {"at 30 % of the range or more", {kA25, kA32, kA40}, 0.2f, 10.0f, "AS-025-01", 3.2f, false, false,
         "AS-032-01"},
        // 0.3 l/s in AS-040 alone: 24.2 % of its range, 1.17 kPa.
        {"below the range, told", {kA40}, 0.3f, 10.0f, "AS-040-01", 1.1707f, false, true, nullptr},
        // 0.5 l/s in AS-025 alone: 20 kPa, above a budget of 10.
        {"above the budget, told", {kA25}, 0.5f, 10.0f, "AS-025-01", 20.0f, true, false, nullptr},
        // Neither meets both: AS-025 takes 20, AS-040 runs at 24.2 % (0.3 l/s
        // takes 20 x 0.3^2 / 0.25 = 7.2 in AS-025); the least drop wins.
        {"neither, the least drop", {kA25, kA40}, 0.3f, 5.0f, "AS-040-01", 1.1707f, false, true, nullptr},
        {"the preferred model first", {kB50, kA40}, 0.8f, 10.0f, "AS-040-01", 8.3247f, false, false, nullptr},
        {"else the alternative", {kB50}, 0.8f, 10.0f, "AB-050-04", 3.2f, false, false, nullptr},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ControllerChoice> choice = chooseController(c.rows, kModels, c.flow, 1.0f, c.budget);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->controller.technicalCode, c.chosen);
        EXPECT_NEAR(choice->leastDropKpa, c.leastDrop, 1e-3f);
        EXPECT_NEAR(choice->share, c.flow / choice->controller.qMax, 1e-6f);
        EXPECT_EQ(choice->aboveBudget, c.aboveBudget);
        EXPECT_EQ(choice->belowRange, c.belowRange);
        ASSERT_EQ(choice->oneSizeUp.has_value(), c.oneSizeUp != nullptr);
        if (c.oneSizeUp) {
            EXPECT_EQ(choice->oneSizeUp->technicalCode, c.oneSizeUp);
        }
    }
    EXPECT_FALSE(chooseController({}, kModels, 0.5f, 1.0f, 10.0f));
}

// The system fixture's catalogue with the smaller sizes of Statra-A besides:
// DN 25 0.05 to 0.50 l/s and DN 32 0.08 to 0.78 l/s, both 5 to 25 kPa.
class ControllerSizing : public SystemTest {
protected:
    void SetUp() override
    {
        startWith(systemCatalogue() +
                  "INSERT INTO dpcv VALUES ('Arvelo Statra-A', 0.05, 0.50, 5, 25, 'AS-025-01', 'DN 25', 'mstatra_a');"
                  "INSERT INTO dpcv VALUES ('Arvelo Statra-A', 0.08, 0.78, 5, 25, 'AS-032-01', 'DN 32', "
                  "'mstatra_a');");
        state.engine.flowUnitIndex = 2;     // l/s
        state.engine.pressureUnitIndex = 0; // kPa
    }
};

// Worked by hand in kPa and l/s; water at 60 C (983.20 kg/m3, 0.4740 mm2/s);
// static minimum 3 kPa, noise limit 8 kPa, plant loss 5 kPa, pipe series
// steel. AN-020 fully open takes (36 Q / 4)^2 = (9 Q)^2, AQ-025 (36 Q / 8)^2.
//
// Branch P, a controller at its foot, 0.5 l/s:
//   P1 Q 0.25 s 1 c 8   m 5.0625   1 + 8 + 5.0625 = 14.0625
//   P2 Q 0.25 s 1 c 9   m 5.0625   2 + 9 + 5.0625 = 16.0625 (index)  H_P = 16.0625
//   Candidates of Statra-A holding 0.5 l/s at 16.06 kPa: AS-025-01 at its
//   q_max takes 20 kPa, above the budget of 10 (the first row, which the
//   engine alone would take); AS-032-01 takes 20 x (0.5 / 0.78)^2 = 8.2183
//   at 64.1 % of its range: chosen. One size up, AS-040-01, takes
//   20 x (0.5 / 1.24)^2 = 3.2518.
// Branch R, reverse return, AQ-025 at its foot, 0.4 l/s:
//   R1 Q 0.2 s 1.0 r 0.5 c 9   S 1.0 + 1.1 = 2.1   2.1 + 9 + 3.24 = 14.34
//   R2 Q 0.2 s 0.8 r 0.6 c 10  S 1.8 + 0.6 = 2.4   2.4 + 10 + 3.24 = 15.64 (index)
//   H_R = 15.64; AQ-025 fully open at 0.4 l/s takes (14.4 / 8)^2 = 3.24.
// Branch N, nothing at its foot, 0.3 l/s:
//   N1 Q 0.15 s 1 c 6   m 3 (fully open 1.8225)   10
//   N2 Q 0.15 s 1 c 7   m 3                        12 (index)  H_N = 12
// The main, steel, k 0.045 mm, R = lambda / d rho w^2 / 2:
//   to  L m  d mm  zeta  Q    w m/s   Re     lambda   R Pa/m  loss kPa
//   P   20   41.9  2     1.2  0.8703  76931  0.02300  204.37  4.8321
//   R   10   36.0  1     0.7  0.6877  52231  0.02455  158.53  1.8178
//   N   10   27.3  0     0.3  0.5125  29518  0.02743  129.76  1.2976
//   M = 4.8321, 6.6499, 7.9475. The first two are steeper than 150 Pa/m;
//   the series suggests DN 50 for 1.2 l/s (62.4 Pa/m), DN 40 for 0.7 l/s
//   (74.3) and DN 25 for 0.3 l/s (129.8).
// M + H_b + d: P 4.8321 + 16.0625 + 8.2183 = 29.1129 (index),
//   R 6.6499 + 15.64 + 3.24 = 25.5299, N 7.9475 + 12 = 19.9475.
// Pump head 5 + 29.1129 = 34.1129 kPa at 1.2 l/s. With AS-040-01 at P:
//   P 4.8321 + 16.0625 + 3.2518 = 24.1464, R 25.5299 the largest: 30.5299,
//   3.5830 kPa less.
// N: A = 34.1129 - 5 - 7.9475 = 21.1654, surplus 9.1654 above the noise
//   limit: a controller for 0.3 l/s at 12 kPa is proposed, AS-025-01
//   (20 x 0.6^2 = 7.2 kPa, 60 %); with it N needs 7.9475 + 12 + 7.2 =
//   27.1475, below P's: the head stays 34.1129.
TEST_F(ControllerSizing, ThreeBranchesOnSteelMainsWorkedByHand)
{
    HydronicSystem system;
    system.settings.plantLoss = 5;
    system.settings.limits.noiseLimit = 8;
    system.settings.limits.pipeSeries = PipeSeries::Steel;
    system.branches = {
        branchOf({circuit("P1", 0.25f, 8, 1, Kind::VariableOrifice), circuit("P2", 0.25f, 9, 1, Kind::VariableOrifice)},
                 0, FootDevice::Controller),
        branchOf({circuit("R1", 0.2f, 9, 1.0f, Kind::VariableOrifice), circuit("R2", 0.2f, 10, 0.8f, Kind::VariableOrifice)},
                 0, FootDevice::FixedOrificeValve),
        branchOf({circuit("N1", 0.15f, 6, 1, Kind::VariableOrifice), circuit("N2", 0.15f, 7, 1, Kind::VariableOrifice)},
                 0, FootDevice::None),
    };
    system.branches[0].main.pipe = PipeSection{20.0f, 41.9f, kSteelRoughnessMm, 2.0f};
    system.branches[1].main.pipe = PipeSection{10.0f, 36.0f, kSteelRoughnessMm, 1.0f};
    system.branches[2].main.pipe = PipeSection{10.0f, 27.3f, kSteelRoughnessMm, 0.0f};
    system.branches[1].returns = {{0.5f, std::nullopt}, {0.6f, std::nullopt}};

    const SystemResult result = balanceSystem(state, db, system);

    ASSERT_TRUE(result.complete);
    EXPECT_NEAR(result.pumpHead, 34.1129f, 2e-3f);
    EXPECT_NEAR(result.totalFlow, 1.2f, 1e-6f);
    EXPECT_EQ(result.indexBranch, 0u);
    const struct {
        float requirement, mainLoss, mainUpTo, gradient, footMinimum;
        const char* suggested;
    } expected[] = {
        {16.0625f, 4.8321f, 4.8321f, 204.37f, 8.2183f, "DN 50"},
        {15.64f, 1.8178f, 6.6499f, 158.53f, 3.24f, "DN 40"},
        {12.0f, 1.2976f, 7.9475f, 129.76f, 0.0f, "DN 25"},
    };
    for (std::size_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const SystemBranchResult& b = result.branches[j];
        EXPECT_NEAR(b.requirement, expected[j].requirement, 2e-3f);
        EXPECT_NEAR(b.mainLoss, expected[j].mainLoss, 2e-3f);
        EXPECT_NEAR(b.mainUpTo, expected[j].mainUpTo, 2e-3f);
        ASSERT_TRUE(b.mainSection && b.mainSection->suggested);
        EXPECT_NEAR(b.mainSection->pressureGradient, expected[j].gradient, 0.05f);
        EXPECT_STREQ(b.mainSection->suggested->name, expected[j].suggested);
        EXPECT_NEAR(b.foot.minimumDrop, expected[j].footMinimum, 2e-3f);
    }

    const SystemBranchResult& p = result.branches[0];
    ASSERT_TRUE(p.foot.controller);
    EXPECT_EQ(p.foot.controller->product.technicalCode, "AS-032-01");
    EXPECT_NEAR(p.foot.controller->share, 0.641f, 1e-3f);
    EXPECT_NEAR(p.foot.setpoint, 16.0625f, 2e-3f);
    ASSERT_TRUE(p.foot.controller->oneSizeUp);
    EXPECT_EQ(p.foot.controller->oneSizeUp->technicalCode, "AS-040-01");
    EXPECT_NEAR(p.foot.controller->oneSizeUpDrop, 3.2518f, 1e-3f);
    EXPECT_NEAR(p.foot.controller->oneSizeUpSaving, 3.5830f, 2e-3f);
    EXPECT_EQ(p.warnings,
              (std::vector<SystemWarning>{SystemWarning::MainGradientAboveLimit, SystemWarning::OneSizeUpLowersHead}));

    const SystemBranchResult& r = result.branches[1];
    EXPECT_NEAR(r.foot.drop, 34.1129f - 5 - 6.6499f - 15.64f, 2e-3f);
    EXPECT_EQ(r.warnings, std::vector<SystemWarning>{SystemWarning::MainGradientAboveLimit});

    const SystemBranchResult& n = result.branches[2];
    EXPECT_NEAR(n.surplus, 9.1654f, 2e-3f);
    EXPECT_EQ(n.warnings, std::vector<SystemWarning>{SystemWarning::ControllerProposed});
    ASSERT_TRUE(n.proposal && n.proposal->controller);
    EXPECT_EQ(n.proposal->controller->product.technicalCode, "AS-025-01");
    EXPECT_NEAR(n.proposal->minimumDrop, 7.2f, 1e-3f);
    EXPECT_NEAR(n.proposal->controller->share, 0.6f, 1e-4f);
    ASSERT_TRUE(result.pumpHeadWithProposals);
    EXPECT_NEAR(*result.pumpHeadWithProposals, 34.1129f, 2e-3f);

    // A budget of 5 kPa leaves P no controller within it: the least drop,
    // AS-040-01's 3.2518 at 40.3 %, and nothing larger to save.
    system.settings.limits.controllerMaxDp = 5;
    const SystemResult tight = balanceSystem(state, db, system);
    ASSERT_TRUE(tight.branches[0].foot.controller);
    EXPECT_EQ(tight.branches[0].foot.controller->product.technicalCode, "AS-040-01");
    EXPECT_NEAR(tight.branches[0].foot.minimumDrop, 3.2518f, 1e-3f);
    EXPECT_FALSE(hasWarning(tight.branches[0].warnings, SystemWarning::OneSizeUpLowersHead));
}

// A proposal that would raise the head, with a noise limit of 5 kPa and
// typed mains of 2 kPa each; AN-020 at 0.3 l/s takes 2.7^2 = 7.29 fully open.
//   N, first on the main, nothing at its foot: N1 s 1 c 10: H_N = 18.29.
//   S, nothing at its foot: S1 s 1 c 14: H_S = 22.29.
// M + H: N 2 + 18.29 = 20.29, S 4 + 22.29 = 26.29 (index): head 26.29.
// N's surplus 26.29 - 2 - 18.29 = 6 is above 5: a controller is proposed,
// AS-025-01 at 0.3 l/s taking 7.2 kPa, more than the surplus: fitted, N
// would need 2 + 18.29 + 7.2 = 27.49, the head with the proposal.
TEST_F(ControllerSizing, TheHeadWithTheProposedControllersIsTold)
{
    HydronicSystem system;
    system.settings.limits.noiseLimit = 5;
    system.branches = {branchOf({circuit("N1", 0.3f, 10, 1, Kind::VariableOrifice)}, 2, FootDevice::None),
                       branchOf({circuit("S1", 0.3f, 14, 1, Kind::VariableOrifice)}, 2, FootDevice::None)};
    const SystemResult result = balanceSystem(state, db, system);
    ASSERT_TRUE(result.complete);
    EXPECT_NEAR(result.pumpHead, 26.29f, 2e-3f);
    EXPECT_EQ(result.indexBranch, 1u);
    const SystemBranchResult& n = result.branches[0];
    EXPECT_NEAR(n.surplus, 6.0f, 2e-3f);
    ASSERT_TRUE(n.proposal && n.proposal->controller);
    EXPECT_EQ(n.proposal->controller->product.technicalCode, "AS-025-01");
    EXPECT_NEAR(n.proposal->minimumDrop, 7.2f, 1e-3f);
    EXPECT_FALSE(result.branches[1].proposal);
    ASSERT_TRUE(result.pumpHeadWithProposals);
    EXPECT_NEAR(*result.pumpHeadWithProposals, 27.49f, 2e-3f);

    // At the usual noise limit of 25 nothing is proposed, and no second head.
    system.settings.limits.noiseLimit = 25;
    const SystemResult quiet = balanceSystem(state, db, system);
    EXPECT_FALSE(quiet.branches[0].proposal);
    EXPECT_FALSE(quiet.pumpHeadWithProposals);
}

} // namespace
