// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/user_folder/user_dirs.h"

#include <QList>

namespace kvizor {

namespace {

constexpr std::string_view documentsKey = "XDG_DOCUMENTS_DIR=";
constexpr std::string_view homeVariable = "$HOME";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// One shell word from `from` on, in the file's bytes; nothing when a quote is
// left open (the shell refuses such a file).
std::optional<QByteArray> shellWord(const QByteArray& text, qsizetype from, const QByteArray& home)
{
    QByteArray word;
    for (qsizetype i = from; i < text.size();) {
        const char c = text[i];
        if (c == '\n' || isBlank(c)) break;
        if (c == '$' && text.mid(i).startsWith(homeVariable.data())) {
            word += home;
            i += qsizetype(homeVariable.size());
        } else if (c == '\\') {
            // Outside quotes a backslash takes the next character as it is; before
            // a line end both go.
            if (i + 1 < text.size() && text[i + 1] != '\n') word += text[i + 1];
            i += 2;
        } else if (c == '\'') {
            const qsizetype close = text.indexOf('\'', i + 1);
            if (close < 0) return std::nullopt;
            word += text.mid(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == '"') {
            for (++i;; ++i) {
                if (i >= text.size()) return std::nullopt;
                const char inner = text[i];
                if (inner == '"') break;
                if (inner == '\\' && i + 1 < text.size() && QByteArray("$`\"\\\n").contains(text[i + 1])) {
                    if (text[i + 1] != '\n') word += text[i + 1];
                    ++i;
                } else if (inner == '$' && text.mid(i).startsWith(homeVariable.data())) {
                    word += home;
                    i += qsizetype(homeVariable.size()) - 1;
                } else {
                    word += inner;
                }
            }
            ++i;
        } else {
            word += c;
            ++i;
        }
    }
    return word;
}

}  // namespace

std::optional<QString> documentsFolderFromUserDirs(const QByteArray& contents, const QString& home)
{
    const QByteArray homeBytes = home.toLocal8Bit();
    std::optional<QByteArray> found;
    qsizetype lineStart = 0;
    while (lineStart < contents.size()) {
        qsizetype lineEnd = contents.indexOf('\n', lineStart);
        if (lineEnd < 0) lineEnd = contents.size();
        qsizetype i = lineStart;
        while (i < lineEnd && isBlank(contents[i])) ++i;
        if (contents.mid(i, qsizetype(documentsKey.size())) == documentsKey.data()) {
            // A later assignment replaces this one, a broken one too (the shell
            // stops sourcing there, so the folder is unset).
            found = shellWord(contents, i + qsizetype(documentsKey.size()), homeBytes);
            if (!found) return std::nullopt;
        }
        lineStart = lineEnd + 1;
    }
    if (!found || found->isEmpty() || !found->startsWith('/')) return std::nullopt;
    return QString::fromLocal8Bit(*found);
}

}  // namespace kvizor
