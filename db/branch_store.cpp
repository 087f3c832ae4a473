/*
 * Keeps the saved branches in the SQLite file: one head row in rami per branch (its name and
 * hydraulic limits) and one row per circuit in rami_circuiti, keyed by the branch's id and the
 * circuit's position. ensureTables has to run before the other calls; it creates the tables, adds
 * each group of later columns through addOnce, then creates the systems' tables. save upserts the
 * head row, finds its id again by name and rewrites every circuit inside one transaction. open
 * reads the head row and then the circuits in stored order, taking defaults where later columns
 * are NULL. remove detaches the branch from its systems before deleting its rows.
 */
#include "db/branch_store.h"

#include "db/branch_schema.h"
#include "db/sqlite_columns.h"
#include "db/system_store.h"

namespace {

// The heat load in columns first.. first + 4; none where the power is NULL.
std::optional<CircuitHeatLoad> columnHeatLoad(sqlite3_stmt* statement, int first)
{
    // Only the power decides: when it is NULL the whole load is absent, and the other four columns
    // are not looked at. In open these are columns 5 to 9.
    if (sqlite3_column_type(statement, first) == SQLITE_NULL)
        return std::nullopt;
    return CircuitHeatLoad{columnFloat(statement, first), columnText(statement, first + 1),
                           columnFloat(statement, first + 2), columnFloat(statement, first + 3),
                           columnText(statement, first + 4)};
}

void bindHeatLoad(sqlite3_stmt* statement, int first, const std::optional<CircuitHeatLoad>& heatLoad)
{
    if (!heatLoad) {
        // sqlite3_reset keeps earlier bindings, so all five slots are set to NULL here. Otherwise
        // a circuit without a load would keep the load of the circuit written before it.
        for (int index = first; index < first + 5; ++index)
            sqlite3_bind_null(statement, index);
        return;
    }
    sqlite3_bind_double(statement, first, heatLoad->power);
    bindText(statement, first + 1, heatLoad->powerUnit);
    sqlite3_bind_double(statement, first + 2, heatLoad->supplyTemperature);
    sqlite3_bind_double(statement, first + 3, heatLoad->returnTemperature);
    bindText(statement, first + 4, heatLoad->temperatureUnit);
}

// A kind this program does not know (a file written by a later one) reads
// as the plainest valve rather than as nonsense.
BranchValveKind kindOf(int stored)
{
    // Only the two listed numbers map to their own kinds. For example, a stored 2 reads as
    // PressureIndependent, while 7 or -1 reads as FixedOrifice.
    switch (stored) {
    case static_cast<int>(BranchValveKind::VariableOrifice): return BranchValveKind::VariableOrifice;
    case static_cast<int>(BranchValveKind::PressureIndependent): return BranchValveKind::PressureIndependent;
    default: return BranchValveKind::FixedOrifice;
    }
}

} // namespace

BranchStore::BranchStore(sqlite3* db, std::ostream& errors) : StoreStatements(db, errors) {}

bool BranchStore::ensureTables()
{
    // A null handle fails before any SQL runs. The schema uses IF NOT EXISTS, so running it on an
    // existing file changes nothing.
    if (!db_ || !run(kBranchSchema, "Branch_Tables"))
        return false;
    // Each group of later columns, by the first of its columns.
    const struct {
        const char* table;
        const char* column;
        const char* statements;
    } later[] = {{"rami_circuiti", "potenza", kBranchHeatLoadColumns},
                 {"rami_circuiti", "lunghezza_tubo", kBranchPipeColumns},
                 {"rami", "limite_gradiente", kBranchSizingColumns}};
    // Groups are applied in this order, and the first one that fails ends the call with false.
    for (const auto& group : later)
        if (!addOnce(group.table, group.column, group.statements, "Branch_Tables"))
            return false;
    // The systems' tables come with the branches they name, so that a
    // branch deleted always leaves its systems knowing it.
    return SystemStore(db_, errors_).ensureTables();
}

std::vector<std::string> BranchStore::names()
{
    return namesOf("SELECT nome FROM rami ORDER BY nome", "Branch_Names");
}

std::optional<sqlite3_int64> BranchStore::idOf(const std::string& name)
{
    return StoreStatements::idOf("SELECT id FROM rami WHERE nome = ?1", "Branch_Find", name);
}

std::optional<Branch> BranchStore::open(const std::string& name)
{
    Branch branch;
    sqlite3_int64 id = 0;
    {
        // Columns 3 to 8 can be NULL in files written before they were added.
        const Statement head = prepare("SELECT id, dp_min_statica, limite_rumore, temperatura_fluido, limite_velocita,"
                                       " limite_autorita, limite_dp_regolazione, limite_gradiente, serie_tubi"
                                       " FROM rami WHERE nome = ?1",
                                       "Branch_Open");
        const std::optional<sqlite3_int64> found = stepToNamedRow(head, name);
        // No branch of that name, so there is nothing to return.
        if (!found)
            return std::nullopt;
        id = *found;
        branch.settings.name = name;
        HydraulicLimits& limits = branch.settings.limits;
        limits.minimumStaticDp = columnFloat(head.get(), 1);
        limits.noiseLimit = columnFloat(head.get(), 2);
        // Each NULL limit falls back to its default constant rather than to zero.
        limits.fluidTemperature = columnOptional(head.get(), 3).value_or(kDefaultFluidTemperature);
        limits.velocityLimit = columnOptional(head.get(), 4).value_or(kDefaultVelocityLimit);
        limits.authorityLimit = columnOptional(head.get(), 5).value_or(kDefaultAuthorityLimit);
        limits.controlValveMaxDp = columnOptional(head.get(), 6).value_or(kDefaultControlValveMaxDp);
        limits.gradientLimit = columnOptional(head.get(), 7).value_or(kDefaultGradientLimit);
        limits.pipeSeries = columnPipeSeries(head.get(), 8);
    }
    const Statement rows = prepare("SELECT riferimento, portata, perdita_circuito, perdita_colonna, tipo,"
                                   " potenza, mu_potenza, t_mandata, t_ritorno, mu_temperatura,"
                                   " lunghezza_tubo, diametro_tubo, rugosita_tubo, zeta_tubo, kvs_regolazione"
                                   " FROM rami_circuiti WHERE ramo = ?1 ORDER BY ordine",
                                   "Branch_Open");
    if (!rows)
        return std::nullopt;
    sqlite3_bind_int64(rows.get(), 1, id);
    // Circuits come back in ordine order, which is the index writeCircuits stored. Any step result
    // other than a row ends the loop. The column groups are the heat load at 5 to 9, the pipe from
    // 10 and the Kvs at 14; presettingFound is never read.
    while (sqlite3_step(rows.get()) == SQLITE_ROW)
        branch.circuits.push_back({columnText(rows.get(), 0), columnFloat(rows.get(), 1), columnFloat(rows.get(), 2),
                                   columnFloat(rows.get(), 3), kindOf(sqlite3_column_int(rows.get(), 4)),
                                   columnHeatLoad(rows.get(), 5), columnPipe(rows.get(), 10),
                                   columnOptional(rows.get(), 14)});
    return branch;
}

bool BranchStore::deleteCircuits(sqlite3_int64 id)
{
    const Statement statement = prepare("DELETE FROM rami_circuiti WHERE ramo = ?1", "Branch_Delete");
    if (!statement)
        return false;
    sqlite3_bind_int64(statement.get(), 1, id);
    return finish(statement, "Branch_Delete");
}

// ordine is the vector index, so a branch saved with three circuits gets rows 0, 1 and 2, and open
// returns them in that same order.
bool BranchStore::writeCircuits(sqlite3_int64 id, const std::vector<BranchCircuit>& circuits)
{
    const Statement statement =
        prepare("INSERT INTO rami_circuiti (ramo, ordine, riferimento, portata, perdita_circuito, perdita_colonna,"
                " tipo, potenza, mu_potenza, t_mandata, t_ritorno, mu_temperatura,"
                " lunghezza_tubo, diametro_tubo, rugosita_tubo, zeta_tubo, kvs_regolazione)"
                " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)",
                "Branch_Save");
    if (!statement)
        return false;
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        const BranchCircuit& circuit = circuits[i];
        // The single prepared insert is reused for every circuit. Every parameter is bound again
        // on each pass, because old bindings would otherwise stay in place.
        sqlite3_reset(statement.get());
        sqlite3_bind_int64(statement.get(), 1, id);
        sqlite3_bind_int64(statement.get(), 2, static_cast<sqlite3_int64>(i));
        bindText(statement.get(), 3, circuit.designation);
        sqlite3_bind_double(statement.get(), 4, circuit.flow);
        sqlite3_bind_double(statement.get(), 5, circuit.circuitLoss);
        sqlite3_bind_double(statement.get(), 6, circuit.riserLoss);
        sqlite3_bind_int(statement.get(), 7, static_cast<int>(circuit.kind));
        // The heat load fills 8 to 12, the pipe starts at 13 and the Kvs sits at 17, matching the
        // column list above.
        bindHeatLoad(statement.get(), 8, circuit.heatLoad);
        bindPipe(statement.get(), 13, circuit.pipe);
        bindOptional(statement.get(), 17, circuit.controlValveKvs);
        // The first row that fails stops the write, and save then reports Failed.
        if (!finish(statement, "Branch_Save"))
            return false;
    }
    return true;
}

StoreResult BranchStore::save(const Branch& branch)
{
    // A branch with no name is refused before any transaction starts.
    if (branch.settings.name.empty())
        return StoreResult::NoName;
    return transaction("Branch_Save", [&] {
        // On a name that already exists, the upsert updates the row in place. Its id stays the
        // same, so the impianti_rami rows that point to it stay valid.
        const Statement head =
            prepare("INSERT INTO rami (nome, dp_min_statica, limite_rumore, temperatura_fluido, limite_velocita,"
                    " limite_autorita, limite_dp_regolazione, limite_gradiente, serie_tubi)"
                    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"
                    " ON CONFLICT (nome) DO UPDATE SET dp_min_statica = ?2, limite_rumore = ?3,"
                    " temperatura_fluido = ?4, limite_velocita = ?5, limite_autorita = ?6,"
                    " limite_dp_regolazione = ?7, limite_gradiente = ?8, serie_tubi = ?9",
                    "Branch_Save");
        if (!head)
            return StoreResult::Failed;
        bindText(head.get(), 1, branch.settings.name);
        const HydraulicLimits& limits = branch.settings.limits;
        sqlite3_bind_double(head.get(), 2, limits.minimumStaticDp);
        sqlite3_bind_double(head.get(), 3, limits.noiseLimit);
        sqlite3_bind_double(head.get(), 4, limits.fluidTemperature);
        sqlite3_bind_double(head.get(), 5, limits.velocityLimit);
        sqlite3_bind_double(head.get(), 6, limits.authorityLimit);
        sqlite3_bind_double(head.get(), 7, limits.controlValveMaxDp);
        sqlite3_bind_double(head.get(), 8, limits.gradientLimit);
        // The pipe series is stored as its enum number, which open turns back into a series with
        // columnPipeSeries.
        sqlite3_bind_int(head.get(), 9, static_cast<int>(limits.pipeSeries));
        if (!finish(head, "Branch_Save"))
            return StoreResult::Failed;
        // The id is read back by name because the upsert may have inserted a new row or updated an
        // old one.
        const std::optional<sqlite3_int64> id = idOf(branch.settings.name);
        // The circuits are replaced as a whole, first deleted and then rewritten. A branch saved
        // with fewer circuits than before therefore leaves no old rows behind.
        if (!id || !deleteCircuits(*id) || !writeCircuits(*id, branch.circuits))
            return StoreResult::Failed;
        return StoreResult::Done;
    });
}

StoreResult BranchStore::rename(const std::string& from, const std::string& to)
{
    return renameRow("SELECT id FROM rami WHERE nome = ?1", "UPDATE rami SET nome = ?1 WHERE id = ?2", "Branch_Rename",
                     from, to);
}

std::vector<std::string> BranchStore::systemsUsing(const std::string& name)
{
    // Only systems that still link the branch by id are listed. Links that remove has already
    // cleared to NULL do not match here.
    return namesOf("SELECT DISTINCT i.nome FROM impianti i JOIN impianti_rami b ON b.impianto = i.id"
                   " JOIN rami r ON r.id = b.ramo WHERE r.nome = ?1 ORDER BY i.nome",
                   "Branch_Systems", name);
}

StoreResult BranchStore::remove(const std::string& name)
{
    return transaction("Branch_Delete", [&] {
        const std::optional<sqlite3_int64> id = idOf(name);
        if (!id)
            return StoreResult::Missing;
        const Statement statement = prepare("DELETE FROM rami WHERE id = ?1", "Branch_Delete");
        // The systems that have it keep its place and its name, never its id.
        const Statement leave =
            prepare("UPDATE impianti_rami SET ramo = NULL, nome_ramo = ?2 WHERE ramo = ?1", "Branch_Delete");
        // Both statements are prepared before anything is changed. The circuits go first, then the
        // systems' links, and the head row last.
        if (!statement || !leave || !deleteCircuits(*id))
            return StoreResult::Failed;
        sqlite3_bind_int64(leave.get(), 1, *id);
        bindText(leave.get(), 2, name);
        if (!finish(leave, "Branch_Delete"))
            return StoreResult::Failed;
        // The head row is deleted only after the links no longer hold its id.
        sqlite3_bind_int64(statement.get(), 1, *id);
        return finish(statement, "Branch_Delete") ? StoreResult::Done : StoreResult::Failed;
    });
}
