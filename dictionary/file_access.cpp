// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/file_access.h"

#include <cerrno>

namespace kvizor {

bool FileAccess::interrupted() { return errno == EINTR; }

InOutError FileAccess::failure() { return InOutError::fromErrno(errno); }

}  // namespace kvizor
