// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/reading_passes.h"
#include "tests/support/as_nobody.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kvizor {
namespace {

using testing::TempFolder;

// Runs the dictionary passes against real files and folders and checks how operating system errors
// come back as codes and messages, that files are opened for reading only, that a pass sees the
// current contents, and that failures leave no descriptor behind. Most failure tests go through
// countFailure, which turns a thrown InOutError into a value to compare. Permission tests run part
// of their work as an ordinary user, since root could read the file anyway. A last table checks
// the mapping from errno without a file.
struct Outcome {
    // Stays 0 when the pass succeeds, so callers read 0 as no failure.
    int code = 0;
    std::string message;
    bool leftOpen = false;  // for a child, whose test assertions the parent does not see
};

// Makes one counting pass and returns its failure as a value. The state of the file is taken
// inside the handler, while the object still exists.
Outcome countFailure(const std::filesystem::path& path)
{
    DictionaryFile file(path.string());
    std::int32_t entryCount = 0;
    try {
        countEntries(file, entryCount);
    } catch (const InOutError& failure) {
        EXPECT_FALSE(file.isOpen());
        return {failure.code(), failure.what(), file.isOpen()};
    }
    return {};
}

TEST(DictionaryOnDisk, MissingFileIsFileNotFound)
{
    TempFolder folder;
    Outcome outcome = countFailure(folder.path() / "slovnik.txt");
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.message, "File not found");
}

// A regular file stands where the path needs a folder, so the open fails with ENOTDIR, which is
// reported as code 3.
TEST(DictionaryOnDisk, FileOnThePathIsInvalidFilename)
{
    TempFolder folder;
    folder.write("words", "1 a b\n");
    Outcome outcome = countFailure(folder.path() / "words" / "slovnik.txt");
    EXPECT_EQ(outcome.code, 3);
    EXPECT_EQ(outcome.message, "Invalid filename");
}

// Linux lets a folder be opened for reading and fails only at the read, with EISDIR. That error
// has no message of its own, so its number serves as the code and in the text.
TEST(DictionaryOnDisk, FolderNamedLikeTheDictionaryFailsAtItsFirstRead)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "slovnik.txt");
    Outcome outcome = countFailure(folder.path() / "slovnik.txt");
    EXPECT_EQ(outcome.code, EISDIR);
    EXPECT_EQ(outcome.message, "I/O error " + std::to_string(EISDIR));
}

// As an ordinary user, which CI (running as root) becomes in a child process: the
// folder lets everyone in, the file lets nobody read it.
TEST(DictionaryOnDisk, UnreadableFileIsAccessDenied)
{
    TempFolder folder(TempFolder::Reach::everyone);
    const auto readable = folder.write("readable.txt", "1 a b\n");
    chmod(readable.c_str(), 0444);
    const auto path = folder.write("slovnik.txt", "1 a b\n");
    chmod(path.c_str(), 0);
    enum Result { accessDenied = 0, notEvenTheReadableFile, read, otherFailure };
    const int result = testing::runAsNobody([&] {
        if (countFailure(readable).code != 0) return notEvenTheReadableFile;
        const Outcome outcome = countFailure(path);
        if (outcome.code == 0) return read;
        if (outcome.leftOpen) return otherFailure;
        return outcome.code == 5 && outcome.message == "File access denied" ? accessDenied : otherFailure;
    });
    EXPECT_EQ(result, accessDenied);
}

// Every open asks for reading only: the descriptor the passes get is checked through
// the file-access seam, which root's rights cannot hide; and an ordinary user, who may
// not write a read-only file, still reads it.
class AccessModeRecorder final : public FileAccess {
public:
    // Does the real open, then asks the kernel for the mode of the descriptor it got. A failed
    // open is passed on unchanged and not recorded.
    int openForReading(const char* path) override
    {
        const int fd = posixFileAccess().openForReading(path);
        // F_GETFL returns other status flags too, so O_ACCMODE masks out all but the access mode.
        if (fd >= 0) accessModes.push_back(fcntl(fd, F_GETFL) & O_ACCMODE);
        return fd;
    }
    ssize_t read(int fd, void* buffer, std::size_t size) override { return posixFileAccess().read(fd, buffer, size); }
    int close(int fd) override { return posixFileAccess().close(fd); }

    // One entry for each successful open, in order.
    std::vector<int> accessModes;
};

TEST(DictionaryOnDisk, FileIsNeverWritten)
{
    TempFolder folder(TempFolder::Reach::everyone);
    const std::string bytes = "1 cat ma\xe8ka\n";
    auto path = folder.write("slovnik.txt", bytes);
    chmod(path.c_str(), 0444);

    AccessModeRecorder access;
    DictionaryFile file(path.string(), access);
    std::int32_t entryCount = 0;
    countEntries(file, entryCount);
    std::string questionWord, answerWord;
    lookupEntry(file, 1, questionWord, answerWord);
    closeDictionary(file);
    EXPECT_EQ(answerWord, "ma\xe8ka");
    EXPECT_EQ(access.accessModes, (std::vector<int>{O_RDONLY, O_RDONLY}));

    const int result = testing::runAsNobody([&] {
        DictionaryFile asNobody(path.string());
        std::int32_t count = 0;
        try {
            countEntries(asNobody, count);
        } catch (const InOutError&) {
            return 1;
        }
        return count == 1 ? 0 : 2;
    });
    EXPECT_EQ(result, 0) << "an ordinary user reads a read-only dictionary";
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
}

// The same object is used for both lookups while the file changes between them, so words or
// contents kept from the first pass would show up as "cat".
TEST(DictionaryOnDisk, EveryPassReadsTheFileAfresh)
{
    TempFolder folder;
    auto path = folder.write("slovnik.txt", "1 cat ma\xe8ka\n");
    DictionaryFile file(path.string());
    std::string questionWord, answerWord;
    lookupEntry(file, 1, questionWord, answerWord);
    closeDictionary(file);
    folder.write("slovnik.txt", "1 dog pes\n");
    questionWord.clear();
    answerWord.clear();
    lookupEntry(file, 1, questionWord, answerWord);
    closeDictionary(file);
    EXPECT_EQ(questionWord, "dog");
    EXPECT_EQ(answerWord, "pes");
}

// Entry 1 is valid, yet its lookup fails: the pass reads on to the second line and stops at "bad".
// With 2000 failures even one descriptor lost per pass would show in the count.
TEST(DictionaryOnDisk, FailedPassesLeaveNoDescriptorOpen)
{
    TempFolder folder;
    auto path = folder.write("slovnik.txt", "1 a b\nbad c d\n");
    DictionaryFile file(path.string());
    const std::size_t before = testing::openDescriptorCount();
    for (int i = 0; i < 2000; ++i) {
        std::string questionWord, answerWord;
        EXPECT_THROW(lookupEntry(file, 1, questionWord, answerWord), InOutError);
    }
    EXPECT_EQ(testing::openDescriptorCount(), before);
}

struct ErrnoCase {
    const char* name;
    int error;
    // The code to report, which differs from the errno for the causes that are mapped.
    int code;
    const char* message;
};

void PrintTo(const ErrnoCase& row, std::ostream* out) { *out << row.name; }

class FailureForErrno : public ::testing::TestWithParam<ErrnoCase> {};

// The message follows the cause: EIO shares code 5 with a denied access, but not
// its message.
TEST_P(FailureForErrno, HasItsCodeAndMessage)
{
    InOutError failure = InOutError::fromErrno(GetParam().error);
    EXPECT_EQ(failure.code(), GetParam().code);
    EXPECT_STREQ(failure.what(), GetParam().message);
}

// Several causes can share a code: EMFILE and ENFILE both give 4, EACCES and EPERM both give 5.
// EIO and EISDIR keep their own numbers, 5 and 21, and get the general message with that number.
INSTANTIATE_TEST_SUITE_P(Causes, FailureForErrno,
                         ::testing::Values(ErrnoCase{"enoent", ENOENT, 2, "File not found"},
                                           ErrnoCase{"enotdir", ENOTDIR, 3, "Invalid filename"},
                                           ErrnoCase{"emfile", EMFILE, 4, "Too many open files"},
                                           ErrnoCase{"enfile", ENFILE, 4, "Too many open files"},
                                           ErrnoCase{"eacces", EACCES, 5, "File access denied"},
                                           ErrnoCase{"eperm", EPERM, 5, "File access denied"},
                                           ErrnoCase{"eio", EIO, 5, "I/O error 5"},
                                           ErrnoCase{"eisdir", EISDIR, 21, "I/O error 21"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor
