// Saved systems: their branches by the saved branches, in main order, with
// the main's sections, feet and returns; a change in one transaction.

#include "db/branch_schema.h"
#include "db/system_store.h"
#include "tests/db/product_db_fixture.h"

namespace {

// Opens a database with the projects schema and makes both stores' tables. It then saves three
// branches, North, East and West, each with one circuit named after its branch ("North 1" and so
// on).
class SystemStoreTest : public ProductDbFixture {
protected:
    void SetUp() override
    {
        openWith(fixture::projectsSchema());
        ASSERT_TRUE(branches().ensureTables());
        ASSERT_TRUE(systems().ensureTables());
        for (const char* name : {"North", "East", "West"}) {
            Branch branch;
            branch.settings.name = name;
            branch.circuits = {{std::string(name) + " 1", 0.3f, 8, 1, BranchValveKind::VariableOrifice, std::nullopt,
                                std::nullopt, std::nullopt}};
            ASSERT_EQ(branches().save(branch), StoreResult::Done);
        }
    }

    // Each call builds a new store over the same handle and error stream, so no state held in a
    // store object carries from one call to the next.
    BranchStore branches() { return BranchStore(db.handle(), errors); }
    SystemStore systems() { return SystemStore(db.handle(), errors); }
};

// Main order unlike the names' order; a pipe main, a reverse-return branch
// with a typed and a piped return.
SavedSystem plant(const std::string& name)
{
    SavedSystem system;
    system.settings = {name, 12.5f, {4.0f, 20.0f, 70.0f, 1.5f}};
    system.settings.limits.controllerMaxDp = 8.5f;
    system.settings.limits.gradientLimit = 200.0f;
    system.settings.limits.pipeSeries = PipeSeries::Copper;
    // West, North, East is not name order, so reading back in this order proves the main's order
    // is kept. North's main is a pipe with a zero typed loss. East has one typed and one piped
    // return.
    system.branches = {
        {"West", {4.0f, std::nullopt}, FootDevice::None, {}},
        {"North", {0.0f, PipeSection{12.0f, 53.1f, 0.05f, 2.5f}}, FootDevice::Controller, {}},
        {"East", {2.0f, std::nullopt}, FootDevice::VariableOrificeValve,
         {{0.5f, std::nullopt}, {0.0f, PipeSection{6.0f, 27.3f, 0.045f, 1.0f}}}},
    };
    return system;
}

void expectSame(const SavedSystem& read, const SavedSystem& written)
{
    // Every figure is compared exactly, so stored reals must round-trip without rounding.
    EXPECT_EQ(read.settings.name, written.settings.name);
    EXPECT_EQ(read.settings.plantLoss, written.settings.plantLoss);
    EXPECT_EQ(read.settings.limits.fluidTemperature, written.settings.limits.fluidTemperature);
    EXPECT_EQ(read.settings.limits.velocityLimit, written.settings.limits.velocityLimit);
    EXPECT_EQ(read.settings.limits.noiseLimit, written.settings.limits.noiseLimit);
    EXPECT_EQ(read.settings.limits.minimumStaticDp, written.settings.limits.minimumStaticDp);
    EXPECT_EQ(read.settings.limits.controllerMaxDp, written.settings.limits.controllerMaxDp);
    EXPECT_EQ(read.settings.limits.gradientLimit, written.settings.limits.gradientLimit);
    EXPECT_EQ(read.settings.limits.pipeSeries, written.settings.limits.pipeSeries);
    ASSERT_EQ(read.branches.size(), written.branches.size());
    // The ASSERT in the lambda returns only from the lambda, so the loop goes on to the next
    // branch.
    const auto samePipe = [](const std::optional<PipeSection>& a, const std::optional<PipeSection>& b) {
        ASSERT_EQ(a.has_value(), b.has_value());
        if (b) {
            EXPECT_EQ(a->lengthM, b->lengthM);
            EXPECT_EQ(a->innerDiameterMm, b->innerDiameterMm);
            EXPECT_EQ(a->roughnessMm, b->roughnessMm);
            EXPECT_EQ(a->zeta, b->zeta);
        }
    };
    for (std::size_t j = 0; j < read.branches.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(read.branches[j].branchName, written.branches[j].branchName);
        EXPECT_EQ(read.branches[j].main.loss, written.branches[j].main.loss);
        samePipe(read.branches[j].main.pipe, written.branches[j].main.pipe);
        EXPECT_EQ(read.branches[j].foot, written.branches[j].foot);
        ASSERT_EQ(read.branches[j].returns.size(), written.branches[j].returns.size());
        for (std::size_t i = 0; i < read.branches[j].returns.size(); ++i) {
            EXPECT_EQ(read.branches[j].returns[i].loss, written.branches[j].returns[i].loss);
            samePipe(read.branches[j].returns[i].pipe, written.branches[j].returns[i].pipe);
        }
    }
}

TEST_F(SystemStoreTest, SavedSystemsReadBackExactlyInMainOrder)
{
    // Saved B before A, yet names() lists A first, so the names come back sorted rather than in
    // saving order.
    ASSERT_EQ(systems().save(plant("Plant B")), StoreResult::Done);
    ASSERT_EQ(systems().save(plant("Plant A")), StoreResult::Done);
    EXPECT_EQ(systems().names(), (std::vector<std::string>{"Plant A", "Plant B"}));
    expectSame(systems().open("Plant B").value(), plant("Plant B"));
    // A name never saved opens as an empty optional.
    EXPECT_FALSE(systems().open("Plant C"));

    // Saving again under the name replaces it.
    SavedSystem shorter = plant("Plant B");
    // With one branch fewer, a replacement that merged rows would leave the old third branch
    // behind.
    shorter.branches.pop_back();
    shorter.settings.plantLoss = 3.0f;
    ASSERT_EQ(systems().save(shorter), StoreResult::Done);
    expectSame(systems().open("Plant B").value(), shorter);
    EXPECT_EQ(errors.str(), "");
}

// The system follows its branches: a renamed branch keeps its place, and
// so does a deleted one, by its name and marked deleted, until it is
// replaced; the assembled system has the saved branches' circuits, and
// none is assembled without every branch.
TEST_F(SystemStoreTest, ItsBranchesAreTheSavedBranches)
{
    ASSERT_EQ(systems().save(plant("Plant")), StoreResult::Done);
    // The rename follows into the system. systemsUsing lists Plant for West before the removal and
    // nothing after, even though the system keeps West's entry.
    ASSERT_EQ(branches().rename("North", "North riser"), StoreResult::Done);
    EXPECT_EQ(branches().systemsUsing("West"), std::vector<std::string>{"Plant"});
    ASSERT_EQ(branches().remove("West"), StoreResult::Done);
    EXPECT_TRUE(branches().systemsUsing("West").empty());
    SavedSystem saved = systems().open("Plant").value();
    ASSERT_EQ(saved.branches.size(), 3u);
    EXPECT_EQ(saved.branches[0].branchName, "West");
    EXPECT_TRUE(saved.branches[0].deleted);
    // West keeps position 0 and its own main loss of 4 after its branch is gone.
    EXPECT_EQ(saved.branches[0].main.loss, 4.0f) << "its main section stays";
    EXPECT_EQ(saved.branches[1].branchName, "North riser");
    EXPECT_FALSE(saved.branches[1].deleted);

    SystemStore systemStore = systems();
    BranchStore branchStore = branches();
    // deletedBranches names West. openSystem gives nothing while any entry is deleted.
    EXPECT_EQ(deletedBranches(saved, branchStore), std::vector<std::string>{"West"});
    EXPECT_FALSE(openSystem(systemStore, branchStore, "Plant")) << "never balanced without West";
    // Saved again as it is, it keeps West deleted; with West taken out it
    // assembles.
    ASSERT_EQ(systems().save(saved), StoreResult::Done);
    // Saving the opened system as it is keeps West's deleted mark rather than dropping the entry.
    EXPECT_TRUE(systems().open("Plant").value().branches[0].deleted);
    saved.branches.erase(saved.branches.begin());
    ASSERT_EQ(systems().save(saved), StoreResult::Done);
    const HydronicSystem system = openSystem(systemStore, branchStore, "Plant").value();
    ASSERT_EQ(system.branches.size(), 2u);
    // The circuit is still "North 1", taken from the saved branch, though the branch itself is now
    // named "North riser".
    EXPECT_EQ(system.branches[0].branch.circuits.at(0).designation, "North 1");
    EXPECT_EQ(system.branches[0].foot, FootDevice::Controller);
    EXPECT_EQ(system.branches[1].returns.size(), 2u);
    EXPECT_EQ(system.settings.plantLoss, 12.5f);
}

// A file saved before deleted branches were kept: its table is made anew,
// its systems' branches kept, and the rows of branches deleted back then
// (nameless, lost to their systems already) dropped with their returns.
TEST_F(SystemStoreTest, AnOlderTableOfBranchesIsBroughtUpToDate)
{
    // Puts back the branch table in an older layout, where rows refer to a branch only by id. The
    // first row refers to East by id with foot 1. The second refers to id 999, which no branch
    // has, and its return row is keyed to order 1. The system row gives no controller budget,
    // gradient limit or pipe series.
    fixture::execute(file(), "DROP TABLE impianti_rami;"
                             "CREATE TABLE impianti_rami (impianto INTEGER NOT NULL, ordine INTEGER NOT NULL,"
                             " ramo INTEGER NOT NULL, perdita_dorsale REAL NOT NULL, lunghezza_tubo REAL,"
                             " diametro_tubo REAL, rugosita_tubo REAL, zeta_tubo REAL, piede INTEGER NOT NULL,"
                             " PRIMARY KEY (impianto, ordine));"
                             "INSERT INTO impianti (id, nome, perdita_centrale, temperatura_fluido, limite_velocita,"
                             " limite_rumore, dp_min_statica) VALUES (1, 'Old', 5, 70, 1.5, 25, 3);"
                             "INSERT INTO impianti_rami VALUES (1, 0, (SELECT id FROM rami WHERE nome = 'East'),"
                             " 2, NULL, NULL, NULL, NULL, 1);"
                             "INSERT INTO impianti_rami VALUES (1, 1, 999, 3, NULL, NULL, NULL, NULL, 0);"
                             "INSERT INTO impianti_ritorni VALUES (1, 1, 0, 0.5, NULL, NULL, NULL, NULL);");
    // This call performs the upgrade of the older table.
    ASSERT_TRUE(systems().ensureTables());
    const SavedSystem old = systems().open("Old").value();
    // Only the East row survives; the row for id 999 is dropped.
    ASSERT_EQ(old.branches.size(), 1u);
    EXPECT_EQ(old.branches[0].branchName, "East");
    EXPECT_EQ(old.branches[0].foot, FootDevice::FixedOrificeValve);
    // Saved before the controller's budget and the pipe series: the defaults.
    EXPECT_EQ(old.settings.limits.controllerMaxDp, kDefaultControllerMaxDp);
    EXPECT_EQ(old.settings.limits.gradientLimit, kDefaultGradientLimit);
    EXPECT_EQ(old.settings.limits.pipeSeries, PipeSeries::None);
    // The return that belonged to the dropped row is deleted with it.
    EXPECT_EQ(fixture::queryText(file(), "SELECT count(*) FROM impianti_ritorni"), "0");
    ASSERT_EQ(branches().remove("East"), StoreResult::Done);
    // Removing East after the upgrade marks it deleted, so the rebuilt table keeps branch names.
    EXPECT_TRUE(systems().open("Old").value().branches[0].deleted);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(SystemStoreTest, RefusalsLeaveTheSavedSystemAsItWas)
{
    ASSERT_EQ(systems().save(plant("Plant")), StoreResult::Done);
    ASSERT_EQ(systems().save(plant("Other")), StoreResult::Done);
    SavedSystem unknown = plant("Plant");
    unknown.branches[1].branchName = "South";
    unknown.settings.plantLoss = 99.0f;
    // Each call runs while the array is built, in the listed order, before any result is checked.
    const struct {
        const char* name;
        StoreResult result, expected;
    } cases[] = {
        {"BranchNotSaved", systems().save(unknown), StoreResult::Missing},
        {"NoName", systems().save(plant("")), StoreResult::NoName},
        {"RenameToATakenName", systems().rename("Plant", "Other"), StoreResult::NameTaken},
        {"RenameToNothing", systems().rename("Plant", ""), StoreResult::NoName},
        {"RenameAMissingOne", systems().rename("Nothing", "New"), StoreResult::Missing},
        {"RemoveAMissingOne", systems().remove("Nothing"), StoreResult::Missing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
    // Plant must still match the original, including a plant loss of 12.5 and not 99.
    expectSame(systems().open("Plant").value(), plant("Plant"));

    ASSERT_EQ(systems().rename("Plant", "Renamed"), StoreResult::Done);
    expectSame(systems().open("Renamed").value(), plant("Renamed"));
    ASSERT_EQ(systems().remove("Renamed"), StoreResult::Done);
    EXPECT_EQ(systems().names(), std::vector<std::string>{"Other"});
    // Only Other's rows remain: its three branch rows and East's two returns. This shows that
    // remove deletes a system's child rows with it.
    EXPECT_EQ(fixture::queryText(file(), "SELECT count(*) FROM impianti_rami"), "3");
    EXPECT_EQ(fixture::queryText(file(), "SELECT count(*) FROM impianti_ritorni"), "2");
    // Tables made again keep their rows.
    EXPECT_TRUE(systems().ensureTables());
    expectSame(systems().open("Other").value(), plant("Other"));
}

} // namespace
