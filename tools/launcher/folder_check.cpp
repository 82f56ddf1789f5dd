// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/folder_check.h"

#include "dictionary/dictionary_file.h"
#include "text/utf8.h"
#include "tools/launcher/list_import.h"
#include "tools/shared/dictionary_check.h"
#include "tools/shared/entry_reading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace kvizor {

namespace {

bool isInside(const QString& folder, const QString& userFolder)
{
    const QString inner = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString outer = QDir::cleanPath(QFileInfo(userFolder).absoluteFilePath());
    return !outer.isEmpty() && (inner == outer || inner.startsWith(outer + QLatin1Char('/')));
}

// What an editor did to the file that the quiz cannot read, in plain words; whether
// the quiz would show its letters right all the same.
QStringList reasonsIn(const QByteArray& bytes, const std::string& path, bool& readable)
{
    QStringList reasons;
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    if (text.starts_with("\xEF\xBB\xBF"))
        reasons << QCoreApplication::translate("FolderCheck", "it was saved as UTF-8 with a byte-order mark, which the quiz does not read");
    else if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        reasons << QCoreApplication::translate("FolderCheck", "it was saved as UTF-16, which the quiz does not read");
    else if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) &&
             text::isWellFormedUtf8(text))
        reasons << QCoreApplication::translate("FolderCheck", "it was saved as UTF-8, so the quiz would show its letters wrongly (\"jeĹľko\" for \"ježko\")");
    readable = reasons.isEmpty();

    const qsizetype crlf = bytes.count("\r\n");
    const qsizetype lineFeeds = bytes.count('\n');
    const qsizetype returns = bytes.count('\r');
    if ((crlf > 0 && crlf < lineFeeds) || returns > crlf)
        reasons << QCoreApplication::translate("FolderCheck", "its lines end in different ways");

    // The numbers as the quiz draws them: 1, 2, 3, ... in order.
    std::int64_t expected = 1;
    bool inOrder = true;
    check::readEntries(path, posixFileAccess(), [&](const Entry& entry) {
        if (!entry.number || *entry.number != expected) inOrder = false;
        ++expected;
    });
    if (!inOrder)
        reasons << QCoreApplication::translate("FolderCheck", "its numbers have gaps, repeats or are out of order");
    return reasons;
}

}  // namespace

FolderMend mendFolderDictionary(const QString& folder, const QString& userFolder)
{
    FolderMend mend;
    const QString dictionary = QDir(folder).filePath(QString::fromLatin1(dictionaryFileName));
    const std::string path = QFile::encodeName(dictionary).toStdString();
    if (!QFileInfo(dictionary).isFile()) return mend;
    QFile file(dictionary);
    if (!file.open(QIODevice::ReadOnly)) return mend;
    const QByteArray bytes = file.readAll();
    file.close();
    // The checker's findings decide, and line ends of two kinds, which the quiz reads
    // but an editor leaves where a pupil's lines met another's.
    const bool mixedLineEnds = bytes.count('\r') > 0 && bytes.count("\r\n") != bytes.count('\n');
    if (!mixedLineEnds && check::exitStatus(check::checkDictionary(path, posixFileAccess())) == 0) return mend;
    mend.reasons = reasonsIn(bytes, path, mend.readable);
    // Other findings (a word the quiz cannot ask as written, say) are the checker's
    // to tell; the folder is left as the person made it.
    if (mend.reasons.isEmpty()) return mend;
    const bool kvizorsCopy = isInside(folder, userFolder) &&
                             QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) !=
                                 QDir::cleanPath(QFileInfo(userFolder).absoluteFilePath()) &&
                             QFileInfo(QDir(folder).filePath(QStringLiteral(".kvizor-list"))).isFile();
    if (!kvizorsCopy) {
        mend.outcome = FolderMend::Outcome::personsOwn;
        return mend;
    }

    const QString mended = QDir(folder).filePath(QStringLiteral(".slovnik.txt.mended-%1").arg(::getpid()));
    const ListImport imported = importListInto(QFile::encodeName(dictionary), mended, dictionary);
    mend.report = imported.report;
    if (imported.status == 2) {
        QFile::remove(mended);
        mend.outcome = FolderMend::Outcome::unusable;
        mend.problem = imported.report.errors.empty()
                           ? QCoreApplication::translate("FolderCheck", "nothing in it can be asked")
                           : QString::fromStdString(imported.report.errors.front().reason);
        return mend;
    }
    // The version as edited stays, as an editor's backup would; the mended one takes
    // the dictionary's place in one rename, so a quiz never meets half of one.
    const QString kept = dictionary + QLatin1Char('~');
    QFile::remove(kept);
    if (!QFile::copy(dictionary, kept) ||
        std::rename(QFile::encodeName(mended).constData(), QFile::encodeName(dictionary).constData()) != 0) {
        QFile::remove(mended);
        mend.outcome = FolderMend::Outcome::unusable;
        mend.problem = QCoreApplication::translate("FolderCheck", "it could not be written again in %1").arg(folder);
        return mend;
    }
    mend.kept = kept;
    mend.outcome = FolderMend::Outcome::mended;
    return mend;
}

}  // namespace kvizor
