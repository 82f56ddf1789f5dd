// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A dictionary that is no regular file: a FIFO would block the open until a writer
// came, and a device such as /dev/zero never ends. Each pass must refuse such a file
// at its open, with a failure of its own, and never wait or read without end. Every
// pass runs in a child process that an alarm ends, so that a pass which hangs fails
// the test instead of hanging it.

#include "dictionary/reading_passes.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kvizor {
namespace {

using testing::TempFolder;

constexpr unsigned secondsBeforeTheAlarm = 5;

// What the pass in the child reported: "code message", or what ended the child.
std::string inChild(const std::function<std::string()>& pass)
{
    int report[2];
    if (pipe(report) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        alarm(secondsBeforeTheAlarm);
        const std::string outcome = pass();
        const ssize_t written = write(report[1], outcome.data(), outcome.size());
        _exit(written == static_cast<ssize_t>(outcome.size()) ? 0 : 1);
    }
    close(report[1]);
    std::string outcome;
    char bytes[256];
    for (ssize_t got; (got = read(report[0], bytes, sizeof bytes)) > 0;) outcome.append(bytes, static_cast<std::size_t>(got));
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGALRM ? "still waiting or reading after the alarm"
                                           : "ended by signal " + std::to_string(WTERMSIG(status));
    }
    return outcome;
}

std::string failureOf(const std::function<void(DictionaryFile&)>& pass, const std::filesystem::path& path)
{
    DictionaryFile file(path.string());
    try {
        pass(file);
    } catch (const InOutError& failure) {
        if (file.isOpen()) return "the file is still open";
        return std::to_string(failure.code()) + " " + failure.what();
    }
    return "no failure";
}

void count(DictionaryFile& file)
{
    std::int32_t entryCount = 0;
    countEntries(file, entryCount);
}

void lookUp(DictionaryFile& file)
{
    std::string questionWord, answerWord;
    lookupEntry(file, 1, questionWord, answerWord);
    closeDictionary(file);
}

struct OtherKindOfFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

void PrintTo(const OtherKindOfFile& file, std::ostream* out) { *out << file.name; }

const std::string refused = std::to_string(ENXIO) + " I/O error " + std::to_string(ENXIO);

class NoRegularFileAsTheDictionary : public ::testing::TestWithParam<OtherKindOfFile> {};

TEST_P(NoRegularFileAsTheDictionary, IsRefusedAtTheOpenOfEveryPass)
{
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "slovnik.txt";
    GetParam().make(path);
    EXPECT_EQ(inChild([&] { return failureOf(count, path); }), refused) << "counting";
    EXPECT_EQ(inChild([&] { return failureOf(lookUp, path); }), refused) << "looking up";
}

INSTANTIATE_TEST_SUITE_P(
    Files, NoRegularFileAsTheDictionary,
    ::testing::Values(OtherKindOfFile{"fifo_without_a_writer",
                                      [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
                      OtherKindOfFile{"link_to_an_endless_device",
                                      [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }},
                      // A device that ends is no dictionary either.
                      OtherKindOfFile{"link_to_the_empty_device",
                                      [](const auto& path) { std::filesystem::create_symlink("/dev/null", path); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoRegularFileAsTheDictionary, ALaterPassRefusesAFifoPutInPlaceOfTheFile)
{
    TempFolder folder;
    const std::filesystem::path path = folder.write("slovnik.txt", "1 cat ma\xe8ka\n");
    EXPECT_EQ(inChild([&] {
                  DictionaryFile file(path.string());
                  std::int32_t entryCount = 0;
                  countEntries(file, entryCount);
                  std::filesystem::remove(path);
                  if (mkfifo(path.c_str(), 0600) != 0) return std::string("no fifo");
                  try {
                      lookUp(file);
                  } catch (const InOutError& failure) {
                      return std::to_string(entryCount) + " " + std::to_string(failure.code()) + " " + failure.what();
                  }
                  return std::string("no failure");
              }),
              "1 " + refused);
}

TEST(NoRegularFileAsTheDictionary, AFolderStillFailsAtItsFirstRead)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "slovnik.txt");
    EXPECT_EQ(inChild([&] { return failureOf(count, folder.path() / "slovnik.txt"); }),
              std::to_string(EISDIR) + " I/O error " + std::to_string(EISDIR));
}

}  // namespace
}  // namespace kvizor
