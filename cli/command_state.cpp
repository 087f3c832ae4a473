/*
 * Prepares the shared state of a command from its common options. Units and run settings are
 * resolved first, so a bad option fails before any file is touched. Then the catalogue is located,
 * opened read only and checked for its fluid table. Only after that is the startup state built,
 * with the resolved language and units copied into it.
 */
#include "cli/command_state.h"

#include "cli/catalogue_search.h"
#include "cli/locale_language.h"
#include "cli/startup_state.h"
#include "db/product_db.h"

#include <cstdlib>
#include <filesystem>

std::string commandState(const CommandSetting& args, ProductDb& db, AppState& state)
{
    Duty units;
    if (std::string error = resolveDuty(args.units, units); !error.empty())
        return error;
    RunSettingTexts settingTexts = args.settings;
    // The locale's language becomes the default; a non-empty --language replaces it inside
    // resolveRunSettings.
    settingTexts.defaultLanguage =
        localeLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    RunSettings settings;
    if (std::string error = resolveRunSettings(settingTexts, settings); !error.empty())
        return error;
    std::string database = args.database;
    if (database.empty()) {
        // Without --db, the first existing candidate is used. When none exists, the message lists
        // every place searched.
        const auto candidates = catalogueCandidates(std::getenv("REZU_WORKDIR"), std::getenv("HOME"));
        const auto found = firstExistingCatalogue(candidates);
        if (!found)
            return noCatalogueMessage(candidates);
        database = found->string();
    }
    std::error_code missing;
    // A missing path or a folder gets this message rather than the generic open failure; the
    // error_code overload keeps the check from throwing.
    if (!std::filesystem::is_regular_file(database, missing))
        return "no catalogue database at " + database;
    if (!db.openReadOnly(database))
        return "cannot open the catalogue database " + database;
    if (!db.checkFluidTable())
        return database + " is not an Arvelo catalogue (no table fluidi)";
    // startupState replaces the whole state, so the resolved language and units must be assigned
    // after it, or they would be lost.
    state = startupState(db);
    state.languageIndex = settings.languageIndex;
    state.engine.flowUnitIndex = units.flowUnitIndex;
    state.engine.pressureUnitIndex = units.pressureUnitIndex;
    state.engine.fluidIndex = units.fluidIndex;
    return {};
}

std::vector<CommandOption> commandSettingOptions(CommandSetting& setting)
{
    // Each entry binds an option to a field of setting, so the pointers stay valid only while
    // setting lives.
    return {
        {"--db", &setting.database,
         "Catalogue database (default: the first of $REZU_WORKDIR/DB/mvd.db, ~/ArveloRezu/DB/mvd.db, DB/mvd.db)"},
        {"--flow-unit", &setting.units.flowUnit, "Flow unit in force, e.g. l/s, m3/h (default l/s)"},
        {"--pressure-unit", &setting.units.pressureUnit, "Pressure unit in force, e.g. kPa (default mbar)"},
        {"--fluid", &setting.units.fluid, "Fluid 0 (water) to 5 (water and glycol 50%)"},
        {"--language", &setting.settings.language,
         std::string("Language, ") + kLanguageChoices + " (default: the locale's, else English)"},
    };
}
