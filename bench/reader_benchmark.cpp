// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's speed in a running process with a warm page cache, on dictionaries of
// 10^3 to 5 x 10^6 entries and on files that are hard for a reader (a long run of NUL
// bytes, lines ended by bare carriage returns, long texts, 30-digit zero-padded
// numbers, one entry of 200 MB): the counting pass, a lookup pass and a whole draw
// through the quiz, side by side with the read floor, a baseline in the same process
// that shares nothing with the reader. The table at the end gives each pass's time as
// a ratio to it. Processes against processes (the driver against `wc -l` and a raw
// read) are bench/compare-processes.sh's: a pass is never set against a process.

#include "bench/baselines.h"
#include "bench/bench_dictionaries.h"
#include "bench/ratio_reporter.h"
#include "dictionary/block_scan/instruction_sets.h"
#include "dictionary/reading_passes.h"
#include "quiz/display.h"
#include "quiz/quiz_operations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::bench {

namespace {

class NoDisplay final : public Display {
public:
    void setCaption(Control, std::string_view, std::string_view) override {}
    void setAnswerText(std::string_view) override {}
    std::string answerText() const override { return {}; }
    void setFeedbackColour(FeedbackColour) override {}
    void questionShown(std::string_view) override {}
    void answerJudged(bool, std::string_view) override {}
    void directionChosen(Direction) override {}
    void startedAgain() override {}
};

void countBytes(benchmark::State& state, const BenchFile& file)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes()));
}

static_assert(floorBufferSize == DictionaryFile::bufferSize, "the read floor reads as the reader does");

void ReadFloor(benchmark::State& state, const BenchFile& file)
{
    const std::string path = file.path().string();
    const std::uint64_t fileBytes = file.bytes();
    for (auto _ : state) {
        const std::uint64_t bytes = readFloor(path.c_str());
        benchmark::DoNotOptimize(bytes);
        if (bytes != fileBytes) state.SkipWithError("the read floor read less than the file");
    }
    countBytes(state, file);
}

void Count(benchmark::State& state, const BenchFile& bench)
{
    DictionaryFile file(bench.path().string());
    for (auto _ : state) {
        std::int32_t entryCount = 0;
        countEntries(file, entryCount);
        benchmark::DoNotOptimize(entryCount);
        if (entryCount != bench.entryCount) state.SkipWithError("wrong count");
    }
    countBytes(state, bench);
}

void Lookup(benchmark::State& state, const BenchFile& bench)
{
    DictionaryFile file(bench.path().string());
    std::string questionWord, answerWord;
    for (auto _ : state) {
        questionWord.clear();
        answerWord.clear();
        lookupEntry(file, bench.sought, questionWord, answerWord);
        closeDictionary(file);
        if (questionWord.empty()) state.SkipWithError("entry not found");
    }
    countBytes(state, bench);
}

void Draw(benchmark::State& state, const BenchFile& bench)
{
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(bench.folder);
    QuizState quiz;
    FixedClock clock(12345678);
    quiz.clock = &clock;
    quiz.direction = Direction::englishToSlovak;
    quiz.entryCount = bench.entryCount;
    NoDisplay display;
    std::uint32_t milliseconds = 0;
    for (auto _ : state) {
        clock.set(milliseconds++ % 86400000);
        quiz.awaitingQuestion = 1;
        drawQuestion(quiz, display);
        benchmark::DoNotOptimize(quiz.questionWord.data());
    }
    std::filesystem::current_path(previous);
    countBytes(state, bench);
}

void registerAll()
{
    using Pass = void (*)(benchmark::State&, const BenchFile&);
    const std::pair<const char*, Pass> passes[] = {
        {"ReadFloor", ReadFloor}, {"Count", Count}, {"Lookup", Lookup}, {"Draw", Draw},
    };
    for (const BenchFile& file : benchDictionaries().files()) {
        for (const auto& [name, pass] : passes) {
            benchmark::RegisterBenchmark((std::string(name) + "/" + file.name).c_str(), pass, file)
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
        }
    }
}

}  // namespace

}  // namespace kvizor::bench

namespace {

// --instruction-set=sse2|avx2|avx512 runs the passes with that set's block scan, so
// that the sets are measured side by side; the best the processor has otherwise.
bool chooseInstructionSet(int& argc, char** argv)
{
    using kvizor::scan::everyInstructionSet;
    const std::string_view option = "--instruction-set=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with(option)) continue;
        const char* const name = argv[i] + option.size();
        const auto* set = std::find_if(std::begin(everyInstructionSet), std::end(everyInstructionSet),
                                       [&](auto each) { return std::string_view(kvizor::scan::nameOf(each)) == name; });
        if (set == std::end(everyInstructionSet)) {
            std::fprintf(stderr, "no instruction set named %s (sse2, avx2, avx512)\n", name);
            return false;
        }
        if (!kvizor::scan::isAvailable(*set)) {
            std::fprintf(stderr, "this processor has no %s\n", name);
            return false;
        }
        kvizor::scan::useInstructionSet(*set);
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        --i;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!chooseInstructionSet(argc, argv)) return 1;
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::fprintf(stderr, "block scan: %s\n", kvizor::scan::nameOf(kvizor::scan::instructionSetInUse()));
    kvizor::bench::registerAll();
    std::vector<std::string> files;
    for (const kvizor::bench::BenchFile& file : kvizor::bench::benchDictionaries().files()) files.push_back(file.name);
    kvizor::bench::RatioReporter reporter(files);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
