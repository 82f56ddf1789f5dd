// The reader's speed on dictionaries of 10^3 to 5 x 10^6 entries with a warm page
// cache: the counting pass, a lookup pass, a whole draw through the quiz, and a
// baseline that reads the same file through the same buffer and only counts its
// line feeds. Each reports bytes per second; the table at the end gives each pass's
// time as a ratio to the baseline's.

#include "bench/bench_dictionaries.h"
#include "dictionary/dictionary_file.h"
#include "quiz/display.h"
#include "bench/line_count_baseline.h"
#include "quiz/quiz_operations.h"
#include "bench/ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace kvizor::bench {

namespace {

class NoDisplay final : public Display {
public:
    void setCaption(Control, std::string_view) override {}
    void setMemoText(std::string_view) override {}
    std::string memoText() const override { return {}; }
    void setFeedbackColour(FeedbackColour) override {}
};

void countBytes(benchmark::State& state, std::uint64_t bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void Baseline(benchmark::State& state)
{
    std::int64_t entries = state.range(0);
    DictionaryFile file(benchDictionaries().fileOf(entries));
    for (auto _ : state) {
        file.open();
        std::uint64_t lines = 0;
        for (std::size_t got; (got = file.fill()) != 0;) lines += countLineFeeds(file.data(), got);
        file.close();
        benchmark::DoNotOptimize(lines);
        if (lines != static_cast<std::uint64_t>(entries)) state.SkipWithError("wrong line count");
    }
    countBytes(state, benchDictionaries().bytesOf(entries));
}

void Count(benchmark::State& state)
{
    std::int64_t entries = state.range(0);
    DictionaryFile file(benchDictionaries().fileOf(entries));
    for (auto _ : state) {
        std::int32_t entryCount = 0;
        countEntries(file, entryCount);
        benchmark::DoNotOptimize(entryCount);
        if (entryCount != entries) state.SkipWithError("wrong count");
    }
    countBytes(state, benchDictionaries().bytesOf(entries));
}

void Lookup(benchmark::State& state)
{
    std::int64_t entries = state.range(0);
    DictionaryFile file(benchDictionaries().fileOf(entries));
    const auto sought = static_cast<std::int32_t>(entries / 2 + 1);
    std::string questionWord, answerWord;
    for (auto _ : state) {
        questionWord.clear();
        answerWord.clear();
        lookupEntry(file, sought, questionWord, answerWord);
        closeDictionary(file);
        if (answerWord.empty()) state.SkipWithError("entry not found");
    }
    countBytes(state, benchDictionaries().bytesOf(entries));
}

void Draw(benchmark::State& state)
{
    std::int64_t entries = state.range(0);
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(benchDictionaries().folderOf(entries));
    QuizState quiz;
    FixedClock clock(12345678);
    quiz.clock = &clock;
    quiz.direction = 1;
    quiz.entryCount = static_cast<std::int32_t>(entries);
    NoDisplay display;
    std::uint32_t milliseconds = 0;
    for (auto _ : state) {
        clock.set(milliseconds++ % 86400000);
        quiz.awaitingQuestion = 1;
        drawQuestion(quiz, display);
        benchmark::DoNotOptimize(quiz.questionWord.data());
    }
    std::filesystem::current_path(previous);
    countBytes(state, benchDictionaries().bytesOf(entries));
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    for (std::int64_t entries : {1'000, 100'000, 1'000'000, 5'000'000}) benchmark->Arg(entries);
    benchmark->Unit(benchmark::kMicrosecond)->UseRealTime();
}

BENCHMARK(Baseline)->Apply(sizes);
BENCHMARK(Count)->Apply(sizes);
BENCHMARK(Lookup)->Apply(sizes);
BENCHMARK(Draw)->Apply(sizes);

}  // namespace

}  // namespace kvizor::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kvizor::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
