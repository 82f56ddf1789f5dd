// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A hidden folder of this launcher's own that an import is written into: it becomes
// the list's new folder, or gives its dictionary to the list's folder, only once the
// person starts the quiz. Every other way out (nothing to ask, Cancel, a failure,
// SIGTERM or SIGHUP while the report is open) removes it with all it holds, so no
// half-made folder and no temporary dictionary is ever left behind.

#include <QString>

namespace kvizor {

class StagingFolder {
public:
    // Made in `parent` (which must exist) as .kvizor-import-XXXXXX, mode 0700.
    explicit StagingFolder(const QString& parent);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    bool isValid() const { return !path_.isEmpty(); }
    QString problem() const { return problem_; }
    QString path() const { return path_; }
    // Where the import writes the dictionary.
    QString dictionary() const;

    // Removes the folder and what is in it. An import still running in another
    // thread may be creating a file in it at that moment: what it makes after the
    // folder is gone cannot be made, so the folder is emptied until it can be removed.
    void discard();
    // Discarded and made again, empty, in the same place.
    void renew();
    // The folder was renamed to be the list's: nothing is removed.
    void keep() { path_.clear(); }

private:
    void make();

    QString parent_;
    QString path_;
    QString problem_;
};

}  // namespace kvizor
