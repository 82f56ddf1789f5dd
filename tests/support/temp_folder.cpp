// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/temp_folder.h"

#include <fstream>
#include <stdexcept>

namespace kvizor::testing {

// As the programs under test see it: absolute, so that a relative TMPDIR still names
// it after a change of the current folder, and without symbolic links, so that it
// compares equal to a folder a program reports.
TempFolder::TempFolder(Reach reach) : path_(std::filesystem::canonical(newTempFolder(reach))) {}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // A test may have taken rights from the folder, and without them its entries could not be
    // removed.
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

}  // namespace kvizor::testing
