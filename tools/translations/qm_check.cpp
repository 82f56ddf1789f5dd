// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// qm_check IN OUT: the build's check of a compiled translation, between lrelease and
// the resource the programs carry: OUT becomes a copy of IN when IN is sound
// (compiled_translation.h); otherwise the build stops with what is wrong, and no
// damaged translation reaches a program.

#include "tools/translations/compiled_translation.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qm_check IN.qm OUT.qm\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (const std::string fault = kvizor::compiledTranslationFault(bytes); !fault.empty()) {
        std::fprintf(stderr, "%s: a damaged compiled translation: %s\n", argv[1], fault.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
