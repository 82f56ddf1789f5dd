// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/binary_streams.h"

#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <io.h>

namespace kvizor::tools {

void useBinaryStandardStreams()
{
    // A stream that is not open (a program started without a console) has nothing
    // to translate; its failure is no failure of the tool.
    for (std::FILE* stream : {stdin, stdout, stderr}) ::_setmode(::_fileno(stream), _O_BINARY);
}

}  // namespace kvizor::tools
