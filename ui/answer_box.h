// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace kvizor {

// The answer box: several lines that wrap at the box's width, no scroll bars (the
// text scrolls up as lines are added), Enter a line break, Tab a move of the focus.
class AnswerBox final : public QPlainTextEdit {
public:
    explicit AnswerBox(QWidget* parent);

    // What was typed, the lines joined by CR LF, nothing after the last one; breaks
    // made only by wrapping are not in it, a non-breaking space stays one.
    QString typedText() const;
    // Replaces the text; a CR LF, a lone LF or a lone CR starts a new line.
    void setTypedText(const QString& text);

    // Lines up to this many characters wrap at word boundaries, longer ones anywhere.
    static constexpr int longestWordWrappedLine = 1024;

private:
    void keepLayoutQuick();
};

}  // namespace kvizor
