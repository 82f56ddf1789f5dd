// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/temp_folder.h"

#include <random>
#include <stdexcept>
#include <windows.h>

namespace kvizor::testing {

// Windows has no mkdtemp: a random name, taken again until the folder it names is
// made anew (create_directory says false for one that is there already). No test
// works in one as another user here (as_nobody.h is POSIX's): `reach` asks nothing more.
std::filesystem::path newTempFolder([[maybe_unused]] TempFolder::Reach reach)
{
    std::random_device source;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder = base / ("kvizor-test." + std::to_string(source()));
        if (std::filesystem::create_directory(folder)) return folder;
    }
    throw std::runtime_error("no new temporary folder in " + base.string());
}

// Every handle value the process could hold, asked about one by one. A process's
// handles are multiples of 4 taken from the lowest free one, so those below the
// limit are all a test opens. GetProcessHandleCount would be the plain call, but
// wine answers it with 0 whatever is open; and wine's table of every process's
// handles (NtQuerySystemInformation) lets a process that starts meanwhile end
// before it runs.
std::size_t openDescriptorCount()
{
    constexpr ULONG_PTR limit = ULONG_PTR{1} << 16;
    std::size_t count = 0;
    for (ULONG_PTR value = 4; value < limit; value += 4) {
        DWORD flags = 0;
        count += ::GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != 0;
    }
    return count;
}

}  // namespace kvizor::testing
