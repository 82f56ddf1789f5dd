// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kvizor-draw-timing: the time of one whole draw on a dictionary of 10^5 entries, in
// a running process with a warm cache, for setting one platform's build against
// another's on the same machine (bench/windows-draw.sh: Linux against the Windows
// build under wine). Free of Google Benchmark, which has no Windows build here: it
// times rounds of draws with the steady clock and prints the median round's time per
// draw.
//     kvizor-draw-timing [ROUNDS [DRAWS]]

#include "bench/dictionary_lines.h"
#include "quiz/clock.h"
#include "quiz/display.h"
#include "quiz/quiz_operations.h"
#include "quiz/quiz_state.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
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

constexpr std::int32_t entries = 100'000;

int run(int rounds, int draws)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kvizor-draw-timing." + std::to_string(std::random_device{}()));
    std::filesystem::create_directory(folder);
    writeLines(folder / "slovnik.txt", entries, "\r\n");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);

    QuizState quiz;
    FixedClock clock(12345678);
    quiz.clock = &clock;
    quiz.direction = Direction::englishToSlovak;
    quiz.entryCount = entries;
    NoDisplay display;
    std::uint32_t milliseconds = 0;
    std::size_t answers = 0;
    const auto draw = [&] {
        clock.set(milliseconds++ % 86400000);
        quiz.awaitingQuestion = 1;
        drawQuestion(quiz, display);
        answers += quiz.answerWord.size();
    };
    for (int i = 0; i < draws; ++i) draw();  // the cache and the buffers warm

    std::vector<double> perDraw;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < draws; ++i) draw();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        perDraw.push_back(took.count() / draws);
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
    if (answers == 0) {
        std::fputs("kvizor-draw-timing: no draw found its entry\n", stderr);
        return 1;
    }
    std::nth_element(perDraw.begin(), perDraw.begin() + rounds / 2, perDraw.end());
    std::printf("%.1f\n", perDraw[static_cast<std::size_t>(rounds / 2)]);
    return 0;
}

}  // namespace
}  // namespace kvizor::bench

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const int draws = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    return kvizor::bench::run(rounds, draws);
}
