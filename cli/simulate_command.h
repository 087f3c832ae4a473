#pragma once

#include "cli/balance_command.h"

// arvelo-size simulate FILE.csv [--pump-head KPA | --pump Q:H,Q:H,Q:H] [--closed NAMES]
// [--closed-share PERCENT] [--exact] [--json] [...]: balances the branch or
// system of the file as the branch and system commands do, then simulates
// it and writes per circuit its design flow, the flow it gets, the
// deviation and its valve's drop, each controller's state, and the pump's
// operating point; with --pdf the design report with the simulation.
// argv[0] is the word "simulate". Returns the exit status.
int runSimulateCommand(int argc, char** argv, const ReportRenderer& renderPdf);
