// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which version of a list a folder's dictionary came from: a read of the list has a
// version only when nothing changed the list while it was read, and a later opening
// finds the version changed whenever the list was, even where its times do not show it.

#include "tools/launcher/list_identity.h"
#include "tools/launcher/list_read.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <chrono>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const firstVersion = "english,slovak\ncat,mačka\n";

void write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The list's times set back to what they were: only its change time still moves.
void keepTimes(const fs::path& path, const struct stat& before)
{
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

struct DuringCase {
    const char* name;
    std::function<void(const fs::path& list, const fs::path& folder)> change;  // done while the list is read
    bool hasVersion;
    // Read only once its times can be trusted to show a change (two seconds after it
    // was written): it is hashed while it is imported, not before and after.
    bool settled = false;
};

// Waits until the clock is past the time from which the list's times tell its changes.
void waitUntilSettled(const fs::path& list)
{
    for (;;) {
        struct stat status {};
        ASSERT_EQ(::stat(list.c_str(), &status), 0);
        if (kvizor::statusIdentity(status).timesTellChanges()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

class ReadDuringAChange : public testing::TestWithParam<DuringCase> {};

TEST_P(ReadDuringAChange, HasAVersionOnlyWhenNothingChangedTheList)
{
    const auto& row = GetParam();
    kvizor::testing::TempFolder folder;
    const fs::path list = folder.write("words.csv", firstVersion);
    if (row.settled) waitUntilSettled(list);
    const int fd = ::open(list.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    bool imported = false;
    const kvizor::ListRead read = kvizor::readListVersion(QByteArray(list.c_str()), fd, [&] {
        imported = true;
        row.change(list, folder.path());
        return kvizor::ListImport{};
    });
    EXPECT_TRUE(imported);
    EXPECT_EQ(read.version.has_value(), row.hasVersion);
    if (read.version) {
        struct stat status {};
        ASSERT_EQ(::fstat(fd, &status), 0);
        EXPECT_TRUE(kvizor::statusIdentity(status).sameStatus(*read.version));
        EXPECT_EQ(read.version->hash, kvizor::hashOfFile(fd).value_or("none"));
        EXPECT_FALSE(read.version->hash.isEmpty());
    }
    ::close(fd);
}

const DuringCase duringCases[] = {
    {"nothing", [](const fs::path&, const fs::path&) {}, true},
    {"a line added", [](const fs::path& list, const fs::path&) { std::ofstream(list, std::ios::app) << "dog,pes\n"; },
     false},
    {"rewritten to the same size and times",
     [](const fs::path& list, const fs::path&) {
         struct stat before {};
         ::stat(list.c_str(), &before);
         std::string other = firstVersion;
         other[15] = 'b';  // "cat" becomes "bat"
         write(list, other);
         keepTimes(list, before);
     },
     false},
    {"another file moved over it",
     [](const fs::path& list, const fs::path& folder) {
         write(folder / "other.csv", firstVersion);
         fs::rename(folder / "other.csv", list);
     },
     false},
    {"removed", [](const fs::path& list, const fs::path&) { fs::remove(list); }, false},
    {"nothing, long after it was written", [](const fs::path&, const fs::path&) {}, true, true},
    {"a line added long after it was written",
     [](const fs::path& list, const fs::path&) { std::ofstream(list, std::ios::app) << "dog,pes\n"; }, false, true},
};

INSTANTIATE_TEST_SUITE_P(Changes, ReadDuringAChange, testing::ValuesIn(duringCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ' || c == ',') c = '_';
                             return name;
                         });

// A later opening: the identity kept in the folder's mark against the list as it is now.
struct LaterCase {
    const char* name;
    long long takenAfterChange;  // seconds from the list's change time to when its identity was taken
    bool bytesChanged;           // the kept hash is of other bytes (a change the times could not show)
    bool stillVersion;
};

class LaterOpening : public testing::TestWithParam<LaterCase> {};

TEST_P(LaterOpening, TrustsTheTimesOnlyWellAfterTheListChanged)
{
    const auto& row = GetParam();
    kvizor::testing::TempFolder folder;
    const fs::path list = folder.write("words.csv", firstVersion);
    const int fd = ::open(list.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct stat status {};
    ASSERT_EQ(::fstat(fd, &status), 0);
    kvizor::ListIdentity known = kvizor::statusIdentity(status);
    known.taken = status.st_ctim;
    known.taken.tv_sec += row.takenAfterChange;
    known.hash = row.bytesChanged ? QByteArray("0123") : kvizor::hashOfFile(fd).value();

    const auto kept = kvizor::identityFromLine(kvizor::identityLine(known));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->sameStatus(known));
    EXPECT_EQ(kept->hash, known.hash);
    EXPECT_EQ(kept->taken.tv_sec, known.taken.tv_sec);
    EXPECT_EQ(kept->taken.tv_nsec, known.taken.tv_nsec);
    EXPECT_EQ(kvizor::isStillVersion(fd, *kept), row.stillVersion);
    ::close(fd);
}

const LaterCase laterCases[] = {
    {"unchanged_long_after", 60, false, true},
    {"unchanged_just_after", 0, false, true},
    // Within two seconds of a change a file system of coarse times may show none: the
    // bytes decide.
    {"changed_unseen_just_after", 0, true, false},
    {"changed_unseen_a_second_after", 1, true, false},
    // Long after, the change time would have moved with any change.
    {"times_trusted_long_after", 3, true, true},
};

INSTANTIATE_TEST_SUITE_P(Openings, LaterOpening, testing::ValuesIn(laterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LaterOpening, AnyChangeOfTheStatusIsANewVersion)
{
    kvizor::testing::TempFolder folder;
    const fs::path list = folder.write("words.csv", firstVersion);
    const int fd = ::open(list.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    ASSERT_EQ(::fstat(fd, &status), 0);
    kvizor::ListIdentity known = kvizor::statusIdentity(status);
    known.hash = kvizor::hashOfFile(fd).value();
    known.taken.tv_sec += 60;
    ASSERT_TRUE(kvizor::isStillVersion(fd, known));
    // Only the times, set to the same modification time: the change time moves.
    keepTimes(list, status);
    EXPECT_FALSE(kvizor::isStillVersion(fd, known));
    ::close(fd);
}

TEST(IdentityLine, OtherLinesAreNoIdentity)
{
    for (const char* line : {"", "/home/a/words.csv", "list 1 2 3 4.000000000 5.000000000 6.000000000",
                             "list 1 2 3 4.5 5.000000000 6.000000000 ab", "list x 2 3 4.000000000 5.000000000 6.000000000 ab"})
        EXPECT_FALSE(kvizor::identityFromLine(line)) << line;
}

}  // namespace
