/*
 * Appends the simulation's tables to a design report. The circuits' table is always added, titled
 * with the pump head and total flow, while the controllers' and fitter's tables are added only
 * when they have rows.
 */
#include "simulation/simulation_report.h"

#include "data/text_table.h"
#include "simulation/simulation_text_ids.h"

void appendSimulation(DesignReport& report, const AppState& state, const SimulationTexts& texts,
                      const BalanceTexts& fitter)
{
    // Looks up a caption by its id in the language chosen in the state.
    const auto text = [&state](int id) { return std::u16string(TextTable::text(state.languageIndex, id)); };
    const BalanceTexts& circuits = texts.circuits;
    report.tables.push_back({text(simulation_text::kSimulation) + u": " + circuits.pumpHeadCaption + u" " +
                                 circuits.pumpHeadValue + u", " + circuits.totalFlowCaption + u" " +
                                 circuits.totalFlowValue,
                             circuits.headers, circuits.rows});
    if (!texts.controllers.rows.empty())
        report.tables.push_back(
            {text(simulation_text::kControllerState), texts.controllers.headers, texts.controllers.rows});
    if (!fitter.rows.empty())
        report.tables.push_back({text(simulation_text::kFitterSettings), fitter.headers, fitter.rows});
}
