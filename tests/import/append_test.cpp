// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// --append loses nothing: not what another program writes to FILE meanwhile, not a
// byte of FILE itself; what it writes checks clean, or it is refused with the reason,
// and FILE is left as it was.

#include "tests/import/import_fixture.h"
#include "tests/support/as_nobody.h"
#include "tools/word_import/append_base.h"
#include "tools/word_import/import_run.h"
#include "tools/word_import/read_outcome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>

namespace kvizor::testing {
namespace {

namespace fs = std::filesystem;

const std::string words = "cat;mačka\ndog;pes\n";
const std::string base = "1 old stary\n2 house dom\n";

ToolRun appendWith(const TempFolder& folder, FileAccess& access)
{
    CurrentFolder current(folder.path());
    const auto parsed = import::parseImportOptions({"--append", "-o", "slovnik.txt", "w.csv"});
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    run.status = import::runImport(parsed.options, out, err, {}, access);
    for (std::istringstream lines(err.str()); std::getline(lines, run.out);) run.err.push_back(run.out);
    run.out = out.str();
    return run;
}

// Another program that writes to the dictionary once the tool has read it: after the
// reading, before the new file takes its place.
class WriterAfterReading final : public FileAccess {
public:
    explicit WriterAfterReading(std::function<void(const std::string&)> write) : write_(std::move(write)) {}

    int openForReading(const char* path) override
    {
        path_ = path;
        return posixFileAccess().openForReading(path);
    }
    ssize_t read(int fd, void* buffer, std::size_t size) override { return posixFileAccess().read(fd, buffer, size); }
    int close(int fd) override
    {
        const int result = posixFileAccess().close(fd);
        write_(path_);
        return result;
    }

private:
    std::function<void(const std::string&)> write_;
    std::string path_;
};

struct RaceCase {
    const char* name;
    std::function<void(const std::string& path)> write;
    std::string expectedFile;  // as the other program left it
};

void PrintTo(const RaceCase& c, std::ostream* out) { *out << c.name; }

class AppendRace : public ::testing::TestWithParam<RaceCase> {};

TEST_P(AppendRace, LeavesTheFileAsTheOtherWriterLeftIt)
{
    TempFolder folder;
    folder.write("slovnik.txt", base);
    folder.write("w.csv", words);
    WriterAfterReading access(GetParam().write);
    const ToolRun run = appendWith(folder, access);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.back(), "slovnik.txt: error: changed while it was read and the new file made: another program "
                              "writes to it; nothing is appended, and it is left as that program left it");
    EXPECT_EQ(readBytes(folder.path() / "slovnik.txt"), GetParam().expectedFile);
}

INSTANTIATE_TEST_SUITE_P(
    OtherWriters, AppendRace,
    ::testing::Values(
        RaceCase{"AppendsALine", [](const std::string& path) { std::ofstream(path, std::ios::app) << "3 late neskoro\n"; },
                 base + "3 late neskoro\n"},
        RaceCase{"ReplacesTheFile",
                 [](const std::string& path) {
                     std::ofstream(path + ".new") << "1 new novy\n";
                     fs::rename(path + ".new", path);
                 },
                 "1 new novy\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::function<void(const fs::path& path)> make;  // makes slovnik.txt
    std::vector<std::string> expectedErr;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

std::function<void(const fs::path&)> holding(const std::string& bytes)
{
    return [bytes](const fs::path& path) { std::ofstream(path, std::ios::binary) << bytes; };
}

const std::string repairFirst = "slovnik.txt: error: nothing is appended: repair the numbering first with --format "
                                "kvizor (kvizor-import --format kvizor --force -o slovnik.txt slovnik.txt)";
std::string misnumbered(const std::string& place, const std::string& number, int due)
{
    return "slovnik.txt:" + place + ": error: number " + number + " where " + std::to_string(due) +
           " is due: --append numbers on only after entries numbered 1 to N in their order";
}

class AppendRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AppendRefusal, SaysWhyAndLeavesTheFile)
{
    TempFolder folder;
    const fs::path path = folder.path() / "slovnik.txt";
    GetParam().make(path);
    struct stat before {};
    lstat(path.c_str(), &before);
    const std::string bytesBefore = fs::is_regular_file(fs::symlink_status(path)) ? readBytes(path) : "";
    folder.write("w.csv", words);

    const ToolRun run = runImportIn(folder, {"--append", "-o", "slovnik.txt", "w.csv"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, GetParam().expectedErr);
    struct stat after {};
    lstat(path.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (S_ISREG(after.st_mode)) {
        EXPECT_EQ(readBytes(path), bytesBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bases, AppendRefusal,
    ::testing::Values(
        RefusalCase{"TextAfterCtrlZ",
                    holding("1 a b\n\x1A"
                            "2 c d\nmy notes\n"),
                    {"slovnik.txt:2:1: error: the program stops reading at this Ctrl-Z, and text follows it that "
                     "the quiz never shows",
                     "slovnik.txt: error: nothing is appended, so that no text is lost or hidden: remove the Ctrl-Z, "
                     "or the text after it, first"}},
        // One letter right after the Ctrl-Z is text too.
        RefusalCase{"OneLetterRightAfterCtrlZ", holding("1 a b\n\x1A" "x"),
                    {"slovnik.txt:2:1: error: the program stops reading at this Ctrl-Z, and text follows it that "
                     "the quiz never shows",
                     "slovnik.txt: error: nothing is appended, so that no text is lost or hidden: remove the Ctrl-Z, "
                     "or the text after it, first"}},
        RefusalCase{"TextAfterCtrlZAfterBlanks", holding("1 a b\n  \t\x1A" "3 ignored ignorovany\n"),
                    {"slovnik.txt:2:4: error: the program stops reading at this Ctrl-Z, and text follows it that "
                     "the quiz never shows",
                     "slovnik.txt: error: nothing is appended, so that no text is lost or hidden: remove the Ctrl-Z, "
                     "or the text after it, first"}},
        RefusalCase{"OutOfOrder", holding("1 a b\n3 c d\n2 e f\n"), {misnumbered("2:1", "3", 2), repairFirst}},
        RefusalCase{"WithAGap", holding("1 a b\n2 c d\n4 e f\n"), {misnumbered("3:1", "4", 3), repairFirst}},
        RefusalCase{"WithARepeat", holding("1 a b\n2 c d\n2 e f\n"), {misnumbered("3:1", "2", 3), repairFirst}},
        RefusalCase{"AtTheLargestNumber", holding("2147483647 a b\n"), {misnumbered("1:1", "2147483647", 1), repairFirst}},
        RefusalCase{"AFolder", [](const fs::path& path) { fs::create_directory(path); },
                    {"slovnik.txt: error: is a folder, not a regular file: nothing is written to it, --force or not; "
                     "it is left as it is"}},
        RefusalCase{"AFifo", [](const fs::path& path) { mkfifo(path.c_str(), 0644); },
                    {"slovnik.txt: error: is a FIFO, not a regular file: nothing is written to it, --force or not; "
                     "it is left as it is"}},
        RefusalCase{"ASymbolicLink",
                    [](const fs::path& path) {
                        std::ofstream(path.parent_path() / "real.txt") << base;
                        fs::create_symlink("real.txt", path);
                    },
                    {"slovnik.txt: error: is a symbolic link: --append adds only to a regular file (name the file it "
                     "points to); it is left as it is"}}),
    [](const auto& info) { return std::string(info.param.name); });

// As an ordinary user, which CI (running as root) becomes in a child: the reason is
// the permission, not errors in a file that was never read.
TEST(AppendRefusal, OfAFileThatMayNotBeReadSaysSo)
{
    TempFolder folder(TempFolder::Reach::everyone);
    chmod(folder.write("w.csv", words).c_str(), 0644);
    chmod(folder.write("slovnik.txt", base).c_str(), 0);
    const int result = runAsNobody([&] {
        const ToolRun run = runImportIn(folder, {"--append", "-o", "slovnik.txt", "w.csv"});
        const bool said = run.err == std::vector<std::string>{"slovnik.txt: error: cannot read: Permission denied"};
        return said && run.status == 2 ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readBytes(folder.path() / "slovnik.txt"), base);
}

TEST(AppendSummary, SaysHowManyEntriesTheDictionaryHoldsNow)
{
    TempFolder folder;
    folder.write("slovnik.txt", base);
    folder.write("w.csv", words);
    const ToolRun run = runImportIn(folder, {"--append", "-o", "slovnik.txt", "w.csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err.back(), "slovnik.txt: 2 entries written, 4 in all");
}

struct RoomCase {
    const char* name;
    std::int64_t lastNumber;
    std::uint64_t written;
    bool fits;
};

void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.name; }

class AppendRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(AppendRoom, EndsAtTheLargestNumber)
{
    import::AppendBase appendBase;
    appendBase.nextNumber = GetParam().lastNumber + 1;
    if (GetParam().fits) {
        EXPECT_NO_THROW(import::checkRoomFor(appendBase, GetParam().written));
        return;
    }
    try {
        import::checkRoomFor(appendBase, GetParam().written);
        ADD_FAILURE() << "no refusal";
    } catch (const import::ImportError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the list is full: its last entry is numbered " + std::to_string(GetParam().lastNumber) + ", and " +
                      std::to_string(GetParam().written) +
                      " more would pass 2147483647, the largest number the program reads; nothing is appended");
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, AppendRoom,
                         ::testing::Values(RoomCase{"UpToTheLargest", 2147483645, 2, true},
                                           RoomCase{"OnePast", 2147483645, 3, false},
                                           RoomCase{"AlreadyFull", 2147483647, 1, false},
                                           RoomCase{"Empty", 0, 2147483647, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor::testing
