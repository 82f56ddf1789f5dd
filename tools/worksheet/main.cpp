// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kvizor-worksheet: a dictionary on paper, as a PDF file: the list, or a test with
// its answer key (tools/worksheet/worksheet_document.h).

#include "dictionary/dictionary_file.h"
#include "tools/shared/command_line.h"
#include "tools/shared/file_size_limit.h"
#include "tools/shared/input_kind.h"
#include "tools/shared/output_file.h"
#include "tools/shared/writing_tool.h"
#include "tools/translations/translations.h"
#include "tools/worksheet/worksheet_document.h"
#include "tools/worksheet/worksheet_words.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTextDocument>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using kvizor::worksheet::SheetDirection;
using kvizor::worksheet::SheetKind;


std::string local(const QString& text) { return text.toLocal8Bit().toStdString(); }

std::string usage()
{
    return local(QCoreApplication::translate("kvizor-worksheet", "Usage: kvizor-worksheet [--test] [--direction en-sk|sk-en] [--seed N] -o FILE.pdf [--force]\n"
                    "                        [DICTIONARY]\n"
                    "Prints a Kvizor dictionary (default: slovnik.txt in the current folder) on A4 as a PDF\n"
                    "file: the list, both words in a table under the list's name; with --test a test: the\n"
                    "words numbered in an order drawn from the seed (--seed N gives the same order again),\n"
                    "an empty column to write the answers in, a line for the pupil's name, and the answer\n"
                    "key on a page of its own at the end. --direction en-sk (the default) asks the Slovak\n"
                    "word for each English one, sk-en the English word for each Slovak one. FILE is\n"
                    "written whole or not at all; --force replaces an existing one; -o - is standard output.\n"
                    "\n"
                    "Exit status: 0 written, 1 written without some entries (no pair to ask), 2 an error\n"
                    "(nothing written).\n"));
}

struct Command {
    std::string dictionary = kvizor::dictionaryFileName;
    std::optional<std::string> output;  // none: standard output
    bool force = false;
    kvizor::worksheet::SheetKind kind = SheetKind::list;
    SheetDirection direction = SheetDirection::englishToSlovak;
    std::optional<quint64> seed;
};

constexpr kvizor::tools::OptionRule worksheetOptions[] = {
    {.name = "--output", .shortName = "-o", .value = kvizor::tools::OptionValue::required},
    {.name = "--force"},
    {.name = "--test"},
    {.name = "--direction", .value = kvizor::tools::OptionValue::required},
    {.name = "--seed", .value = kvizor::tools::OptionValue::required},
};

// The values of the options, or the reason one is refused.
std::optional<std::string> valuesOf(const kvizor::tools::CommandLine& line, Command& command)
{
    if (!line.operands.empty()) command.dictionary = line.operands.front();
    command.output = line.lastValue("--output");
    if (!command.output)
        return local(QCoreApplication::translate("kvizor-worksheet", "-o FILE.pdf names the worksheet to write"));
    if (*command.output == "-") command.output.reset();
    command.force = line.has("--force");
    if (line.has("--test")) command.kind = SheetKind::test;
    if (const auto direction = line.lastValue("--direction")) {
        if (*direction == "en-sk")
            command.direction = SheetDirection::englishToSlovak;
        else if (*direction == "sk-en")
            command.direction = SheetDirection::slovakToEnglish;
        else
            return local(QCoreApplication::translate("kvizor-worksheet", "--direction takes en-sk or sk-en, not %1")
                             .arg(QString::fromLocal8Bit(direction->c_str())));
    }
    if (const auto seed = line.lastValue("--seed")) {
        const QString value = QString::fromLocal8Bit(seed->c_str());
        bool number = false;
        command.seed = value.toULongLong(&number);
        if (!number || !value.front().isDigit())
            return local(QCoreApplication::translate("kvizor-worksheet", "--seed takes a whole number from 0, not %1").arg(value));
    }
    return std::nullopt;
}

QByteArray pdfOf(QTextDocument& document, const QString& title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Kvizor"));
        writer.setResolution(300);
        kvizor::worksheet::printWorksheet(document, writer);
    }
    return buffer.data();
}

int run(int argc, char** argv)
{
    const kvizor::tools::ToolCommandLine tool{
        .name = "kvizor-worksheet",
        .usage = usage,
        .options = worksheetOptions,
        .mostOperands = 1,
        .tooManyOperands = [] { return local(QCoreApplication::translate("kvizor-worksheet", "one dictionary only")); },
    };
    const auto read = kvizor::tools::readCommandLine(tool, argc, argv);
    if (!read.commandLine) return read.exitStatus;
    Command command;
    if (auto refused = valuesOf(*read.commandLine, command)) {
        std::cerr << "kvizor-worksheet: " << *refused << '\n' << usage();
        return 2;
    }
    const std::string outputName = command.output ? *command.output : local(QCoreApplication::translate("kvizor-worksheet", "standard output"));
    if (command.output) {
        if (auto refusal = kvizor::tools::outputRefusal(*command.output, {command.dictionary}, command.force)) {
            std::cerr << *command.output << ": error: " << *refusal << '\n';
            return 2;
        }
    }

    // A FIFO, a device or a folder is named for what it is, not by the reader's error
    // number ("I/O error 6").
    if (auto kind = kvizor::tools::notRegularFileRefusal(command.dictionary)) {
        std::cerr << command.dictionary << ": error: " << *kind << '\n';
        return 2;
    }
    const kvizor::worksheet::WorksheetWords words = kvizor::worksheet::readWorksheetWords(command.dictionary);
    if (!words.failure.empty()) {
        std::cerr << command.dictionary << ": error: " << local(QCoreApplication::translate("kvizor-worksheet", "cannot read: %1").arg(QString::fromLocal8Bit(words.failure.c_str())))
                  << '\n';
        return 2;
    }
    if (words.pairs.empty()) {
        std::cerr << command.dictionary << ": error: " << local(QCoreApplication::translate("kvizor-worksheet", "no pair of words to print: nothing written")) << '\n';
        return 2;
    }

    kvizor::worksheet::SheetRequest request;
    request.title = QString::fromStdString(kvizor::worksheet::listName(command.dictionary));
    request.kind = command.kind;
    request.direction = command.direction;
    request.seed = command.seed ? *command.seed : QRandomGenerator::global()->generate64();
    const std::unique_ptr<QTextDocument> document = kvizor::worksheet::makeWorksheet(words.pairs, request);
    const QByteArray pdf = pdfOf(*document, request.title);

    try {
        if (command.output) {
            kvizor::tools::OutputRule rule;
            rule.replace = command.force;
            kvizor::tools::writeWhole(*command.output, std::string_view(pdf.constData(), std::size_t(pdf.size())), rule);
        } else if (std::fwrite(pdf.constData(), 1, std::size_t(pdf.size()), stdout) != std::size_t(pdf.size()) ||
                   std::fflush(stdout) != 0) {
            throw kvizor::tools::OutputError(std::string("cannot write: ") + std::strerror(errno != 0 ? errno : EIO));
        }
    } catch (const kvizor::tools::OutputError& error) {
        std::cerr << outputName << ": error: " << error.what() << '\n';
        return 2;
    }

    const int count = int(words.pairs.size());
    const QString name = QString::fromLocal8Bit(outputName.c_str());
    QString summary = command.kind == SheetKind::test
                          ? QCoreApplication::translate("kvizor-worksheet", "%1: a test of %n pair(s) written", nullptr, count).arg(name)
                          : QCoreApplication::translate("kvizor-worksheet", "%1: a list of %n pair(s) written", nullptr, count).arg(name);
    if (command.kind == SheetKind::test)
        summary += QCoreApplication::translate("kvizor-worksheet", " (--seed %1 prints it again)").arg(request.seed);
    if (words.passedOver > 0)
        summary += QCoreApplication::translate("kvizor-worksheet", "; %n entry(s) with no pair to ask passed over", nullptr,
                                               int(words.passedOver));
    std::cerr << local(summary) << '\n';
    return words.passedOver > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    kvizor::tools::reportWritesPastTheFileSizeLimit();
    // A PDF needs fonts, not a screen: the offscreen platform has fontconfig's, on
    // any machine, with a display or without.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    kvizor::installTranslations(application);
    return kvizor::tools::runWritingTool("kvizor-worksheet", [&] { return run(argc, argv); });
}
