// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/input_kind.h"

#include "tools/shared/regular_file.h"

#include <cerrno>

namespace kvizor::tools {

std::optional<std::string> notRegularFileRefusal(const std::string& path)
{
    // ENXIO is the refusal of a file of another kind; the open or the look through
    // it gives another error only where the reader fails the same way.
    const RegularFile file(path);
    if (file || file.error() != ENXIO) return std::nullopt;
    return file.problem();
}

}  // namespace kvizor::tools
