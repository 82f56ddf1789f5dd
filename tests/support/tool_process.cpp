// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/tool_process.h"

#include "tests/support/temp_folder.h"

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace kvizor::testing {

namespace {

std::string contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

ProcessRun runProcess(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder, const std::string& standardOutput,
                      unsigned hangGuard)
{
    const TempFolder captures;
    const std::string outPath = standardOutput.empty() ? (captures.path() / "out").string() : standardOutput;
    const std::string errPath = (captures.path() / "err").string();
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(folder.c_str()) != 0) _exit(127);
        // A pending alarm outlives the exec.
        if (hangGuard > 0) ::alarm(hangGuard);
        ::execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    ProcessRun run;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (standardOutput.empty()) run.out = contents(outPath);
    std::istringstream err(contents(errPath));
    for (std::string line; std::getline(err, line);) run.err.push_back(line);
    return run;
}

}  // namespace kvizor::testing
