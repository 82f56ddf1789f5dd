// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Running an installed-style tool as a process, as a user runs it: its own exit
// status, its own standard output.

#include <filesystem>
#include <string>
#include <vector>

namespace kvizor::testing {

struct ProcessRun {
    int status = -1;  // the exit status; -1 when the process did not exit normally
    std::string out;
    std::vector<std::string> err;  // a line each
};

// Runs `program` with `arguments` in the folder `folder`; its standard output goes to
// `standardOutput` when one is named (such as /dev/full), else it is captured. With a
// `hangGuard` of N seconds, a program that would wait for ever (on a FIFO, say) is
// ended by SIGALRM after N and its run fails, where the test would never end; N is
// far beyond what a run that does not wait takes, and decides nothing else.
ProcessRun runProcess(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder, const std::string& standardOutput = {},
                      unsigned hangGuard = 0);

}  // namespace kvizor::testing
