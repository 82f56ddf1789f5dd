// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader while the file changes under it, during a pass and between passes:
// each pass gives what the bytes it read say.

#include "dictionary/reading_passes.h"
#include "tests/dictionary/reader_passes.h"
#include "tests/dictionary/reference_reader.h"
#include "tests/dictionary/scripted_file_access.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <unistd.h>

namespace kvizor {
namespace {

using namespace kvizor::testing;

// The real file system, with a chance to change the file after each read; it keeps
// every byte it handed out, so the result can be held against what was read.
class ChangingFileAccess final : public FileAccess {
public:
    std::function<void(std::uint64_t offset)> afterRead;
    std::string bytesRead;
    int openNow = 0;

    int openForReading(const char* path) override
    {
        int fd = posixFileAccess().openForReading(path);
        if (fd >= 0) {
            ++openNow;
            offset_ = 0;
        }
        return fd;
    }
    ssize_t read(int fd, void* buffer, std::size_t size) override
    {
        ssize_t got = posixFileAccess().read(fd, buffer, size);
        if (got > 0) {
            bytesRead.append(static_cast<const char*>(buffer), static_cast<std::size_t>(got));
            offset_ += static_cast<std::uint64_t>(got);
        }
        if (afterRead) afterRead(offset_);
        return got;
    }
    int close(int fd) override
    {
        --openNow;
        return posixFileAccess().close(fd);
    }

private:
    std::uint64_t offset_ = 0;
};

struct Change {
    const char* name;
    // Done once, after the first read of a pass, to the file at `path`.
    std::function<void(const std::filesystem::path& path)> change;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

void truncateTo(const std::filesystem::path& path, std::uint64_t size) { std::filesystem::resize_file(path, size); }

void append(const std::filesystem::path& path, const std::string& bytes)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

const std::string otherWords = "1 dog pes\r\n2 ice cream zmrzlina\r\n7 house dom\r\n";

class FileChangesDuringAPass : public ::testing::TestWithParam<Change> {};

TEST_P(FileChangesDuringAPass, GivesWhatTheBytesReadSay)
{
    testing::TempFolder folder;
    const std::string original = dictionaryOverBuffers(false);
    const std::filesystem::path path = folder.write("slovnik.txt", original);
    ChangingFileAccess access;
    bool changed = false;
    access.afterRead = [&](std::uint64_t) {
        if (!changed) GetParam().change(path);
        changed = true;
    };
    DictionaryFile file(path.string(), access);
    // 0 stands for the counting pass, any other number for its lookup.
    for (std::int32_t pass : {0, 2, 7}) {
        SCOPED_TRACE(pass == 0 ? "counting pass" : "lookup of " + std::to_string(pass));
        folder.write("slovnik.txt", original);
        access.bytesRead.clear();
        changed = false;

        Passes got;
        Lookup lookup;
        try {
            if (pass == 0) {
                countEntries(file, got.entryCount);
            } else {
                lookupEntry(file, pass, lookup.questionWord, lookup.answerWord);
                closeDictionary(file);
            }
        } catch (const InOutError& failure) {
            (pass == 0 ? got.countFailure : lookup.failure) = failure.code();
        }
        EXPECT_EQ(access.openNow, 0);
        EXPECT_TRUE(changed);

        ScriptedFileAccess asRead(access.bytesRead);
        reference::Reading reading = reference::readDictionary(asRead, "slovnik.txt");
        if (pass == 0) {
            reference::CountOutcome expected = reference::countEntries(reading, 0);
            EXPECT_EQ(got.entryCount, expected.entryCount);
            EXPECT_EQ(got.countFailure, expected.failure);
        } else {
            reference::LookupOutcome expected = reference::lookupEntry(reading, pass);
            EXPECT_EQ(lookup, (Lookup{expected.questionWord, expected.answerWord, expected.failure}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editors, FileChangesDuringAPass,
    ::testing::Values(
        Change{"shrinks_below_what_was_read", [](const auto& path) { truncateTo(path, 1000); }},
        Change{"shrinks_into_the_second_buffer", [](const auto& path) { truncateTo(path, bufferSize + 777); }},
        Change{"grows", [](const auto& path) { append(path, "99999 light bulb \x9eiarovka\r\n"); }},
        Change{"saved_in_place", [](const auto& path) {
                   truncateTo(path, 0);
                   append(path, std::string(bufferSize + 10, '\n') + otherWords);
               }},
        Change{"saved_in_place_shorter", [](const auto& path) {
                   truncateTo(path, 0);
                   append(path, otherWords);
               }},
        Change{"saved_by_rename", [](const auto& path) {
                   std::filesystem::path saved = path.parent_path() / "slovnik.txt~";
                   int fd = ::open(saved.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                   ASSERT_GE(fd, 0);
                   ASSERT_EQ(::write(fd, otherWords.data(), otherWords.size()),
                             static_cast<ssize_t>(otherWords.size()));
                   ::close(fd);
                   std::filesystem::rename(saved, path);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileChangesBetweenPasses, EachPassReadsTheFileOfItsMoment)
{
    testing::TempFolder folder;
    const std::filesystem::path path = folder.write("slovnik.txt", dictionaryOverBuffers(false));
    DictionaryFile file(path.string());
    std::int32_t entryCount = 0;
    countEntries(file, entryCount);
    EXPECT_GT(entryCount, 20000);

    folder.write("slovnik.txt", otherWords);
    std::string questionWord, answerWord;
    lookupEntry(file, 2, questionWord, answerWord);
    closeDictionary(file);
    EXPECT_EQ(questionWord, "ice cream");
    EXPECT_EQ(answerWord, "zmrzlina");

    folder.write("slovnik.txt", dictionaryOverBuffers(false) + "2 tea \xe8" "aj\r\n");
    questionWord.clear();
    answerWord.clear();
    lookupEntry(file, 2, questionWord, answerWord);
    closeDictionary(file);
    EXPECT_EQ(questionWord, "teachertea");  // the second entry, then the one appended
    EXPECT_EQ(answerWord, "u\xe8ite\xbe\xe8" "aj");
}

}  // namespace
}  // namespace kvizor
