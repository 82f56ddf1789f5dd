// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kvizor::testing {

// A fresh folder under the system's temporary folder (TMPDIR), removed with everything
// in it when the object goes. Its path is absolute and free of symbolic links.
class TempFolder {
public:
    // Who may come in: the user who runs the test only, or everyone, for a test that
    // works in it as another user (runAsNobody). A TMPDIR of one's own is commonly
    // closed to others (mktemp -d makes it 700); a folder everyone may enter is then
    // made under /tmp instead.
    enum class Reach { owner, everyone };

    explicit TempFolder(Reach reach = Reach::owner);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` exactly into the file `name` in this folder; returns its path.
    std::filesystem::path write(const std::string& name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

// Makes a folder the current one for as long as the object lives, as the program
// reads "slovnik.txt" from the current folder.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path previous_;
};

// How many file descriptors the process has open (on Windows: handles, of any kind).
std::size_t openDescriptorCount();

// Makes a folder of a new name under the system's temporary folder, which everyone
// may reach when `reach` says so (temp_folder_posix.cpp, temp_folder_windows.cpp).
std::filesystem::path newTempFolder(TempFolder::Reach reach);

}  // namespace kvizor::testing
