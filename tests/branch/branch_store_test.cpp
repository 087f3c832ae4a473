/*
 * Tests the store that keeps branches in a project database, each test starting from a freshly
 * opened projects schema whose tables `ensureTables` has made. Every call goes through a new
 * `BranchStore` built on the same handle and error stream, so whatever a test reads back comes
 * from the database and not from an object's memory. Round trips are checked field by field with
 * `expectSame`, and row counts come from plain SQL on the tables `rami` and `rami_circuiti`. A
 * trigger forces a failed save, and a hand-made older schema checks that missing columns are
 * added. Tests that should succeed also require the error stream to stay empty.
 */
#include "db/branch_schema.h"
#include "db/branch_store.h"
#include "tests/db/product_db_fixture.h"

namespace {

class BranchStoreTest : public ProductDbFixture {
protected:
    // The database is opened before the tables are ensured, because the store works on the open
    // handle. The ASSERT stops a test before it runs against missing tables.
    void SetUp() override
    {
        openWith(fixture::projectsSchema());
        ASSERT_TRUE(store().ensureTables());
    }

    // The count comes back as text, so callers compare it with "1" or "3" and not with a number.
    // The table name is pasted into the SQL, which is why only the fixed table names are passed
    // here.
    std::string count(const std::string& table) { return fixture::queryText(file(), "SELECT count(*) FROM " + table); }

    BranchStore store() { return BranchStore(db.handle(), errors); }
};

// The brace list sets the first two limits, a static minimum of 2.5 and a noise limit of 30, which
// match the columns the older schema test inserts. Every other limit keeps its default.
Branch riser(const std::string& name, std::vector<BranchCircuit> circuits)
{
    Branch branch;
    branch.settings = {name, {2.5f, 30.0f}};
    branch.circuits = std::move(circuits);
    return branch;
}

// Floats are compared with EXPECT_EQ, so each stored value has to come back bit for bit. The size
// ASSERT keeps the loop from indexing past the shorter list.
void expectSame(const Branch& read, const Branch& written)
{
    EXPECT_EQ(read.settings.name, written.settings.name);
    EXPECT_EQ(read.settings.limits.minimumStaticDp, written.settings.limits.minimumStaticDp);
    EXPECT_EQ(read.settings.limits.noiseLimit, written.settings.limits.noiseLimit);
    EXPECT_EQ(read.settings.limits.fluidTemperature, written.settings.limits.fluidTemperature);
    EXPECT_EQ(read.settings.limits.velocityLimit, written.settings.limits.velocityLimit);
    EXPECT_EQ(read.settings.limits.authorityLimit, written.settings.limits.authorityLimit);
    EXPECT_EQ(read.settings.limits.controlValveMaxDp, written.settings.limits.controlValveMaxDp);
    EXPECT_EQ(read.settings.limits.gradientLimit, written.settings.limits.gradientLimit);
    EXPECT_EQ(read.settings.limits.pipeSeries, written.settings.limits.pipeSeries);
    ASSERT_EQ(read.circuits.size(), written.circuits.size());
    for (std::size_t i = 0; i < read.circuits.size(); ++i) {
        EXPECT_EQ(read.circuits[i].designation, written.circuits[i].designation);
        EXPECT_EQ(read.circuits[i].flow, written.circuits[i].flow);
        EXPECT_EQ(read.circuits[i].circuitLoss, written.circuits[i].circuitLoss);
        EXPECT_EQ(read.circuits[i].riserLoss, written.circuits[i].riserLoss);
        EXPECT_EQ(read.circuits[i].kind, written.circuits[i].kind);
        // Both optionals must agree on being present before their fields are compared, so a heat
        // load or pipe left behind by an earlier save fails here.
        ASSERT_EQ(read.circuits[i].heatLoad.has_value(), written.circuits[i].heatLoad.has_value());
        if (const auto& load = written.circuits[i].heatLoad) {
            EXPECT_EQ(read.circuits[i].heatLoad->power, load->power);
            EXPECT_EQ(read.circuits[i].heatLoad->powerUnit, load->powerUnit);
            EXPECT_EQ(read.circuits[i].heatLoad->supplyTemperature, load->supplyTemperature);
            EXPECT_EQ(read.circuits[i].heatLoad->returnTemperature, load->returnTemperature);
            EXPECT_EQ(read.circuits[i].heatLoad->temperatureUnit, load->temperatureUnit);
        }
        ASSERT_EQ(read.circuits[i].pipe.has_value(), written.circuits[i].pipe.has_value());
        if (const auto& pipe = written.circuits[i].pipe) {
            EXPECT_EQ(read.circuits[i].pipe->lengthM, pipe->lengthM);
            EXPECT_EQ(read.circuits[i].pipe->innerDiameterMm, pipe->innerDiameterMm);
            EXPECT_EQ(read.circuits[i].pipe->roughnessMm, pipe->roughnessMm);
            EXPECT_EQ(read.circuits[i].pipe->zeta, pipe->zeta);
        }
        EXPECT_EQ(read.circuits[i].controlValveKvs, written.circuits[i].controlValveKvs);
    }
}

// Three circuits, one of each valve kind. They cover a flow of 1/3 that decimal text cannot hold
// exactly, a zero circuit loss, and one heat load. The first designation mixes a quote with
// escaped bytes, which must come back unchanged. The last three fields are heat load, pipe and
// control-valve Kvs.
const std::vector<BranchCircuit> kThree = {
    {"O'Neill \xE2\x80\x93 B\xC3\xBCro", 1.0f / 3.0f, 12.25f, 4.0f, BranchValveKind::VariableOrifice, std::nullopt,
     std::nullopt, std::nullopt},
    {"Zone 2", 0.125f, 8.0f, 0.1f, BranchValveKind::PressureIndependent,
     CircuitHeatLoad{20.9f, "kW", 70.0f, 60.0f, "C"}, std::nullopt, std::nullopt},
    {"Zone 3", 2.0f, 0.0f, 3.0f, BranchValveKind::FixedOrifice, std::nullopt, std::nullopt, std::nullopt},
};

// The circuits of kThree with a pipe section and a control valve each, in a
// branch whose pipe settings are not the defaults.
Branch piped(const std::string& name)
{
    Branch branch = riser(name, kThree);
    branch.settings.limits.fluidTemperature = 45.5f;
    branch.settings.limits.velocityLimit = 0.7f;
    branch.settings.limits.authorityLimit = 0.3f;
    branch.settings.limits.controlValveMaxDp = 15.5f;
    branch.settings.limits.gradientLimit = 120.0f;
    branch.settings.limits.pipeSeries = PipeSeries::Multilayer;
    // Only circuits 0 and 2 get pipes, with different roughness, and only circuit 0 gets a control
    // valve, so the save handles a mix of present and absent values.
    branch.circuits[0].pipe = PipeSection{12.5f, 27.3f, 0.045f, 3.5f};
    branch.circuits[0].controlValveKvs = 2.5f;
    branch.circuits[2].pipe = PipeSection{4.0f, 53.1f, 0.0015f, 0.0f};
    return branch;
}

TEST_F(BranchStoreTest, SavedBranchesReadBackExactlyInOrderAndByName)
{
    const Branch first = riser("Riser B", kThree);
    // The name holds a semicolon, a quote-free SQL statement and a table name. It has to be stored
    // as plain text, listed, and found again by the exact same string.
    const Branch second = riser("Riser A; DROP TABLE rami", {kThree[1]});
    ASSERT_EQ(store().save(first), StoreResult::Done);
    ASSERT_EQ(store().save(second), StoreResult::Done);
    // `names()` comes back sorted, not in save order: this name was saved second but is listed
    // first.
    EXPECT_EQ(store().names(), (std::vector<std::string>{"Riser A; DROP TABLE rami", "Riser B"}));
    expectSame(store().open("Riser B").value(), first);
    expectSame(store().open("Riser A; DROP TABLE rami").value(), second);
    EXPECT_FALSE(store().open("Riser C"));
    EXPECT_TRUE(errors.str().empty()) << errors.str();
}

TEST_F(BranchStoreTest, PipeSectionsControlValvesAndTheirSettingsReadBack)
{
    ASSERT_EQ(store().save(piped("Riser P")), StoreResult::Done);
    expectSame(store().open("Riser P").value(), piped("Riser P"));
    // Saved again without them, none is left behind.
    ASSERT_EQ(store().save(riser("Riser P", kThree)), StoreResult::Done);
    expectSame(store().open("Riser P").value(), riser("Riser P", kThree));
    EXPECT_TRUE(errors.str().empty()) << errors.str();
}

TEST_F(BranchStoreTest, SavingUnderTheSameNameReplacesTheBranch)
{
    ASSERT_EQ(store().save(riser("Riser A", kThree)), StoreResult::Done);
    Branch shorter = riser("Riser A", {kThree[2]});
    shorter.settings.limits.noiseLimit = 20.0f;
    ASSERT_EQ(store().save(shorter), StoreResult::Done);
    expectSame(store().open("Riser A").value(), shorter);
    // One branch row and one circuit row remain, so replacing a branch deletes its old circuits
    // rather than adding to them.
    EXPECT_EQ(count("rami"), "1");
    EXPECT_EQ(count("rami_circuiti"), "1");
    EXPECT_EQ(store().save(riser("", kThree)), StoreResult::NoName);
}

TEST_F(BranchStoreTest, RenameAndDelete)
{
    ASSERT_EQ(store().save(riser("Riser A", kThree)), StoreResult::Done);
    ASSERT_EQ(store().save(riser("Riser B", {kThree[0]})), StoreResult::Done);

    EXPECT_EQ(store().rename("Riser A", "Riser B"), StoreResult::NameTaken);
    EXPECT_EQ(store().rename("Riser C", "Riser D"), StoreResult::Missing);
    EXPECT_EQ(store().rename("Riser A", ""), StoreResult::NoName);
    // After three refused renames the branch still opens with its three circuits under its old
    // name.
    EXPECT_EQ(store().open("Riser A").value().circuits.size(), 3u) << "a refused rename changes nothing";

    EXPECT_EQ(store().rename("Riser A", "Riser C"), StoreResult::Done);
    EXPECT_EQ(store().names(), (std::vector<std::string>{"Riser B", "Riser C"}));
    EXPECT_EQ(store().open("Riser C").value().circuits.size(), 3u);

    EXPECT_EQ(store().remove("Riser C"), StoreResult::Done);
    EXPECT_EQ(store().remove("Riser C"), StoreResult::Missing);
    EXPECT_EQ(store().names(), (std::vector<std::string>{"Riser B"}));
    // Riser B's single circuit is the only row left, so removing a branch takes its circuit rows
    // with it.
    EXPECT_EQ(count("rami_circuiti"), "1") << "the circuits go with their branch";
    EXPECT_TRUE(errors.str().empty()) << errors.str();
}

TEST_F(BranchStoreTest, AFailedSaveLeavesTheSavedBranchAsItWas)
{
    ASSERT_EQ(store().save(riser("Riser A", kThree)), StoreResult::Done);
    // The trigger aborts only the insert of a circuit named 'bad'. That circuit comes second, so
    // earlier writes of the same save have already run when the abort happens.
    fixture::execute(file(), "CREATE TRIGGER refuse BEFORE INSERT ON rami_circuiti WHEN NEW.riferimento = 'bad'"
                             " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    Branch changed =
        riser("Riser A", {kThree[0], {"bad", 1.0f, 1.0f, 1.0f, BranchValveKind::FixedOrifice, std::nullopt,
                                      std::nullopt, std::nullopt}});
    // A changed branch-level value shows whether the branch row was rewritten even though the
    // circuits failed.
    changed.settings.limits.minimumStaticDp = 9.0f;
    EXPECT_EQ(store().save(changed), StoreResult::Failed);
    EXPECT_EQ(errors.str(), "SQL error Branch_Save: refused\n");
    // The old branch reads back whole, so the save is undone as one unit.
    expectSame(store().open("Riser A").value(), riser("Riser A", kThree));
}

TEST_F(BranchStoreTest, TablesAreCreatedOnceAndKeepTheirRows)
{
    ASSERT_EQ(store().save(riser("Riser A", kThree)), StoreResult::Done);
    EXPECT_TRUE(store().ensureTables());
    EXPECT_EQ(count("rami_circuiti"), "3");
    expectSame(store().open("Riser A").value(), riser("Riser A", kThree));
}

// A file saved before circuits kept their heat load and their pipes: its
// circuits read back as they were, without them, its branch with the
// default pipe settings, and the next save keeps them.
TEST_F(BranchStoreTest, TablesWithoutTheLaterColumnsGetThem)
{
    // The older schema lacks every column added later. Its circuit type 0 must read as
    // FixedOrifice, matching kThree's third circuit.
    fixture::execute(file(), "DROP TABLE rami; DROP TABLE rami_circuiti;"
                             "CREATE TABLE rami (id INTEGER PRIMARY KEY, nome TEXT NOT NULL UNIQUE,"
                             " dp_min_statica REAL NOT NULL, limite_rumore REAL NOT NULL);"
                             "CREATE TABLE rami_circuiti (ramo INTEGER NOT NULL, ordine INTEGER NOT NULL,"
                             " riferimento TEXT NOT NULL, portata REAL NOT NULL, perdita_circuito REAL NOT NULL,"
                             " perdita_colonna REAL NOT NULL, tipo INTEGER NOT NULL, PRIMARY KEY (ramo, ordine));"
                             "INSERT INTO rami VALUES (1, 'Riser A', 2.5, 30);"
                             "INSERT INTO rami_circuiti VALUES (1, 0, 'Zone 3', 2, 0, 3, 0);");
    ASSERT_TRUE(store().ensureTables());
    expectSame(store().open("Riser A").value(), riser("Riser A", {kThree[2]}));
    ASSERT_EQ(store().save(piped("Riser A")), StoreResult::Done);
    expectSame(store().open("Riser A").value(), piped("Riser A"));
    // A second `ensureTables` on the upgraded tables must succeed without trying to add the
    // columns again.
    EXPECT_TRUE(store().ensureTables()) << "the columns are added once";
    EXPECT_TRUE(errors.str().empty()) << errors.str();
}

} // namespace
