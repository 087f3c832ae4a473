/*
 * Runs the steps every balance command shares, in a fixed order. It parses the line, checks the
 * settings and files, opens the catalogue and builds the state, then reads and screens the input.
 * Finally it balances and writes the chosen output form. Any step can stop the run with one
 * message through fail, and the command's own callables do the work between the steps.
 */
#include "cli/balance_command.h"

#include "branch/balance_branch.h"
#include "cli/outcome_output.h"
#include "cli/printable_text.h"
#include "db/product_db.h"

#include <fstream>
#include <iostream>

int runBalanceCommand(const BalanceCommand& command, int argc, char** argv)
{
    // Messages quote what was typed or read: nothing of it may steer the terminal.
    const auto fail = [&command](const std::string& message) {
        // Every message, including those that quote file contents, passes through printableText;
        // the lambda returns 1 as the exit status.
        std::cerr << "arvelo-size " << command.word << ": " << printableText(message) << '\n';
        return 1;
    };
    const ParsedCommandLine parsed = parseCommandLine(command.line, argc, argv);
    if (!parsed.error.empty())
        return fail(parsed.error);
    // A help request ends the run here, before any setting or file is checked, with the status the
    // parser chose.
    if (parsed.helped)
        return parsed.status;

    const BalanceArguments& args = command.arguments;
    if (std::string error = command.checkedSettings(); !error.empty())
        return fail(error);
    const std::string& file = args.files.input;
    if (std::string problem = checkedFiles(args.files, command.fileNoun); !problem.empty())
        return fail(problem);
    ProductDb db(std::cerr);
    AppState state;
    if (std::string problem = commandState(args.setting, db, state); !problem.empty())
        return fail(problem);
    // The file is opened in binary mode, so the reader gets its bytes with no newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return fail("cannot read the " + command.fileNoun + " " + file);
    if (std::string problem = command.read(in, state); !problem.empty())
        return fail(file + ": " + problem);
    if (std::string problem = command.implausible(); !problem.empty())
        return fail(file + ": " + problem);

    const BalancedOutputs outputs = command.balance(state, db);
    if (!outputs.refused.empty())
        return fail(file + ": " + outputs.refused);
    const bool table = !args.files.outFile.empty() || args.csv;
    // --json takes precedence over --out and --csv, and --out alone selects the
    // semicolon-separated table rather than the aligned one.
    const std::string bytes = args.json ? jsonLine(outputs.json()) + "\n"
                              : table   ? outputs.table()
                                        : outputs.aligned();
    // The PDF is rendered only if writeOutputs calls this lambda, so the report is built only when
    // it is needed.
    if (std::string problem = writeOutputs(args.files, bytes, outputs.incomplete, outputs.chart,
                                                [&] { return command.renderPdf(outputs.report()); }); !problem.empty())
        return fail(problem);
    return 0;
}
