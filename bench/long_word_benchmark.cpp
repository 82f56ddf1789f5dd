// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A draw in the window of an entry whose question word is tens or hundreds of MiB long
// ("1 aaa...a b"), side by side with the reader's own lookup of the same entry: how
// long each takes and how much memory its process takes at its peak. Each
// measurement runs in a fresh process of its own (fork), so that one's peak is not
// another's: the lookup alone; the window's draw, from the click to the question line
// painted; and the window's draw of a one-word entry, for the memory the window takes
// anyway. Prints the medians of 5 rounds for each size, in MiB: the sizes given as
// arguments, or 16, 64 and 256. The window runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM names another.

#include "dictionary/dictionary_file.h"
#include "dictionary/reading_passes.h"
#include "quiz/quiz_state.h"
#include "ui/command_button.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int rounds = 5;

struct Measure {
    double milliseconds = 0;
    double peakMebibytes = 0;
};

// Runs `work` in a child process; its own time for what it measures (written back
// through a pipe), and the child's peak resident memory.
Measure inChild(const std::function<double()>& work)
{
    int channel[2];
    if (pipe(channel) != 0) std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const double milliseconds = work();
        if (write(channel[1], &milliseconds, sizeof milliseconds) != sizeof milliseconds) _exit(1);
        _exit(0);
    }
    close(channel[1]);
    Measure measure;
    if (read(channel[0], &measure.milliseconds, sizeof measure.milliseconds) != sizeof measure.milliseconds)
        measure.milliseconds = -1;
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) measure.milliseconds = -1;
    measure.peakMebibytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return measure;
}

double millisecondsOf(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The reader's lookup of entry 1, as the draw calls it.
double lookup(const fs::path& folder)
{
    kvizor::DictionaryFile file((folder / "slovnik.txt").string());
    std::string questionWord, answerWord;
    return millisecondsOf([&] {
        kvizor::lookupEntry(file, 1, questionWord, answerWord);
        kvizor::closeDictionary(file);
    });
}

// The window started in `folder`, then one draw: the click, and the question line
// painted with what it shows.
double windowDraw(const fs::path& folder)
{
    fs::current_path(folder);
    int argc = 1;
    char name[] = "kvizor";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    kvizor::QuizState state;
    TKvizor window(QStringLiteral("Kvizor"), state);
    window.open();
    QApplication::processEvents();
    return millisecondsOf([&] {
        window.drawButton->click();
        window.repaint();
        QApplication::processEvents();
    });
}

fs::path writeDictionary(const fs::path& folder, std::size_t questionBytes)
{
    fs::create_directories(folder);
    std::ofstream out(folder / "slovnik.txt", std::ios::binary);
    out << "1 ";
    const std::string block(std::size_t{1} << 20, 'a');
    for (std::size_t left = questionBytes; left > 0; left -= std::min(left, block.size()))
        out.write(block.data(), static_cast<std::streamsize>(std::min(left, block.size())));
    out << " b\n";
    return folder;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Medians {
    double milliseconds;
    double peakMebibytes;
};

Medians medianOf(const std::function<double()>& work)
{
    std::vector<double> times, peaks;
    for (int round = 0; round < rounds; ++round) {
        const Measure measure = inChild(work);
        times.push_back(measure.milliseconds);
        peaks.push_back(measure.peakMebibytes);
    }
    return {median(times), median(peaks)};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoull(argv[i], nullptr, 10));
    if (sizes.empty()) sizes = {16, 64, 256};

    char pattern[] = "/tmp/kvizor-long-word.XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const fs::path root = pattern;
    const fs::path small = writeDictionary(root / "small", 3);
    const Medians windowAlone = medianOf([&] { return windowDraw(small); });

    std::printf("medians of %d rounds, each in a process of its own; the window alone (a 3-byte word): "
                "%.1f ms, %.1f MiB\n",
                rounds, windowAlone.milliseconds, windowAlone.peakMebibytes);
    std::printf("%9s %11s %11s %7s %12s %12s %12s %7s\n", "word MiB", "lookup ms", "draw ms", "ratio",
                "lookup MiB", "window MiB", "draw's MiB", "ratio");
    for (const std::size_t mebibytes : sizes) {
        const fs::path folder = writeDictionary(root / std::to_string(mebibytes), mebibytes << 20);
        const Medians reader = medianOf([&] { return lookup(folder); });
        const Medians draw = medianOf([&] { return windowDraw(folder); });
        // What the long word costs the window beyond what the window takes anyway.
        const double drawsOwn = draw.peakMebibytes - windowAlone.peakMebibytes;
        std::printf("%9zu %11.1f %11.1f %7.2f %12.1f %12.1f %12.1f %7.2f\n", mebibytes, reader.milliseconds,
                    draw.milliseconds, draw.milliseconds / reader.milliseconds, reader.peakMebibytes,
                    draw.peakMebibytes, drawsOwn, drawsOwn / reader.peakMebibytes);
        fs::remove_all(folder);
    }
    fs::remove_all(root);
    return 0;
}
