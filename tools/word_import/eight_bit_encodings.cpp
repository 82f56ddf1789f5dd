// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/eight_bit_encodings.h"

#include "text/utf8.h"
#include "tools/shared/tool_text.h"

#include <enca.h>

#include <array>
#include <memory>

namespace kvizor::import {

namespace {

// How much of a list libenca looks at: enough letters to tell, and no more time.
constexpr std::size_t sampleBytes = std::size_t{1} << 20;

// The names people know these encodings by, for the note.
struct KnownName {
    std::string_view enca;
    const char* name;
};
constexpr std::array<KnownName, 7> knownNames{{
    {"CP1250", tools::toolTextLater("kvizor-import", "code page 1250")},
    {"ISO-8859-2", "ISO-8859-2"},
    {"IBM852", tools::toolTextLater("kvizor-import", "IBM 852 (DOS Latin 2)")},
    {"KEYBCS2", tools::toolTextLater("kvizor-import", "Kamenický (KEYBCS2)")},
    {"macce", tools::toolTextLater("kvizor-import", "Mac Central European")},
    {"KOI-8_CS_2", "KOI8-CS"},
    {"CORK", tools::toolTextLater("kvizor-import", "Cork (TeX T1)")},
}};

struct AnalyserFree {
    void operator()(_EncaAnalyserState* analyser) const { enca_analyser_free(analyser); }
};

EightBitEncoding named(int charset)
{
    const char* encaName = enca_charset_name(charset, ENCA_NAME_STYLE_ENCA);
    EightBitEncoding encoding{charset, encaName ? encaName : "?"};
    for (const KnownName& known : knownNames)
        if (encoding.name == known.enca) encoding.name = tools::toolText("kvizor-import", known.name);
    return encoding;
}

bool hasTable(int charset) { return charset >= 0 && enca_charset_has_ucs2_map(charset); }

}  // namespace

std::optional<EightBitEncoding> tellEightBitEncoding(std::string_view bytes)
{
    const std::unique_ptr<_EncaAnalyserState, AnalyserFree> analyser(enca_analyser_alloc("sk"));
    if (!analyser) return std::nullopt;
    // Multibyte encodings are told before this, by their own marks.
    enca_set_multibyte(analyser.get(), 0);
    enca_set_interpreted_surfaces(analyser.get(), 0);
    // A list is short, and its words are few letters each.
    enca_set_significant(analyser.get(), 1);
    enca_set_threshold(analyser.get(), 1.1);
    const std::string_view sample = bytes.substr(0, sampleBytes);
    const EncaEncoding found = enca_analyse_const(
        analyser.get(), reinterpret_cast<const unsigned char*>(sample.data()), sample.size());
    if (!hasTable(found.charset)) return std::nullopt;
    return named(found.charset);
}

std::optional<EightBitEncoding> eightBitEncodingNamed(const std::string& name)
{
    const EncaEncoding found = enca_parse_encoding_name(name.c_str());
    if (!hasTable(found.charset) || (enca_charset_properties(found.charset) & ENCA_CHARSET_8BIT) == 0)
        return std::nullopt;
    return named(found.charset);
}

std::array<char32_t, 256> charactersOf(const EightBitEncoding& encoding)
{
    std::array<unsigned int, 256> map{};
    enca_charset_ucs2_map(encoding.charset, map.data());
    std::array<char32_t, 256> characters{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        const unsigned int character = map[byte];
        const bool none = character == ENCA_NOT_A_CHAR || (character >= 0xD800 && character <= 0xDFFF);
        characters[byte] = none ? 0xFFFD : static_cast<char32_t>(character);
    }
    return characters;
}

bool isCodePage1250(const EightBitEncoding& encoding)
{
    return encoding.charset == enca_parse_encoding_name("CP1250").charset;
}

std::string utf8FromEightBit(const EightBitEncoding& encoding, std::string_view bytes, std::uint64_t& damaged)
{
    // Each byte's UTF-8, made once.
    const std::array<char32_t, 256> characters = charactersOf(encoding);
    std::array<std::string, 256> utf8;
    for (unsigned byte = 0; byte < 256; ++byte)
        if (characters[byte] != 0xFFFD) text::appendUtf8(characters[byte], utf8[byte]);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const std::string& form = utf8[static_cast<unsigned char>(c)];
        if (form.empty()) {
            text::appendUtf8(0xFFFD, out);
            ++damaged;
        } else {
            out += form;
        }
    }
    return out;
}

}  // namespace kvizor::import
