// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>

namespace kvizor::testing {

namespace {

// Whether every user may pass through `folder` and each folder above it.
bool everyoneMayPass(const std::filesystem::path& folder)
{
    for (std::filesystem::path step = folder;; step = step.parent_path()) {
        struct stat status {};
        if (stat(step.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) return false;
        if (step == step.parent_path()) return true;
    }
}

}  // namespace

std::filesystem::path newTempFolder(TempFolder::Reach reach)
{
    const bool forEveryone = reach == TempFolder::Reach::everyone;
    std::filesystem::path base = std::filesystem::canonical(std::filesystem::temp_directory_path());
    if (forEveryone && !everyoneMayPass(base)) base = "/tmp";
    std::string pattern = (base / "kvizor-test.XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed in " + base.string());
    if (forEveryone) std::filesystem::permissions(pattern, std::filesystem::perms::all);
    return pattern;
}

std::size_t openDescriptorCount()
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

}  // namespace kvizor::testing
