// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A word list opened with the launcher: slovnik.txt is quizzed in its own folder; any
// other list is imported into a folder of its own in the user's Kvizor folder, again
// whenever it is a new version (list_identity.h), and quizzed there.

#include "tools/launcher/launch_plan.h"

#include "dictionary/dictionary_file.h"
#include "tools/launcher/ending_signals.h"
#include "tools/launcher/import_preview_dialog.h"
#include "tools/launcher/import_progress.h"
#include "tools/launcher/list_choices.h"
#include "tools/launcher/list_folder.h"
#include "tools/launcher/list_identity.h"
#include "tools/launcher/list_import.h"
#include "tools/launcher/list_name.h"
#include "tools/launcher/list_read.h"
#include "tools/user_folder/made_folders.h"
#include "tools/launcher/new_name.h"
#include "tools/launcher/report_dialog.h"
#include "tools/launcher/staging_folder.h"
#include "tools/shared/regular_file.h"
#include "tools/user_folder/user_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>

namespace kvizor {

namespace {

// A list that changes while it is read is read again, as often as this, before the
// person is asked to open it once it is written.
constexpr int readsTried = 3;

QByteArray fileNameOf(const QByteArray& path)
{
    QByteArray trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith('/')) trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf('/') + 1);
}

QByteArray folderOf(const QByteArray& path)
{
    const QByteArray absolute = path.startsWith('/') ? path : QFile::encodeName(QDir::currentPath()) + '/' + path;
    const qsizetype slash = absolute.lastIndexOf('/');
    return slash == 0 ? QByteArray("/") : absolute.left(slash);
}

// A file or a link to take the quiz from: anything else in its place (a folder the
// user made) is met again at the import, which says why it cannot go there.
bool hasDictionary(const QString& folder)
{
    struct stat status {};
    const QByteArray dictionary = QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(dictionaryFileName)));
    return ::lstat(dictionary.constData(), &status) == 0 && (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode));
}

[[noreturn]] void endNow(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

LaunchPlan planListStart(const QByteArray& list)
{
    const QByteArray fileName = fileNameOf(list);
    if (fileName == dictionaryFileName)
        return {true, folderOf(list), 0};

    const QString listName = shownName(fileName);
    auto refuse = [&](const QString& problem) {
        warn(QStringLiteral("%1: %2").arg(shownName(list), problem));
        if (canShowDialogs()) showLaunchProblem(listName, problem);
        return LaunchPlan{false, {}, 2};
    };
    const tools::RegularFile file(list.toStdString());
    if (!file)
        return refuse(QCoreApplication::translate("Launcher", "the list cannot be read: %1").arg(QString::fromStdString(file.problem())));
    const QString user = userFolder();
    if (user.isEmpty())
        return refuse(QCoreApplication::translate("Launcher", "there is no Kvizor folder to import it into: no home folder (HOME names none)"));

    const QByteArray key = listKey(list);
    const QString folderName = folderNameFor(fileName);
    const QString existing = existingFolderFor(user, key, folderName);
    if (!existing.isEmpty() && hasDictionary(existing)) {
        // Reading a large list again for its hash takes a while too.
        bool unchanged = false;
        if (const auto imported = importedVersion(existing, key)) {
            const auto compare = [&] { unchanged = isStillVersion(file.fd(), *imported); };
            if (runWithProgress(compare, listName, canShowDialogs()) == WorkEnd::cancelled) endNow(0);
        }
        if (unchanged)
            return {true, QFile::encodeName(existing), 0};
    }

    MadeFolders made;
    if (const QString problem = made.make(user, homeFolder()); !problem.isEmpty())
        return refuse(problem);
    // However this ends, even by running out of memory, no empty folder is left.
    const struct RemoveEmpty {
        MadeFolders& made;
        ~RemoveEmpty() { made.removeEmpty(); }
    } removeEmpty{made};
    StagingFolder staging(existing.isEmpty() ? user : existing);
    if (!staging.isValid()) {
        made.removeEmpty();
        return refuse(staging.problem());
    }
    auto cleanUp = [&] {
        staging.discard();
        made.removeEmpty();
    };
    const EndingSignals endings(cleanUp);

    // The folder's slovnik.txt, as the import's summary names it: a new folder's is
    // where it will most likely be.
    const QString shownAs = QDir(existing.isEmpty() ? QDir(user).filePath(folderName) : existing)
                                .filePath(QString::fromLatin1(dictionaryFileName));
    // How the person chose to have the list read, when they did before.
    ListChoices choices = existing.isEmpty() ? ListChoices{} : readListChoices(existing);
    ListRead read;
    int imports = 0;
    // False when the list changed each time it was read.
    auto importWith = [&](const ListChoices& with) {
        read = {};
        for (int tried = 0; tried < readsTried && !read.version; ++tried) {
            if (imports++ > 0) staging.renew();
            const auto readOnce = [&] {
                read = readListVersion(list, file.fd(),
                                       [&] { return importListInto(list, staging.dictionary(), shownAs, with); });
            };
            if (runWithProgress(readOnce, listName, canShowDialogs()) == WorkEnd::cancelled) {
                cleanUp();
                endNow(0);
            }
        }
        return read.version.has_value();
    };
    const QString changedEachTime =
        QCoreApplication::translate("Launcher", "the list changed each time it was read; open it again once it is written");
    if (!importWith(choices)) {
        cleanUp();
        return refuse(changedEachTime);
    }
    // The person is shown how the list is read, and may change it: by themselves from
    // the report, and unasked when most of its pairs were left out.
    bool adjusted = false;
    bool adjust = false;
    for (bool previewed = false;;) {
        const import::ImportReport& report = read.imported.report;
        // Most of the list's lines not read as pairs: the import was likely unsure.
        const bool mostLeftOut = report.notReadAsPairs || report.leftOutUnread > report.written;
        if (canShowDialogs() && (adjust || (mostLeftOut && !previewed))) {
            previewed = true;
            adjust = false;
            if (const auto chosen = adjustListReading(listName, list, choices); chosen && !(*chosen == choices)) {
                choices = *chosen;
                adjusted = true;
                if (!importWith(choices)) {
                    cleanUp();
                    return refuse(changedEachTime);
                }
                continue;
            }
        }
        if (read.imported.status == 2) {
            cleanUp();
            if (canShowDialogs()) showNothingToAsk(listName, report);
            return {false, {}, 2};
        }
        if (read.imported.status == 1 && canShowDialogs()) {
            const ReportAnswer answer = askAboutImport(listName, report, true);
            if (answer == ReportAnswer::cancel) {
                cleanUp();
                return {false, {}, 0};
            }
            if (answer == ReportAnswer::adjust) {
                adjust = true;
                continue;
            }
        }
        break;
    }

    QString folder = existing;
    if (folder.isEmpty()) {
        // A new folder: whole, with its dictionary and mark, before it has its name.
        if (const QString problem = recordImportedVersion(staging.path(), key, *read.version); !problem.isEmpty()) {
            cleanUp();
            return refuse(problem);
        }
        if (adjusted) {
            if (const QString problem = keepListChoices(staging.path(), choices); !problem.isEmpty()) warn(problem);
        }
        giveCreationMode(staging.path());
        const ClaimedFolder claimed = claimListFolder(user, key, folderName, staging.path());
        if (claimed.path.isEmpty()) {
            cleanUp();
            return refuse(claimed.problem);
        }
        if (claimed.named) {
            staging.keep();
            return {true, QFile::encodeName(claimed.path), 0};
        }
        folder = claimed.path;  // another launcher made it just now: this import goes into it
    }
    if (const QString problem = adoptImport(staging.dictionary(), folder); !problem.isEmpty()) {
        cleanUp();
        return refuse(problem);
    }
    if (adjusted) {
        // Kept for the next import; the quiz starts on this one whatever becomes of it.
        if (const QString problem = keepListChoices(folder, choices); !problem.isEmpty()) warn(problem);
    }
    const QString recorded = recordImportedVersion(folder, key, *read.version);
    cleanUp();
    if (!recorded.isEmpty()) warn(recorded);  // the quiz is there; the next opening imports again
    return {true, QFile::encodeName(folder), 0};
}

}  // namespace kvizor
