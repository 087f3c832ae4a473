/*
 * Builds the rows that the valve list keeps from a branch's sizing. dutyRow fills in the duty and
 * the unit labels, sizedValveRow adds the product and its setting, and branchValveRows makes one
 * row per circuit whose valve was found. Units are the labels in force, so the rows read in the
 * user's current units.
 */
#include "branch/branch_valve_rows.h"

#include "app/unit_conversion.h"
#include "data/number_text.h"

ProjectRow dutyRow(const AppState& state, float flow, float valveDp, const std::optional<CircuitHeatLoad>& heatLoad,
                   std::string designation)
{
    ProjectRow row;
    row.dP = valveDp;
    row.portata = flow;
    row.fluido = state.engine.fluidIndex;
    // Without a heat load, the row gets power 0 and temperatures 20 and 15, with the power and
    // temperature units in force.
    const CircuitHeatLoad load =
        heatLoad.value_or(CircuitHeatLoad{0.0f, powerUnitLabel(state), 20.0f, 15.0f, temperatureUnitLabel(state)});
    row.potenza = load.power;
    row.t_mandata = load.supplyTemperature;
    row.t_ritorno = load.returnTemperature;
    row.riferimento = std::move(designation);
    row.muP = pressureUnitLabel(state);
    row.muQ = flowUnitLabel(state);
    row.muPower = load.powerUnit;
    row.muTemp = load.temperatureUnit;
    return row;
}

ProjectRow sizedValveRow(const AppState& state, BranchValveKind kind, const BranchValve& valve, float flow,
                         float valveDp, const std::optional<CircuitHeatLoad>& heatLoad, std::string designation)
{
    const bool picv = kind == BranchValveKind::PressureIndependent;
    ProjectRow row = dutyRow(state, flow, valveDp, heatLoad, std::move(designation));
    row.nome_tipo = valve.model;
    row.dimensione = valve.nominalSize;
    row.numero_di_materiale = valve.technicalCode;
    row.presetting = formatResultNumber(valve.presetting);
    // A pressure-independent valve puts its flow at the setting in the kv field and leaves the
    // opening blank. A static valve puts its Kv there and its opening as a percent, so 0.42
    // becomes 42.
    row.kv = formatResultNumber(picv ? valve.flowAtSetting : valve.kvAtSetting);
    row.apertura = picv ? std::string() : formatResultNumber(valve.opening * 100.0f);
    return row;
}

std::vector<ProjectRow> branchValveRows(const AppState& state, const Branch& branch, const BranchResult& result)
{
    std::vector<ProjectRow> rows;
    // Stops at the shorter list and leaves out circuits with no valve found, so a row's position
    // need not match its circuit's number.
    for (std::size_t i = 0; i < branch.circuits.size() && i < result.circuits.size(); ++i) {
        const BranchCircuit& circuit = branch.circuits[i];
        const CircuitResult& sized = result.circuits[i];
        if (sized.valve.found)
            rows.push_back(sizedValveRow(state, circuit.kind, sized.valve, sized.flow, sized.valveDp, circuit.heatLoad,
                                         circuit.designation));
    }
    return rows;
}
