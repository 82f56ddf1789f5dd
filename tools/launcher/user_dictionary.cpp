// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/user_dictionary.h"

#include "dictionary/dictionary_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvizor {

namespace {

// Writes the sample into a file that this call creates: NewOnly opens with O_EXCL,
// so a file that appears in the meantime, or a symbolic link, is never written
// through. A copy that fails part way is ours and is removed.
QString copySample(const QString& sampleDictionary, const QString& target)
{
    QFile sample(sampleDictionary);
    if (!sample.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the sample %1: %2").arg(sampleDictionary, sample.errorString());
    const QByteArray words = sample.readAll();
    if (sample.error() != QFileDevice::NoError)
        return QStringLiteral("cannot read the sample %1: %2").arg(sampleDictionary, sample.errorString());

    QFile copy(target);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QStringLiteral("cannot create %1: %2").arg(target, copy.errorString());
    if (copy.write(words) != words.size() || !copy.flush()) {
        const QString reason = copy.errorString();
        copy.remove();
        return QStringLiteral("cannot write %1: %2").arg(target, reason);
    }
    return {};
}

}  // namespace

QString prepareUserFolder(const QString& folder, const QString& sampleDictionary)
{
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make the folder %1").arg(folder);

    const QString target = QDir(folder).filePath(QString::fromLatin1(dictionaryFileName));
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink())
        return {};
    return copySample(sampleDictionary, target);
}

}  // namespace kvizor
