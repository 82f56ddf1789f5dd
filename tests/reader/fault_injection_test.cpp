// The reader under failing, interrupted, short and changing reads: whatever the file
// system does, the passes give what the bytes they got say, or a failure with its
// code, and leave no descriptor open.

#include "dictionary/dictionary_file.h"
#include "tests/reader/reference_reader.h"
#include "tests/reader/sample_dictionary.h"
#include "tests/reader/scripted_file_access.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace kvizor {
namespace {

using testing::ScriptedFileAccess;

constexpr std::uint64_t bufferSize = DictionaryFile::bufferSize;

struct Lookup {
    std::string questionWord;
    std::string answerWord;
    int failure = 0;
    bool operator==(const Lookup&) const = default;
};

// What both passes give: the count, and the words of a few numbers.
struct Passes {
    std::int32_t entryCount = 0;
    int countFailure = 0;
    std::vector<Lookup> lookups;
    bool operator==(const Passes&) const = default;
};

void PrintTo(const Passes& passes, std::ostream* out)
{
    *out << "count " << passes.entryCount << " failure " << passes.countFailure;
    for (const Lookup& lookup : passes.lookups)
        *out << "; \"" << lookup.questionWord << "\" \"" << lookup.answerWord << "\" failure " << lookup.failure;
}

const std::vector<std::int32_t> numbersSought = {1, 10000, 10001, 20000, 99999};

Passes readerPasses(FileAccess& access, const std::function<std::size_t()>& openDescriptors)
{
    Passes passes;
    DictionaryFile file("slovnik.txt", access);
    try {
        countEntries(file, passes.entryCount);
    } catch (const InOutError& failure) {
        passes.countFailure = failure.code();
    }
    EXPECT_EQ(openDescriptors(), 0u) << "after the counting pass";
    for (std::int32_t number : numbersSought) {
        Lookup lookup;
        try {
            lookupEntry(file, number, lookup.questionWord, lookup.answerWord);
            closeDictionary(file);
        } catch (const InOutError& failure) {
            lookup.failure = failure.code();
        }
        EXPECT_EQ(openDescriptors(), 0u) << "after the lookup of " << number;
        passes.lookups.push_back(lookup);
    }
    return passes;
}

Passes readerPasses(ScriptedFileAccess& access)
{
    return readerPasses(access, [&] { return access.openDescriptors(); });
}

// What the reference reader makes of `content`, failing with `error` after
// `failAfter` bytes.
Passes referencePasses(const std::string& content, std::uint64_t failAfter = UINT64_MAX, int error = EIO)
{
    ScriptedFileAccess access(content);
    access.failReadsAfter(failAfter, error);
    reference::Reading reading = reference::readDictionary(access, "slovnik.txt");
    Passes passes;
    reference::CountOutcome count = reference::countEntries(reading, 0);
    passes.entryCount = count.entryCount;
    passes.countFailure = count.failure;
    for (std::int32_t number : numbersSought) {
        reference::LookupOutcome lookup = reference::lookupEntry(reading, number);
        passes.lookups.push_back({lookup.questionWord, lookup.answerWord, lookup.failure});
    }
    return passes;
}

// Three buffers' worth of entries, or two; the entry that straddles the first
// buffer's end has an invalid number when `invalidAtBoundary`.
std::string dictionaryOverBuffers(bool invalidAtBoundary, std::uint64_t buffers = 3)
{
    std::string content = testing::sampleDictionary((buffers - 1) * bufferSize + 5000);
    if (invalidAtBoundary) {
        std::size_t lineStart = content.rfind('\n', bufferSize - 3) + 1;
        content.insert(lineStart, "7x ");
    }
    return content;
}

// Offsets at and around the buffer boundary and the end of the file.
std::vector<std::uint64_t> failurePoints(std::uint64_t size)
{
    std::vector<std::uint64_t> points = {0, 1, 2, 5, 1000};
    for (std::uint64_t at = bufferSize - 10; at <= bufferSize + 10; ++at) points.push_back(at);
    for (std::uint64_t at = size - 3; at <= size + 1; ++at) points.push_back(at);
    return points;
}

class ReadFailsPartWay : public ::testing::TestWithParam<bool> {};

TEST_P(ReadFailsPartWay, GivesTheFailureAfterWhatWasReadWhole)
{
    const std::string content = dictionaryOverBuffers(GetParam(), 2);
    for (std::uint64_t failAfter : failurePoints(content.size())) {
        SCOPED_TRACE("EIO after " + std::to_string(failAfter) + " bytes");
        ScriptedFileAccess access(content);
        access.failReadsAfter(failAfter, EIO);
        EXPECT_EQ(readerPasses(access), referencePasses(content, failAfter));
    }
}

INSTANTIATE_TEST_SUITE_P(FileOfEntries, ReadFailsPartWay, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "invalid_number_across_a_boundary" : "valid_entries");
                         });

TEST(ReadFailsPartWay, WithAnotherErrorGivesItsNumber)
{
    const std::string content = dictionaryOverBuffers(false);
    ScriptedFileAccess access(content);
    access.failReadsAfter(bufferSize + 3, EISDIR);
    Passes passes = readerPasses(access);
    EXPECT_EQ(passes.countFailure, EISDIR);
    EXPECT_EQ(passes, referencePasses(content, bufferSize + 3, EISDIR));
}

struct ReadPattern {
    const char* name;
    std::vector<std::size_t> chunkSizes;
    unsigned interruptEvery;
};

void PrintTo(const ReadPattern& pattern, std::ostream* out) { *out << pattern.name; }

class ShortAndInterruptedReads : public ::testing::TestWithParam<ReadPattern> {};

TEST_P(ShortAndInterruptedReads, ReadAsWholeReadsDo)
{
    const std::string content = dictionaryOverBuffers(false);
    ScriptedFileAccess access(content);
    access.setChunkSizes(GetParam().chunkSizes);
    access.interruptEvery(GetParam().interruptEvery);
    EXPECT_EQ(readerPasses(access), referencePasses(content));
}

// With EINTR before every second read, every refill of the buffer is interrupted once.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ShortAndInterruptedReads,
    ::testing::Values(ReadPattern{"eintr_at_every_refill", {}, 2},
                      ReadPattern{"one_byte_short_of_a_buffer", {bufferSize - 1}, 0},
                      ReadPattern{"one_byte_then_the_rest", {1, bufferSize}, 2},
                      ReadPattern{"odd_sizes", {7, 4093, 1, 65537, 25}, 3},
                      ReadPattern{"sizes_that_cut_lines", {24, 25, 26, 63, 64, 65}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FailingClose, GivesItsCodeAndReleasesTheFile)
{
    ScriptedFileAccess access("1 cat ma\xe8ka\n");
    access.failCloseWith(EIO);
    Passes passes = readerPasses(access);
    EXPECT_EQ(passes.countFailure, 5);
    EXPECT_EQ(passes.entryCount, 1);
    for (const Lookup& lookup : passes.lookups) EXPECT_EQ(lookup.failure, 5);
    EXPECT_EQ(passes.lookups[0].questionWord, "cat");
}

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

        ScriptedFileAccess asRead(access.bytesRead);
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

        reference::Reading reading = reference::readDictionary(asRead = ScriptedFileAccess(access.bytesRead),
                                                               "slovnik.txt");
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
