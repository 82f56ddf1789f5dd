// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary on a Windows file system: the failures are GetLastError's own
// numbers, a pass shares the file with readers but not with writers, and devices
// are no dictionaries.
#include "dictionary/reading_passes.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <windows.h>

namespace kvizor {
namespace {

using testing::CurrentFolder;
using testing::TempFolder;

struct Outcome {
    int code = 0;
    std::string message;
};

// The counting pass on `name`, from the current folder as the program reads it.
Outcome countFailure(const std::string& name)
{
    DictionaryFile file(name);
    std::int32_t entryCount = 0;
    try {
        countEntries(file, entryCount);
    } catch (const InOutError& failure) {
        EXPECT_FALSE(file.isOpen());
        return {failure.code(), failure.what()};
    }
    return {};
}

struct PlaceCase {
    const char* name;
    // Makes what the test needs in the current folder, a fresh one.
    std::function<void(const TempFolder& folder)> make;
    const char* path;
    int code;
    const char* message;
};

void PrintTo(const PlaceCase& row, std::ostream* out) { *out << row.name; }

class FailureOnDisk : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(FailureOnDisk, IsThePlatformsOwnNumber)
{
    TempFolder folder;
    GetParam().make(folder);
    CurrentFolder inside(folder.path());
    const Outcome outcome = countFailure(GetParam().path);
    EXPECT_EQ(outcome.code, GetParam().code);
    EXPECT_EQ(outcome.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FailureOnDisk,
    ::testing::Values(
        PlaceCase{"missing_file", [](const TempFolder&) {}, "slovnik.txt", 2, "File not found"},
        PlaceCase{"missing_folder_on_the_path", [](const TempFolder&) {}, "words\\slovnik.txt", 3,
                  "Invalid filename"},
        // Windows opens no folder for reading without backup semantics.
        PlaceCase{"folder_named_like_the_dictionary",
                  [](const TempFolder& folder) { std::filesystem::create_directory(folder.path() / "slovnik.txt"); },
                  "slovnik.txt", 5, "File access denied"},
        // A console or a device would wait for input or never end.
        PlaceCase{"device", [](const TempFolder&) {}, "NUL", ERROR_BAD_FILE_TYPE, "I/O error 222"}),
    [](const auto& info) { return std::string(info.param.name); });

// Another handle on the file, opened as another program would open it.
class OtherHandle {
public:
    OtherHandle(const std::filesystem::path& path, DWORD access, DWORD share)
        : handle_(::CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)),
          error_(::GetLastError())
    {
    }
    ~OtherHandle()
    {
        if (opened()) ::CloseHandle(handle_);
    }
    OtherHandle(const OtherHandle&) = delete;
    OtherHandle& operator=(const OtherHandle&) = delete;

    bool opened() const { return handle_ != INVALID_HANDLE_VALUE; }
    DWORD error() const { return error_; }

private:
    HANDLE handle_;
    DWORD error_;
};

constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A program that holds the file open for writing (an editor, a spreadsheet) makes
// the open fail with a sharing violation, 32, the platform's own number.
TEST(DictionaryOnWindows, FileHeldOpenForWritingIsASharingViolation)
{
    TempFolder folder;
    const auto path = folder.write("slovnik.txt", "1 a b\n");
    OtherHandle writer(path, GENERIC_WRITE, shareAll);
    ASSERT_TRUE(writer.opened());
    CurrentFolder inside(folder.path());
    const Outcome outcome = countFailure("slovnik.txt");
    EXPECT_EQ(outcome.code, ERROR_SHARING_VIOLATION);
    EXPECT_EQ(outcome.message, "I/O error 32");
}

// While a pass holds the file, others may read it, and rename or delete it as an
// editor does when it saves by a new copy, but nobody may write it; and the pass's
// own handle reads only: a reader that lets nobody else write opens beside it.
TEST(DictionaryOnWindows, PassHoldsTheFileForReadingOnly)
{
    TempFolder folder;
    const auto path = folder.write("slovnik.txt", "1 a b\n");
    DictionaryFile file(path.string());
    file.open();
    {
        const OtherHandle renamer(path, DELETE, shareAll);
        EXPECT_TRUE(renamer.opened()) << "error " << renamer.error();
    }
    {
        const OtherHandle writer(path, GENERIC_WRITE, shareAll);
        EXPECT_FALSE(writer.opened());
        EXPECT_EQ(writer.error(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    }
    {
        const OtherHandle reader(path, GENERIC_READ, FILE_SHARE_READ);
        EXPECT_TRUE(reader.opened()) << "error " << reader.error();
    }
    file.close();
    const OtherHandle writerAfter(path, GENERIC_WRITE, shareAll);
    EXPECT_TRUE(writerAfter.opened()) << "error " << writerAfter.error();
}

// A name in the ANSI code page, as a program is given it, is opened through the
// wide-character call as the same file: "súbory", whose letters code pages 1250
// and 1252 both have.
TEST(DictionaryOnWindows, ReadsThroughAPathWithoutAsciiLetters)
{
    TempFolder folder;
    const std::filesystem::path words = folder.path() / L"s\u00fabory";
    std::filesystem::create_directory(words);
    const std::filesystem::path file = words / "slovnik.txt";
    const std::string bytes = "1 cat ma\xe8ka\n";
    FILE* out = ::_wfopen(file.c_str(), L"wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);

    // The folder's name in the ANSI code page, as a program given it would hold it.
    const std::wstring wide = words.wstring();
    const int size = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(size), '\0');
    BOOL lost = FALSE;
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, ansi.data(), size, nullptr, &lost);
    ansi.pop_back();
    if (lost) GTEST_SKIP() << "the ANSI code page has no letter of the folder's name";

    DictionaryFile dictionary(ansi + "\\slovnik.txt");
    std::string questionWord, answerWord;
    lookupEntry(dictionary, 1, questionWord, answerWord);
    closeDictionary(dictionary);
    EXPECT_EQ(questionWord, "cat");
    EXPECT_EQ(answerWord, "ma\xe8ka");
}

TEST(DictionaryOnWindows, FailedPassesLeaveNoHandleOpen)
{
    TempFolder folder;
    const auto path = folder.write("slovnik.txt", "1 a b\nbad c d\n");
    DictionaryFile file(path.string());
    std::string questionWord, answerWord;
    EXPECT_THROW(lookupEntry(file, 1, questionWord, answerWord), InOutError);  // the buffer made
    const std::size_t before = testing::openDescriptorCount();
    for (int i = 0; i < 2000; ++i) {
        questionWord.clear();
        answerWord.clear();
        EXPECT_THROW(lookupEntry(file, 1, questionWord, answerWord), InOutError);
    }
    EXPECT_EQ(testing::openDescriptorCount(), before);
}

}  // namespace
}  // namespace kvizor
