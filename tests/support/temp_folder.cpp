// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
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

TempFolder::TempFolder(Reach reach)
{
    std::filesystem::path base = std::filesystem::canonical(std::filesystem::temp_directory_path());
    if (reach == Reach::everyone && !everyoneMayPass(base)) base = "/tmp";
    std::string pattern = (base / "kvizor-test.XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed in " + base.string());
    // As the programs under test see it: absolute, so that a relative TMPDIR still
    // names it after a change of the current folder, and without symbolic links, so
    // that it compares equal to a folder a program reports.
    path_ = std::filesystem::canonical(pattern);
    if (reach == Reach::everyone) std::filesystem::permissions(path_, std::filesystem::perms::all);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(const std::string& name, std::string_view bytes) const
{
    std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return file;
}

CurrentFolder::CurrentFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

CurrentFolder::~CurrentFolder()
{
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

std::size_t openDescriptorCount()
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

}  // namespace kvizor::testing
