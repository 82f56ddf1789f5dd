// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Only a regular file is opened to be read: each other kind is refused at once,
// without waiting for a writer, with a reason that names it.

#include "tools/shared/regular_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/socket_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct KindCase {
    const char* name;
    // Makes the file in the folder and returns its path.
    std::function<fs::path(const fs::path& folder)> make;
    bool opens;
    const char* reason;  // a part of problem() when it does not open
};

class RegularFileKinds : public testing::TestWithParam<KindCase> {};

TEST_P(RegularFileKinds, OpensOnlyARegularFileAndNamesAnyOtherKind)
{
    const auto& row = GetParam();
    kvizor::testing::TempFolder folder;
    const fs::path path = row.make(folder.path());
    const kvizor::tools::RegularFile file(path.string());
    EXPECT_EQ(bool(file), row.opens) << file.problem();
    if (row.opens) {
        EXPECT_TRUE(S_ISREG(file.status().st_mode));
        char byte = 0;
        EXPECT_EQ(::read(file.fd(), &byte, 1), 1);
        EXPECT_EQ(byte, 'x');
    } else {
        EXPECT_EQ(file.fd(), -1);
        EXPECT_NE(file.error(), 0);
        EXPECT_NE(file.problem().find(row.reason), std::string::npos) << file.problem();
    }
}

fs::path regular(const fs::path& folder)
{
    const fs::path path = folder / "words.csv";
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fputs("x", out);
    std::fclose(out);
    return path;
}

fs::path fifo(const fs::path& folder)
{
    const fs::path path = folder / "fifo.csv";
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
    return path;
}

fs::path socketFile(const fs::path& folder)
{
    kvizor::testing::makeSocket(folder / "s");
    return folder / "s";
}

const KindCase kindCases[] = {
    {"regular_file", regular, true, ""},
    {"link_to_a_regular_file",
     [](const fs::path& folder) {
         fs::create_symlink(regular(folder), folder / "link.csv");
         return folder / "link.csv";
     },
     true, ""},
    {"fifo_without_a_writer", fifo, false, "is a FIFO"},
    {"link_to_a_fifo",
     [](const fs::path& folder) {
         fs::create_symlink(fifo(folder), folder / "link.csv");
         return folder / "link.csv";
     },
     false, "is a FIFO"},
    {"character_device", [](const fs::path&) { return fs::path("/dev/zero"); }, false, "is a device"},
    {"terminal_device", [](const fs::path&) { return fs::path("/dev/tty"); }, false, "is a device"},
    {"folder", [](const fs::path& folder) { return folder; }, false, "is a folder"},
    {"socket", socketFile, false, "is a socket"},
    {"missing", [](const fs::path& folder) { return folder / "none.csv"; }, false, "No such file or directory"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RegularFileKinds, testing::ValuesIn(kindCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
