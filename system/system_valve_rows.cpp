/*
 * Builds the valve-list rows for a whole system by walking each branch in step with its result.
 * Each branch adds its foot device first, under the branch's name, then its circuits' valve rows,
 * which are renamed through fedDesignation.
 */
#include "system/system_valve_rows.h"

#include "branch/branch_valve_rows.h"
#include "system/fed_designation.h"

namespace {

// A controller carries no presetting: the valve list keeps it as the main
// window does, its setpoint as the drop it holds.
ProjectRow controllerRow(const AppState& state, const DpcvRow& controller, float flow, float setpoint,
                         const std::string& designation)
{
    // The setpoint goes in as the drop, and std::nullopt leaves the presetting empty. The
    // catalogue's model, size and code then overwrite what dutyRow filled in.
    ProjectRow row = dutyRow(state, flow, setpoint, std::nullopt, designation);
    row.nome_tipo = controller.model;
    row.dimensione = controller.nominalSize;
    row.numero_di_materiale = controller.technicalCode;
    return row;
}

void addFootDevice(std::vector<ProjectRow>& rows, const AppState& state, const std::string& name,
                   const SystemBranchResult& branch)
{
    const FootResult& foot = branch.foot;
    switch (foot.device) {
    case FootDevice::FixedOrificeValve:
    case FootDevice::VariableOrificeValve:
        // A static valve that was not found, or a Controller case without a controller, adds no
        // row.
        if (foot.valve.found)
            rows.push_back(sizedValveRow(state,
                                         foot.device == FootDevice::FixedOrificeValve ? BranchValveKind::FixedOrifice
                                                                                      : BranchValveKind::VariableOrifice,
                                         foot.valve, branch.flow, foot.drop, std::nullopt, name));
        break;
    case FootDevice::Controller:
        if (foot.controller)
            rows.push_back(controllerRow(state, foot.controller->product, branch.flow, foot.setpoint, name));
        break;
    case FootDevice::None: break;
    }
}

} // namespace

std::vector<ProjectRow> systemValveRows(const AppState& state, const HydronicSystem& system,
                                        const SystemResult& result)
{
    std::vector<ProjectRow> rows;
    // The loop stops at the shorter of the two lists, so branches without a result are skipped.
    for (std::size_t j = 0; j < system.branches.size() && j < result.branches.size(); ++j) {
        const std::string& name = system.branches[j].branch.settings.name;
        addFootDevice(rows, state, name, result.branches[j]);
        for (ProjectRow& row : branchValveRows(state, system.branches[j].branch, result.branches[j].branch)) {
            // Each circuit's designation is replaced by the one fedDesignation builds from the
            // branch name and the circuit's own.
            row.riferimento = fedDesignation(name, row.riferimento);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}
