// What the system window hands on: its valves to the valve list with the
// figures the system feeds them at (every foot device under its branch's
// name, every circuit's valve under its branch's name and its own
// designation), and its design to a printed report.
#include "windows/system/system_window.h"

#include "app/user_messages.h"
#include "commissioning/commissioning_protocol.h"
#include "report/design_report.h"
#include "simulation/simulation_text_ids.h"
#include "system/fed_designation.h"
#include "system/system_result_texts.h"
#include "system/system_valve_rows.h"
#include "valve_list/valve_list_hand_over.h"
#include "windows/common/file_export.h"
#include "windows/simulation/simulation_dlg.h"

void SystemWindow::addToValveList()
{
    if (!result_)
        return; // the button is disabled until the system is calculated
    // Every drop rests on the pump head: without a valid one none is right.
    if (!result_->complete) {
        services_.messages.showMessage(systemResultTexts(state_, balanced_, *result_).incomplete);
        return;
    }
    services_.messages.showMessage(handOverToValveList(db_, state_.languageIndex,
                                                       systemValveRows(state_, balanced_, *result_), state_.projects));
}

void SystemWindow::printReport()
{
    if (!result_)
        return; // the button is disabled until the system is calculated
    printDesignReport(systemDesignReport(state_, balanced_, *result_, todayIsoDate()));
}

void SystemWindow::printDesignReport(const DesignReport& report)
{
    exportToFile(services_.messages, services_.files, services_.exportFolder, state_.languageIndex,
                 {u"PDF (*.pdf)", u"pdf"}, [this, &report] { return services_.reports.reportPdf(report); });
}

void SystemWindow::simulate()
{
    if (!result_ || !result_->complete)
        return;
    std::vector<std::string> designations;
    std::vector<std::string> own;
    std::vector<std::string> branchNames;
    for (const SystemBranch& branch : balanced_.branches) {
        branchNames.push_back(branch.branch.settings.name);
        for (const BranchCircuit& circuit : branch.branch.circuits) {
            designations.push_back(fedDesignation(branch.branch.settings.name, circuit.designation));
            own.push_back(circuit.designation);
        }
    }
    SimulatedDesign design = simulatedDesign(
        state_, db_,
        [this](const SimulationSetup& setup) { return simulateSystem(state_, balanced_, *result_, setup); },
        std::move(designations), std::move(own), std::move(branchNames), installedValves(balanced_, *result_));
    design.designReport = [this] { return systemDesignReport(state_, balanced_, *result_, todayIsoDate()); };
    design.printReport = [this](const DesignReport& report) { printDesignReport(report); };
    SimulationDlg dialog(state_, services_.messages,
                         text(simulation_text::kSimulation) + u" \u2013 " + utf8ToUtf16(balanced_.settings.name),
                         std::move(design));
    services_.windows.runModal(dialog);
}
