// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kvizor-driver: runs the quiz without a window. Reads commands from standard input,
// one a line, runs them through the same command code as the window and prints every
// display operation, one a line.

#include "commands/commands.h"
#include "tools/driver/output_line.h"
#include "tools/driver/quoted_text.h"
#include "tools/shared/binary_streams.h"
#include "tools/shared/command_line.h"
#include "tools/shared/file_size_limit.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <iostream>
#include <new>
#include <string>
#include <string_view>

namespace kvizor {
namespace {

// The exit statuses besides 0: a line that is not a command, and standard output
// that cannot be written.
constexpr int badScriptStatus = 2;
constexpr int writeErrorStatus = 3;

class PrintingDisplay final : public Display, public FailureHost {
public:
    void setCaption(Control control, std::string_view leading, std::string_view text) override
    {
        OutputLine().add("caption ").add(controlName(control)).add(" ").addQuoted({leading, text}).print();
    }
    void setAnswerText(std::string_view text) override
    {
        answer_ = text;
        OutputLine().add("memo ").addQuoted({answer_}).print();
    }
    std::string answerText() const override { return answer_; }
    void setFeedbackColour(FeedbackColour colour) override
    {
        OutputLine()
            .add("color ")
            .add(controlName(Control::feedback))
            .add(colour == FeedbackColour::lime ? " lime" : " red")
            .print();
    }
    void showFailure(int code, std::string_view text) override
    {
        OutputLine().add("failure ").add(std::to_string(code)).add(" ").addQuoted({text}).print();
    }

    // What came of an operation is all on the screen already: the protocol has no
    // line for it.
    void questionShown(std::string_view) override {}
    void answerJudged(bool, std::string_view) override {}
    void directionChosen(Direction) override {}
    void startedAgain() override {}

    // The user typed into the answer box: nothing is printed.
    void type(std::string text) { answer_ = std::move(text); }

private:
    std::string answer_;
};

// The words are quoted from the state itself, not copied.
void printStateLine(const QuizState& s)
{
    const std::string numbers = "state direction=" + std::to_string(static_cast<std::int32_t>(s.direction)) +
                                " awaitingQuestion=" + std::to_string(s.awaitingQuestion) +
                                " entryCount=" + std::to_string(s.entryCount) +
                                " drawnNumber=" + std::to_string(s.drawnNumber) +
                                " questionCount=" + std::to_string(s.questionCount) +
                                " correctCount=" + std::to_string(s.correctCount) +
                                " wrongCount=" + std::to_string(s.wrongCount) +
                                " successPercent=" + std::to_string(s.successPercent);
    OutputLine()
        .add(numbers)
        .add(" questionWord=")
        .addQuoted({s.questionWord})
        .add(" answerWord=")
        .addQuoted({s.answerWord})
        .print();
}

std::optional<std::uint32_t> parseClock(std::string_view text)
{
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > 86'399'999) return std::nullopt;
    return value;
}

class Driver {
public:
    // Runs one script line; false with a reason when the line is not a command.
    bool run(std::string_view line, std::string& reason)
    {
        if (line.empty() || line.front() == '#') return true;
        std::size_t space = line.find(' ');
        std::string_view command = line.substr(0, space);
        std::string_view argument = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);

        if (command == "type" && space != std::string_view::npos) {
            auto text = unquotedText(argument);
            if (!text) return fail(reason, "type takes one quoted text");
            display_.type(std::move(*text));
            return true;
        }
        if (command == "clock" && space != std::string_view::npos) {
            auto milliseconds = parseClock(argument);
            if (!milliseconds) return fail(reason, "clock takes milliseconds from 0 to 86399999");
            clock_.set(*milliseconds);
            state_.clock = &clock_;
            return true;
        }
        if (space != std::string_view::npos) return fail(reason, "unknown command");
        if (command == "state") {
            printStateLine(state_);
            return true;
        }
        if (command == "FormCreate") {
            created_ = true;
            commands_.start();
            return true;
        }
        const auto handler = handlerFor(command);
        if (!handler) return fail(reason, "unknown command");
        if (!created_) return fail(reason, "the window has not been created yet: FormCreate first");
        (*handler)(commands_);
        return true;
    }

private:
    using Handler = std::function<void(QuizCommands&)>;

    // The handlers of the buttons and of the menu items, each named after its part
    // with "Click" after it (Button1Click); one of the menu "Preklad" for each
    // direction.
    static std::optional<Handler> handlerFor(std::string_view command)
    {
        if (handles(command, controlName(Control::drawButton))) return [](QuizCommands& commands) { commands.draw(); };
        if (handles(command, controlName(Control::checkButton))) return [](QuizCommands& commands) { commands.check(); };
        if (handles(command, partName::startAgainItem)) return [](QuizCommands& commands) { commands.startAgain(); };
        for (const DirectionRow& row : directions()) {
            if (handles(command, row.menuItemName)) {
                return [direction = row.direction](QuizCommands& commands) { commands.chooseDirection(direction); };
            }
        }
        return std::nullopt;
    }

    static bool handles(std::string_view command, std::string_view part)
    {
        constexpr std::string_view click = "Click";
        return command.size() == part.size() + click.size() && command.starts_with(part) && command.ends_with(click);
    }

    static bool fail(std::string& reason, const char* why)
    {
        reason = why;
        return false;
    }

    QuizState state_;
    PrintingDisplay display_;
    FixedClock clock_;
    QuizCommands commands_{state_, display_, display_};
    bool created_ = false;
};

constexpr const char* driverUsage =
    "Usage: kvizor-driver < SCRIPT\n"
    "Runs the quiz without a window on slovnik.txt in the current folder: reads\n"
    "commands on standard input, one a line (FormCreate, Button1Click, Button2Click,\n"
    "Zaniznovu1Click, the direction menu's items, type \"TEXT\", clock N, state), runs\n"
    "them through the window's own command code and prints every display operation on\n"
    "standard output, one a line. The protocol is in the driver's protocol notes\n"
    "(docs/driver-protocol.md in the sources).\n"
    "\n"
    "Exit status: 0 the script ran, 2 a line that is no command or a usage error,\n"
    "3 standard output could not be written.\n";

// The driver takes no arguments but --help and --version: anything else is a usage
// error, said on standard error, rather than a run that ignores it.
std::optional<int> answerArguments(int argc, char** argv)
{
    const tools::ToolCommandLine tool{
        .name = "kvizor-driver",
        .usage = [] { return std::string(driverUsage); },
        .options = {},
        .mostOperands = 0,
        .tooManyOperands = [] { return std::string("no arguments are taken: the script comes on standard input"); },
        .usageStatus = badScriptStatus,
        .writeErrorStatus = writeErrorStatus,
    };
    const auto read = tools::readCommandLine(tool, argc, argv);
    if (read.commandLine) return std::nullopt;
    return read.exitStatus;
}

}  // namespace
}  // namespace kvizor

int main(int argc, char** argv)
{
    using namespace kvizor;
    tools::useBinaryStandardStreams();
    tools::reportWritesPastTheFileSizeLimit();
    if (const auto status = answerArguments(argc, argv)) return *status;
    std::ios::sync_with_stdio(false);
    Driver driver;
    std::string line;
    unsigned long lineNumber = 0;
    try {
        while (std::getline(std::cin, line)) {
            ++lineNumber;
            std::string reason;
            if (!driver.run(line, reason)) {
                std::fprintf(stderr, "kvizor-driver: standard input:%lu: %s\n", lineNumber, reason.c_str());
                return badScriptStatus;
            }
        }
    } catch (const WriteError& failure) {
        std::fprintf(stderr, "kvizor-driver: write error: %s\n", std::strerror(failure.error));
        return writeErrorStatus;
    } catch (const std::bad_alloc&) {
        // Outside the commands, which show it as a failure line: reading the script
        // or printing the state ran out.
        std::fprintf(stderr, "kvizor-driver: standard input:%lu: out of memory\n", lineNumber);
        return badScriptStatus;
    }
    return 0;
}
