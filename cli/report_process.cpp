/*
 * Runs the separate report printer as a child process and hands back the PDF it writes.
 * reportProgram finds the printer next to this executable's own resolved path. printReportAside
 * connects two close-on-exec pipes to the child's standard input and output and writes the encoded
 * report. It then closes the input so the child sees end of file, reads everything the child
 * prints and waits for it. A result counts as printed only when the child exits with 0, the whole
 * report went in and the output begins with "%PDF-".
 */
#include "cli/report_process.h"

#include "cli/report_program_path.h"
#include "report/report_stream.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::filesystem::path reportProgram()
{
    std::error_code error;
    // Resolving /proc/self/exe gives this program's own path whatever the working directory or the
    // name it was started by; on failure the empty path makes the caller report the printer as not
    // installed.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const std::filesystem::path folder = self.parent_path();
    // The build name is tried before kInstalledReportProgram, so a copy beside a build wins over
    // the installed name.
    for (const std::filesystem::path& candidate : {folder / "arvelo-report", folder / kInstalledReportProgram})
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    return {};
}

bool writeAll(int fd, const std::string& bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is retried; a write of zero bytes counts as failure so the loop
        // cannot spin forever.
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

std::string readAll(int fd)
{
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// The child's exit status, waited for; -1 when it did not exit by itself.
int exitStatus(pid_t child)
{
    int status = 0;
    // Waiting is retried when a signal interrupts it, so the child's status is not lost and the
    // child is reaped.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

PrintedReport printReportAside(const DesignReport& report)
{
    const std::filesystem::path program = reportProgram();
    if (program.empty())
        return {{}, "arvelo-report, which prints it, is not installed beside arvelo-size"};
    int input[2];
    int output[2];
    // Close-on-exec keeps the parent's pipe ends out of the child, while the dup2 copies on
    // standard input and output stay open; otherwise the child would hold the write end of its own
    // input and never see end of file.
    if (pipe2(input, O_CLOEXEC) != 0)
        return {{}, std::strerror(errno)};
    if (pipe2(output, O_CLOEXEC) != 0) {
        const int fault = errno;
        close(input[0]);
        close(input[1]);
        return {{}, std::strerror(fault)};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends at once, so that reading the output ends when the child
    // exits and closes its copy.
    close(input[0]);
    close(output[1]);
    if (spawned != 0) {
        close(input[1]);
        close(output[0]);
        return {{}, "arvelo-report cannot be started: " + std::string(std::strerror(spawned))};
    }
    // The report goes in whole before the PDF comes out: arvelo-report reads
    // all it is given first. Should it end early, the write fails rather
    // than the signal ending this program.
    struct sigaction ignore {};
    // The previous SIGPIPE disposition is kept so that it can be put back once the input pipe is
    // closed.
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &before);
    const bool written = writeAll(input[1], encodeReport(report));
    close(input[1]);
    sigaction(SIGPIPE, &before, nullptr);
    // Output is read only after all input is written and closed, which relies on the child reading
    // its whole input before it prints.
    std::string pdf = readAll(output[0]);
    close(output[0]);
    // rfind with position 0 tests only whether the output starts with "%PDF-".
    if (exitStatus(child) != 0 || !written || pdf.rfind("%PDF-", 0) != 0)
        return {{}, "arvelo-report could not print it"};
    return {std::move(pdf), {}};
}
