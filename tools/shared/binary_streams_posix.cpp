// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/binary_streams.h"

namespace kvizor::tools {

// A POSIX stream passes its bytes as they are.
void useBinaryStandardStreams() {}

}  // namespace kvizor::tools
