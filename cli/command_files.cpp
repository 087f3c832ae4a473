/*
 * Checks and writes a command's files. checkedFiles refuses a folder as the input, then hands over
 * to clashingOutput, which compares the input with each output and the outputs with each other
 * through isSameFile. writeOutputs, meant to run after that check, writes the results alone when
 * the result is incomplete. When it is complete, it draws the chart and the report first, writes
 * every named file in one writeFilesAtomically call, and prints to the standard output last.
 */
#include "cli/command_files.h"

#include "cli/same_file.h"
#include "files/write_file_atomically.h"

#include <filesystem>
#include <iostream>
#include <utility>
#include <vector>

std::string clashingOutput(const CommandFiles& files, const std::string& inputName)
{
    // The table's order decides which option a clash message names first. Its pointers point into
    // files, so the table is valid only for this call.
    const struct {
        const char* option;
        const std::string* name;
        const char* what;
    } outputs[] = {{"--out", &files.outFile, "the results"},
                   {"--svg", &files.svgFile, "the chart"},
                   {"--pdf", &files.pdfFile, "the report"}};
    // The input is checked before the pairs of outputs, so an output that is both the input and
    // another output gets the input message.
    for (const auto& output : outputs)
        if (!output.name->empty() && isSameFile(files.input, *output.name))
            return std::string(output.option) + " " + *output.name + " is the " + inputName +
                   " itself; the results would replace it";
    // Each unordered pair is tried once: (out, svg), (out, pdf), (svg, pdf). Empty names are never
    // compared, so outputs left to the standard output or not asked for cannot clash.
    for (std::size_t a = 0; a < std::size(outputs); ++a)
        for (std::size_t b = a + 1; b < std::size(outputs); ++b)
            if (!outputs[a].name->empty() && !outputs[b].name->empty() &&
                isSameFile(*outputs[a].name, *outputs[b].name))
                return std::string(outputs[a].option) + " and " + outputs[b].option + " name the same file " +
                       *outputs[a].name + "; " + outputs[b].what + " would replace " + outputs[a].what;
    return {};
}

std::string writeResults(const std::string& outFile, const std::string& bytes)
{
    if (outFile.empty()) {
        std::cout << bytes;
        std::cout.flush();
        // The stream state after the flush reflects a failure of either the write or the flush.
        return std::cout ? std::string() : "writing the results failed";
    }
    // writeFileAtomically gives a reason on failure and nothing on success.
    if (const auto failure = writeFileAtomically(outFile, bytes))
        return "cannot write " + outFile + ": " + *failure;
    return {};
}

std::string checkedFiles(const CommandFiles& files, const std::string& inputName)
{
    std::error_code error;
    // The error_code overload does not throw. A missing or unreadable input leaves is_directory
    // false and passes here, to fail later when it is read.
    if (std::filesystem::is_directory(files.input, error))
        return files.input + " is a folder, not a " + inputName;
    return clashingOutput(files, inputName);
}

std::string writeOutputs(const CommandFiles& files, const std::string& results, const std::string& incomplete,
                         const std::function<std::string()>& chart, const std::function<PrintedReport()>& report)
{
    // The chart draws every bar up to the pump head, and the report is the
    // design at that head: without a valid one there is nothing true to
    // draw or print.
    if (!incomplete.empty()) {
        // In this case only the results are written, to outFile or the standard output. chart and
        // report are never called.
        if (std::string problem = writeResults(files.outFile, results); !problem.empty())
            return problem;
        std::vector<std::string> notWritten;
        for (const std::string* file : {&files.svgFile, &files.pdfFile})
            if (!file->empty())
                notWritten.push_back(*file);
        if (notWritten.empty())
            return incomplete;
        // Example: with a.svg and b.pdf named, the message ends "a.svg and b.pdf were not
        // written". With only one named, it ends "... was not written".
        return incomplete + " " +
               (notWritten.size() == 1 ? notWritten[0] + " was not written"
                                       : notWritten[0] + " and " + notWritten[1] + " were not written");
    }
    // The files are written all or none; the standard output, which cannot
    // be taken back, only once they are.
    const std::string svg = files.svgFile.empty() ? std::string() : chart();
    PrintedReport printed;
    if (!files.pdfFile.empty()) {
        printed = report();
        if (!printed.fault.empty())
            return files.pdfFile + " was not written: " + printed.fault;
    }
    const std::string& pdf = printed.pdf;
    std::vector<FileContents> outputs;
    // The results go first in the batch. An empty outFile is left out because those results go to
    // the standard output after the files.
    for (const auto& [file, bytes] : {std::pair{&files.outFile, &results}, {&files.svgFile, &svg}, {&files.pdfFile, &pdf}})
        if (!file->empty())
            outputs.push_back({*file, *bytes});
    if (const auto failure = writeFilesAtomically(outputs))
        return "cannot write " + failure->file.string() + ": " + failure->reason;
    // Results are printed here only when outFile is empty, and only after every file was written.
    return files.outFile.empty() ? writeResults({}, results) : std::string();
}
