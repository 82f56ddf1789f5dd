// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hands the same bytes to the dictionary reader and to the byte-at-a-time reference
// reader of the tests, and stops at the first difference: the count, the words found
// for several numbers, the entries with their places, and the failure codes.
//
// Input: the file's bytes; or 0xFF, four control bytes, then the file's bytes. The
// control bytes choose the sizes of short reads, EINTR before reads and a read that
// fails with EIO after a given number of bytes, so that buffer boundaries and failures
// fall everywhere.
//
// Each build holds the reader to one instruction set's block masks, named by
// KVIZOR_FUZZ_INSTRUCTION_SET (sse2, avx2, avx512); on a processor that lacks the set
// the fuzzer ends at once with status 77, which the tests count as skipped.

#include "dictionary/reading_passes.h"
#include "dictionary/block_scan/instruction_sets.h"
#include "dictionary/entry_reader.h"
#include "tests/dictionary/reference_reader.h"
#include "tests/dictionary/scripted_file_access.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using kvizor::testing::ScriptedFileAccess;
namespace reference = kvizor::reference;

// Turns each input into a Plan of file bytes and faults, reads it once with the reference reader,
// then holds that reading against the counting pass, a lookup for each sought number and a walk
// over the entries. Both sides have their own ScriptedFileAccess with the same content, interrupts
// and failure point; only the tested reader is given the short reads. A mismatch ends in differ(),
// which prints both sides and aborts.
struct Plan {
    std::string content;
    std::vector<std::size_t> chunkSizes;
    unsigned interruptEvery = 0;
    std::optional<std::uint64_t> failAfter;
};

Plan planOf(const std::uint8_t* data, std::size_t size)
{
    Plan plan;
    if (size >= 5 && data[0] == 0xFF) {
        std::uint8_t chunks = data[1], faults = data[2];
        // Every size is at least 1, because a read of 0 bytes would mean the end of the file. A
        // control byte of 10 gives the sizes 4, 5, 240 and 1.
        if (chunks != 0)
            plan.chunkSizes = {1u + chunks % 7u, 1u + chunks * 37u % 61u, 1u + chunks * 101u % 257u, 1u + chunks / 16u};
        // Bit 0 switches interrupts on and the high four bits give 2 to 17: 0x31 gives 5. It
        // starts at 2 because fill() retries EINTR without limit, so a read interrupted every time
        // would never end.
        if (faults & 1) plan.interruptEvery = 2 + (faults >> 4);
        // High byte first: 1 and 2 give 258. A value of 0 is a failure point too, which is why "no
        // failure" is an empty optional and not 0.
        if (faults & 2) plan.failAfter = std::uint64_t{data[3]} << 8 | data[4];
        plan.content.assign(reinterpret_cast<const char*>(data + 5), size - 5);
    } else {
        plan.content.assign(reinterpret_cast<const char*>(data), size);
    }
    return plan;
}

void configure(ScriptedFileAccess& access, const Plan& plan, bool withChunks)
{
    // Assigned in place, since the DictionaryFile keeps a reference to this object; the new value
    // also drops the settings of the previous input.
    access = ScriptedFileAccess(plan.content);
    if (withChunks) access.setChunkSizes(plan.chunkSizes);
    access.interruptEvery(plan.interruptEvery);
    if (plan.failAfter) access.failReadsAfter(*plan.failAfter, EIO);
}

[[noreturn]] void differ(const char* what, const std::string& expected, const std::string& got)
{
    std::fprintf(stderr, "readers differ: %s\n  reference: %s\n  reader:    %s\n", what, expected.c_str(),
                 got.c_str());
    std::abort();
}

std::string shown(const std::string& bytes)
{
    std::string out = "\"";
    // The unsigned type matters for the hex form: a negative char would be widened to an int and
    // print as eight digits, not two.
    for (unsigned char c : bytes) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out + "\"";
}

// Has to run straight after a pass: the next open() releases a descriptor left behind and would
// hide the leak.
void expectClosed(const ScriptedFileAccess& access, const char* pass)
{
    if (access.openDescriptors() != 0) differ(pass, "no descriptor left open", "a descriptor left open");
}

void compareCount(kvizor::DictionaryFile& file, ScriptedFileAccess& access, const reference::Reading& reading)
{
    // A start value other than 0 shows whether a file without entries leaves entryCount alone. The
    // count is compared after a failure too, when it must be the last number read.
    constexpr std::int32_t before = 12345;
    reference::CountOutcome expected = reference::countEntries(reading, before);
    std::int32_t entryCount = before;
    int failure = 0;
    try {
        kvizor::countEntries(file, entryCount);
    } catch (const kvizor::InOutError& error) {
        failure = error.code();
    }
    if (failure != expected.failure || entryCount != expected.entryCount)
        differ("counting pass", std::to_string(expected.entryCount) + " failure " + std::to_string(expected.failure),
               std::to_string(entryCount) + " failure " + std::to_string(failure));
    expectClosed(access, "counting pass");
}

void compareLookup(kvizor::DictionaryFile& file, ScriptedFileAccess& access, const reference::Reading& reading,
                   std::int32_t number)
{
    reference::LookupOutcome expected = reference::lookupEntry(reading, number);
    std::string questionWord, answerWord;
    int failure = 0;
    try {
        kvizor::lookupEntry(file, number, questionWord, answerWord);
        // Inside the try because a successful lookup leaves the file open; when lookupEntry
        // throws, this call is skipped and the file must already be released.
        kvizor::closeDictionary(file);
    } catch (const kvizor::InOutError& error) {
        failure = error.code();
    }
    if (failure != expected.failure || questionWord != expected.questionWord || answerWord != expected.answerWord)
        differ(("lookup of " + std::to_string(number)).c_str(),
               shown(expected.questionWord) + " " + shown(expected.answerWord) + " failure " +
                   std::to_string(expected.failure),
               shown(questionWord) + " " + shown(answerWord) + " failure " + std::to_string(failure));
    expectClosed(access, "lookup pass");
}

std::string described(const reference::Entry& entry)
{
    return (entry.number ? std::to_string(*entry.number) : std::string("invalid")) + " run " + shown(entry.run) +
           " text " + shown(entry.text) + " at " + std::to_string(entry.line) + ":" + std::to_string(entry.column);
}

void compareEntries(kvizor::DictionaryFile& file, const reference::Reading& reading)
{
    if (reading.openErrno != 0) return;
    file.open();
    kvizor::EntryReader reader(file);
    kvizor::Entry entry;
    std::size_t index = 0;
    int failure = 0;
    try {
        while (reader.next(entry, kvizor::TextSelection::all())) {
            reference::Entry got{entry.number, std::string(entry.numberRunText()), entry.lineText, entry.line, entry.column};
            if (index >= reading.entries.size()) differ("entries", "no more entries", described(got));
            const reference::Entry& expected = reading.entries[index++];
            if (got.number != expected.number || got.run != expected.run || got.text != expected.text ||
                got.line != expected.line || got.column != expected.column || !entry.textKept)
                differ(("entry " + std::to_string(index)).c_str(), described(expected), described(got));
        }
    } catch (const kvizor::InOutError& error) {
        failure = error.code();
    }
    file.release();
    int expectedFailure = reading.failedInsideInvalidEntry ? 0 : reference::failureCode(reading.readErrno);
    if (index != reading.entries.size() || failure != expectedFailure)
        differ("end of the entries",
               std::to_string(reading.entries.size()) + " entries, failure " + std::to_string(expectedFailure),
               std::to_string(index) + " entries, failure " + std::to_string(failure));
}

// Numbers worth looking up: a few the file holds, and a few it may not.
std::vector<std::int32_t> numbersSought(const reference::Reading& reading)
{
    std::vector<std::int32_t> numbers = {0, 1, -1};
    for (const reference::Entry& entry : reading.entries) {
        if (numbers.size() >= 7) break;
        if (entry.number && std::find(numbers.begin(), numbers.end(), *entry.number) == numbers.end())
            numbers.push_back(*entry.number);
    }
    // Adds the last entry's number past the limit of seven, so that a long file is also sought at
    // its far end. It may repeat one: entries 5, 5, 7 give 0, 1, -1, 5, 7, 7.
    if (!reading.entries.empty() && reading.entries.back().number) numbers.push_back(*reading.entries.back().number);
    return numbers;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    using kvizor::scan::InstructionSet;
    constexpr InstructionSet set = InstructionSet::KVIZOR_FUZZ_INSTRUCTION_SET;
    if (!kvizor::scan::isAvailable(set)) {
        std::fprintf(stderr, "The processor lacks %s: nothing to fuzz.\n", kvizor::scan::nameOf(set));
        std::exit(77);
    }
    kvizor::scan::useInstructionSet(set);
    std::fprintf(stderr, "The reader's block masks: %s\n", kvizor::scan::nameOf(set));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ScriptedFileAccess referenceAccess;
    static ScriptedFileAccess access;
    // Declared after the access it refers to, so it is destroyed first and its destructor can
    // still close through it. Being static, it also keeps one read buffer for all inputs.
    static kvizor::DictionaryFile file("slovnik.txt", access);

    Plan plan = planOf(data, size);
    configure(referenceAccess, plan, false);
    reference::Reading reading = reference::readDictionary(referenceAccess, "slovnik.txt");

    configure(access, plan, true);
    compareCount(file, access, reading);
    for (std::int32_t number : numbersSought(reading)) compareLookup(file, access, reading, number);
    compareEntries(file, reading);
    return 0;
}
