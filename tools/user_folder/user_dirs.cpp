// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/user_folder/user_dirs.h"

#include <QList>

namespace kvizor {

namespace {

constexpr std::string_view documentsKey = "XDG_DOCUMENTS_DIR=";

// What the shell splits words at, in a line of user-dirs.dirs.
bool isShellBlank(char c) { return c == ' ' || c == '\t'; }
bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isNameCharacter(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }

// The value of the variable a `$` at `at` names, as the shell puts it in: $NAME takes
// the longest name there ("$HOMEx" is HOMEx, not HOME and an x), ${NAME} the one in
// braces. HOME is `home`; any other comes from the environment and is empty when
// unset, as in the shell. A `$` before anything else is a `$`. `at` is left past
// what was read; nothing when the braces are broken, which the shell refuses.
std::optional<QByteArray> variableValue(const QByteArray& text, qsizetype& at, const QByteArray& home)
{
    qsizetype nameStart = at + 1;
    const bool braced = nameStart < text.size() && text[nameStart] == '{';
    if (braced) ++nameStart;
    qsizetype nameEnd = nameStart;
    if (nameEnd < text.size() && isNameStart(text[nameEnd])) {
        while (nameEnd < text.size() && isNameCharacter(text[nameEnd])) ++nameEnd;
    }
    if (nameEnd == nameStart) {
        if (braced) return std::nullopt;
        ++at;
        return QByteArray("$");
    }
    if (braced) {
        if (nameEnd >= text.size() || text[nameEnd] != '}') return std::nullopt;
        at = nameEnd + 1;
    } else {
        at = nameEnd;
    }
    const QByteArray name = text.mid(nameStart, nameEnd - nameStart);
    return name == "HOME" ? home : qgetenv(name.constData());
}

// One shell word from `from` on, in the file's bytes; nothing when a quote is
// left open (the shell refuses such a file).
std::optional<QByteArray> shellWord(const QByteArray& text, qsizetype from, const QByteArray& home)
{
    QByteArray word;
    for (qsizetype i = from; i < text.size();) {
        const char c = text[i];
        if (c == '\n' || isShellBlank(c)) break;
        if (c == '$') {
            const auto value = variableValue(text, i, home);
            if (!value) return std::nullopt;
            word += *value;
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
                } else if (inner == '$') {
                    const auto value = variableValue(text, i, home);
                    if (!value) return std::nullopt;
                    word += *value;
                    --i;  // the loop steps past what was read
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
        while (i < lineEnd && isShellBlank(contents[i])) ++i;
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
