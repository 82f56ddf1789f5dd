#include "dictionary/dictionary_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kvizor {
namespace {

using testing::TempFolder;

struct Outcome {
    int code = 0;
    std::string message;
};

Outcome countFailure(const std::filesystem::path& path)
{
    DictionaryFile file(path.string());
    std::int32_t entryCount = 0;
    try {
        countEntries(file, entryCount);
    } catch (const InOutError& failure) {
        EXPECT_FALSE(file.isOpen());
        return {failure.code(), failure.what()};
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

TEST(DictionaryOnDisk, FileOnThePathIsInvalidFilename)
{
    TempFolder folder;
    folder.write("words", "1 a b\n");
    Outcome outcome = countFailure(folder.path() / "words" / "slovnik.txt");
    EXPECT_EQ(outcome.code, 3);
    EXPECT_EQ(outcome.message, "Invalid filename");
}

TEST(DictionaryOnDisk, FolderNamedLikeTheDictionaryFailsAtItsFirstRead)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "slovnik.txt");
    Outcome outcome = countFailure(folder.path() / "slovnik.txt");
    EXPECT_EQ(outcome.code, EISDIR);
    EXPECT_EQ(outcome.message, "I/O error " + std::to_string(EISDIR));
}

TEST(DictionaryOnDisk, UnreadableFileIsAccessDenied)
{
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempFolder folder;
    auto path = folder.write("slovnik.txt", "1 a b\n");
    chmod(path.c_str(), 0);
    Outcome outcome = countFailure(path);
    EXPECT_EQ(outcome.code, 5);
    EXPECT_EQ(outcome.message, "File access denied");
}

TEST(DictionaryOnDisk, FileIsNeverWritten)
{
    TempFolder folder;
    auto path = folder.write("slovnik.txt", "1 cat ma\xe8ka\n");
    chmod(path.c_str(), 0444);
    DictionaryFile file(path.string());
    std::int32_t entryCount = 0;
    countEntries(file, entryCount);
    std::string questionWord, answerWord;
    lookupEntry(file, 1, questionWord, answerWord);
    closeDictionary(file);
    EXPECT_EQ(answerWord, "ma\xe8ka");
}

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

TEST(FailureForInvalidNumber, IsInvalidNumericInput)
{
    EXPECT_EQ(InOutError::invalidNumber().code(), 106);
    EXPECT_STREQ(InOutError::invalidNumber().what(), "Invalid numeric input");
}

}  // namespace
}  // namespace kvizor
