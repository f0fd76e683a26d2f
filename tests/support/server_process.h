/*
 * Runs the server program as a child process whose standard output goes into a pipe. The
 * constructor blocks until the first line arrives and keeps it as the URL. End signals the process
 * and reaps it, and the destructor does the same with SIGKILL if that has not happened yet.
 */
#pragma once

#include "engine/base/errors.h"
#include "engine/base/system/folders.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <vector>

namespace testing_support {

/// `curbhop-server` as a process of its own, ready for requests.
class ServerProcess {
public:
    /// `options` go to the program after the data folder.
    explicit ServerProcess(const engine::Path& dataFolder, const std::vector<std::string>& options = {}) {
        int output[2];
        // The flag keeps the child from inheriting both pipe ends; the copy that `dup2` makes on
        // its standard output does not carry the flag and stays open.
        if (pipe2(output, O_CLOEXEC) != 0)
            throw engine::Error("Cannot make a pipe");
        const engine::Path program = engine::ProgramFolder() / "curbhop-server";
        std::vector<const char*> arguments = {program.c_str(), "--data-dir", dataFolder.c_str()};
        for (const std::string& option : options)
            arguments.push_back(option.c_str());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn(&id, program.c_str(), &actions, nullptr, const_cast<char**>(arguments.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        // While this end stayed open here, the loop below would see no end of file from a child
        // that exits without a line.
        close(output[1]);

        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';)
            url += c;
        close(output[0]);
        if (url.empty())
            throw engine::Error("{} did not start", program.string());
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { End(SIGKILL); }

    /// The most memory that it has held so far.
    double PeakMebibytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", id));
        std::string word;
        // A line "VmHWM: 20480 kB" gives 20480 / 1024 = 20.
        while (status >> word && word != "VmHWM:") {
        }
        double kibibytes = 0;
        status >> kibibytes;
        return kibibytes / 1024;
    }

    /// Gives the status of `waitpid`, which is 0 for a clean exit.
    int End(int signal) {
        int status = 0;
        // A zero `id` must not reach `kill`, where it means the caller's whole process group.
        // After a successful End it is zero again, so a second call does nothing and gives 0.
        if (id != 0 && kill(id, signal) == 0)
            waitpid(std::exchange(id, 0), &status, 0);
        return status;
    }

    pid_t id = 0;
    std::string url;
};

} // namespace testing_support
