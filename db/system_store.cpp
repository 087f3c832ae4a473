/*
 * Reads and writes saved systems across three tables: one impianti row per system with its
 * settings, one impianti_rami row per branch place in main order, and impianti_ritorni rows keyed
 * by that place. Saving upserts the head row, then deletes and rewrites every branch and return
 * row in one transaction, so a failing branch lookup leaves the saved system as it was. Opening
 * reads the head, then each branch with its returns, naming a branch from rami while it still
 * exists. The free functions pair a SavedSystem with the branch store to list missing branches or
 * build a full HydronicSystem.
 */
#include "db/system_store.h"

#include "db/branch_schema.h"
#include "db/sqlite_columns.h"
#include "db/system_schema.h"

#include <algorithm>

namespace {

// Both find a row's id by name with the name as ?1, the shape idOf and stepToNamedRow expect.
constexpr const char* kSystemId = "SELECT id FROM impianti WHERE nome = ?1";
constexpr const char* kBranchId = "SELECT id FROM rami WHERE nome = ?1";

// A device this program does not know (a file written by a later one) reads
// as none rather than as nonsense.
FootDevice footOf(int stored)
{
    // Any number other than the three devices' own values reads as None.
    switch (stored) {
    case static_cast<int>(FootDevice::FixedOrificeValve): return FootDevice::FixedOrificeValve;
    case static_cast<int>(FootDevice::VariableOrificeValve): return FootDevice::VariableOrificeValve;
    case static_cast<int>(FootDevice::Controller): return FootDevice::Controller;
    default: return FootDevice::None;
    }
}

} // namespace

SystemStore::SystemStore(sqlite3* db, std::ostream& errors) : StoreStatements(db, errors) {}

bool SystemStore::ensureTables()
{
    // The branches' table first: a system names its branches by it.
    static const std::string migration =
        std::string(kSystemBranchesSetAside) + kSystemSchema + kSystemBranchesCopiedBack;
    // The migration text is built on the first call only. kBranchSchema runs before anything else
    // since the copy-back selects ids from rami; kSystemSchema then creates whatever is lacking.
    // When impianti_rami has no nome_ramo, the migration renames it, lets the schema recreate it
    // in the new shape and copies rows back. limite_gradiente alone stands for the three sizing
    // columns, added together. A null db_ returns false before any statement.
    return db_ && run(kBranchSchema, "System_Tables") && run(kSystemSchema, "System_Tables") &&
           addOnce("impianti_rami", "nome_ramo", migration.c_str(), "System_Tables") &&
           addOnce("impianti", "limite_gradiente", kSystemSizingColumns, "System_Tables");
}

std::vector<std::string> SystemStore::names()
{
    return namesOf("SELECT nome FROM impianti ORDER BY nome", "System_Names");
}

std::optional<SavedSystem> SystemStore::open(const std::string& name)
{
    SavedSystem system;
    sqlite3_int64 id = 0;
    {
        // Scoped so head is finalized once its row is copied into system; columns 6 and 7 are NULL
        // in files written before them and fall back to the defaults.
        const Statement head = prepare("SELECT id, perdita_centrale, temperatura_fluido, limite_velocita,"
                                       " limite_rumore, dp_min_statica, limite_dp_regolatore, limite_gradiente,"
                                       " serie_tubi FROM impianti WHERE nome = ?1",
                                       "System_Open");
        const std::optional<sqlite3_int64> found = stepToNamedRow(head, name);
        if (!found)
            return std::nullopt;
        id = *found;
        system.settings.name = name;
        system.settings.plantLoss = columnFloat(head.get(), 1);
        HydraulicLimits& limits = system.settings.limits;
        limits.fluidTemperature = columnFloat(head.get(), 2);
        limits.velocityLimit = columnFloat(head.get(), 3);
        limits.noiseLimit = columnFloat(head.get(), 4);
        limits.minimumStaticDp = columnFloat(head.get(), 5);
        limits.controllerMaxDp = columnOptional(head.get(), 6).value_or(kDefaultControllerMaxDp);
        limits.gradientLimit = columnOptional(head.get(), 7).value_or(kDefaultGradientLimit);
        limits.pipeSeries = columnPipeSeries(head.get(), 8);
    }
    // A branch still in rami shows its current name, so a rename carries over; a deleted one shows
    // nome_ramo, and '' when neither is set. Column 8 is the deleted flag: true when ramo is NULL
    // or names an id no longer in rami.
    const Statement rows = prepare("SELECT coalesce(r.nome, b.nome_ramo, ''), b.perdita_dorsale, b.lunghezza_tubo,"
                                   " b.diametro_tubo, b.rugosita_tubo, b.zeta_tubo, b.piede, b.ordine, r.id IS NULL"
                                   " FROM impianti_rami b LEFT JOIN rami r ON r.id = b.ramo"
                                   " WHERE b.impianto = ?1 ORDER BY b.ordine",
                                   "System_Open");
    // Prepared once and reused per branch; returns are matched by the stored ordine (column 7),
    // which writeBranches writes as the branch's index.
    const Statement returns = prepare("SELECT perdita, lunghezza_tubo, diametro_tubo, rugosita_tubo, zeta_tubo"
                                      " FROM impianti_ritorni WHERE impianto = ?1 AND ordine_ramo = ?2"
                                      " ORDER BY ordine",
                                      "System_Open");
    // Either statement failing makes the whole open fail, though the head was found.
    if (!rows || !returns)
        return std::nullopt;
    sqlite3_bind_int64(rows.get(), 1, id);
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        SavedSystemBranch branch{columnText(rows.get(), 0),
                                 {columnFloat(rows.get(), 1), columnPipe(rows.get(), 2)},
                                 footOf(sqlite3_column_int(rows.get(), 6)),
                                 {},
                                 sqlite3_column_int(rows.get(), 8) != 0};
        // Reset before rebinding, so each branch's query starts afresh.
        sqlite3_reset(returns.get());
        sqlite3_bind_int64(returns.get(), 1, id);
        sqlite3_bind_int64(returns.get(), 2, sqlite3_column_int64(rows.get(), 7));
        while (sqlite3_step(returns.get()) == SQLITE_ROW)
            branch.returns.push_back({columnFloat(returns.get(), 0), columnPipe(returns.get(), 1)});
        system.branches.push_back(std::move(branch));
    }
    return system;
}

bool SystemStore::deleteRows(sqlite3_int64 id)
{
    // Both tables are keyed by impianto; the first failure stops here and leaves the caller's
    // transaction to roll back.
    for (const char* sql :
         {"DELETE FROM impianti_rami WHERE impianto = ?1", "DELETE FROM impianti_ritorni WHERE impianto = ?1"}) {
        const Statement statement = prepare(sql, "System_Delete");
        if (!statement)
            return false;
        sqlite3_bind_int64(statement.get(), 1, id);
        if (!finish(statement, "System_Delete"))
            return false;
    }
    return true;
}

StoreResult SystemStore::writeBranches(sqlite3_int64 id, const std::vector<SavedSystemBranch>& branches)
{
    const Statement branch = prepare("INSERT INTO impianti_rami (impianto, ordine, ramo, perdita_dorsale,"
                                     " lunghezza_tubo, diametro_tubo, rugosita_tubo, zeta_tubo, piede, nome_ramo)"
                                     " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                                     "System_Save");
    const Statement back = prepare("INSERT INTO impianti_ritorni (impianto, ordine_ramo, ordine, perdita,"
                                   " lunghezza_tubo, diametro_tubo, rugosita_tubo, zeta_tubo)"
                                   " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                                   "System_Save");
    if (!branch || !back)
        return StoreResult::Failed;
    for (std::size_t j = 0; j < branches.size(); ++j) {
        const SavedSystemBranch& saved = branches[j];
        sqlite3_reset(branch.get());
        // Cleared because each row binds only one of ?3 (ramo) and ?10 (nome_ramo); without it a
        // deleted branch after a saved one would keep the earlier ramo id. The one left unbound is
        // stored as NULL.
        sqlite3_clear_bindings(branch.get());
        // A deleted branch keeps its name; a saved one is its id alone.
        if (saved.deleted) {
            bindText(branch.get(), 10, saved.branchName);
        } else {
            // A branch not marked deleted whose name rami no longer has returns Missing, and the
            // whole save rolls back.
            const std::optional<sqlite3_int64> branchId = idOf(kBranchId, "System_Find", saved.branchName);
            if (!branchId)
                return StoreResult::Missing;
            sqlite3_bind_int64(branch.get(), 3, *branchId);
        }
        sqlite3_bind_int64(branch.get(), 1, id);
        // The vector index becomes ordine: the third branch is stored as 2, and its returns as
        // ordine_ramo 2 with ordine 0, 1 and so on.
        sqlite3_bind_int64(branch.get(), 2, static_cast<sqlite3_int64>(j));
        sqlite3_bind_double(branch.get(), 4, saved.main.loss);
        bindPipe(branch.get(), 5, saved.main.pipe);
        sqlite3_bind_int(branch.get(), 9, static_cast<int>(saved.foot));
        if (!finish(branch, "System_Save"))
            return StoreResult::Failed;
        for (std::size_t i = 0; i < saved.returns.size(); ++i) {
            // Not cleared: all eight parameters are bound for every return, bindPipe binding NULLs
            // where no pipe is given.
            sqlite3_reset(back.get());
            sqlite3_bind_int64(back.get(), 1, id);
            sqlite3_bind_int64(back.get(), 2, static_cast<sqlite3_int64>(j));
            sqlite3_bind_int64(back.get(), 3, static_cast<sqlite3_int64>(i));
            sqlite3_bind_double(back.get(), 4, saved.returns[i].loss);
            bindPipe(back.get(), 5, saved.returns[i].pipe);
            if (!finish(back, "System_Save"))
                return StoreResult::Failed;
        }
    }
    return StoreResult::Done;
}

StoreResult SystemStore::save(const SavedSystem& system)
{
    if (system.settings.name.empty())
        return StoreResult::NoName;
    return transaction("System_Save", [&] {
        // The upsert keeps an existing system's id rather than adding a row per save; its branch
        // and return rows are then rewritten in full.
        const Statement head = prepare("INSERT INTO impianti (nome, perdita_centrale, temperatura_fluido,"
                                       " limite_velocita, limite_rumore, dp_min_statica, limite_dp_regolatore,"
                                       " limite_gradiente, serie_tubi) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"
                                       " ON CONFLICT (nome) DO UPDATE SET perdita_centrale = ?2,"
                                       " temperatura_fluido = ?3, limite_velocita = ?4, limite_rumore = ?5,"
                                       " dp_min_statica = ?6, limite_dp_regolatore = ?7, limite_gradiente = ?8,"
                                       " serie_tubi = ?9",
                                       "System_Save");
        if (!head)
            return StoreResult::Failed;
        const SystemSettings& settings = system.settings;
        bindText(head.get(), 1, settings.name);
        sqlite3_bind_double(head.get(), 2, settings.plantLoss);
        sqlite3_bind_double(head.get(), 3, settings.limits.fluidTemperature);
        sqlite3_bind_double(head.get(), 4, settings.limits.velocityLimit);
        sqlite3_bind_double(head.get(), 5, settings.limits.noiseLimit);
        sqlite3_bind_double(head.get(), 6, settings.limits.minimumStaticDp);
        sqlite3_bind_double(head.get(), 7, settings.limits.controllerMaxDp);
        sqlite3_bind_double(head.get(), 8, settings.limits.gradientLimit);
        sqlite3_bind_int(head.get(), 9, static_cast<int>(settings.limits.pipeSeries));
        if (!finish(head, "System_Save"))
            return StoreResult::Failed;
        // Looked up by name afterwards, which gives the id both for a new row and an updated one.
        const std::optional<sqlite3_int64> id = idOf(kSystemId, "System_Find", settings.name);
        if (!id || !deleteRows(*id))
            return StoreResult::Failed;
        // Missing or Failed from writeBranches makes transaction roll back the head row too.
        return writeBranches(*id, system.branches);
    });
}

StoreResult SystemStore::rename(const std::string& from, const std::string& to)
{
    // Branch and return rows refer to the system by id, so only nome changes.
    return renameRow(kSystemId, "UPDATE impianti SET nome = ?1 WHERE id = ?2", "System_Rename", from, to);
}

StoreResult SystemStore::remove(const std::string& name)
{
    return transaction("System_Delete", [&] {
        const std::optional<sqlite3_int64> id = idOf(kSystemId, "System_Find", name);
        if (!id)
            return StoreResult::Missing;
        // Prepared before the child rows go, so a failed prepare deletes nothing; the three
        // deletions commit together or not at all.
        const Statement statement = prepare("DELETE FROM impianti WHERE id = ?1", "System_Delete");
        if (!statement || !deleteRows(*id))
            return StoreResult::Failed;
        sqlite3_bind_int64(statement.get(), 1, *id);
        return finish(statement, "System_Delete") ? StoreResult::Done : StoreResult::Failed;
    });
}

std::vector<std::string> deletedBranches(const SavedSystem& saved, RecordStore<Branch>& branches)
{
    // Names are fetched once; an entry counts as deleted when flagged so or when its name is no
    // longer saved, and an entry listed twice is named twice.
    const std::vector<std::string> names = branches.names();
    std::vector<std::string> deleted;
    for (const SavedSystemBranch& entry : saved.branches)
        if (entry.deleted || std::find(names.begin(), names.end(), entry.branchName) == names.end())
            deleted.push_back(entry.branchName);
    return deleted;
}

std::optional<HydronicSystem> withSavedBranches(const SavedSystem& saved, RecordStore<Branch>& branches)
{
    HydronicSystem system;
    system.settings = saved.settings;
    for (const SavedSystemBranch& entry : saved.branches) {
        // Any deleted or unopenable branch yields no system at all rather than one with a gap;
        // deletedBranches names what is lacking.
        std::optional<Branch> branch = entry.deleted ? std::nullopt : branches.open(entry.branchName);
        if (!branch)
            return std::nullopt;
        // Branches keep the saved order, each pairing the branch as now saved with its stored main
        // section, foot device and returns.
        system.branches.push_back({std::move(*branch), entry.main, entry.foot, entry.returns});
    }
    return system;
}

std::optional<HydronicSystem> openSystem(SystemStore& systems, BranchStore& branches, const std::string& name)
{
    // The saved system is read first; its branches are then opened by name from the branch store.
    const std::optional<SavedSystem> saved = systems.open(name);
    if (!saved)
        return std::nullopt;
    return withSavedBranches(*saved, branches);
}
