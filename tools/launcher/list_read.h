// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One whole read of a word list for its import, and the version of the list that the
// import read: the same file (its name still names the one that is open) with the
// same status before and after, and the hash of its bytes. A list still being written
// while it is read has no version: it is read again.

#include "tools/launcher/list_identity.h"
#include "tools/launcher/list_import.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace kvizor {

struct ListRead {
    ListImport imported;
    std::optional<ListIdentity> version;  // none when the list changed while it was read
};

// Runs `import`, which reads the list by its name `list`, around the open file `fd`.
// A list whose change time is too recent for the times to show a change (list_identity.h)
// is hashed before the import as well as after it, so that a change between the two,
// which its status cannot show, is seen as a difference of the hashes.
ListRead readListVersion(const QByteArray& list, int fd, const std::function<ListImport()>& import);

}  // namespace kvizor
