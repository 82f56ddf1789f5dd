// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A compiled translation is loaded only when it is whole: each kind of damage to the
// Slovak one the programs carry is refused, and no byte of it flipped makes a
// translation load that then reads outside the file when it is asked for a text.

#include "tools/translations/compiled_translation.h"
#include "tools/translations/sound_translator.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// The Slovak translation as the programs carry it.
QByteArray slovak()
{
    QFile file(QStringLiteral(":/i18n/kvizor_sk.qm"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

std::span<const unsigned char> view(const QByteArray& bytes)
{
    return {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

std::uint32_t read32(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void write32(QByteArray& bytes, qsizetype at, std::uint32_t value)
{
    for (qsizetype i = 3; i >= 0; --i, value >>= 8) bytes[at + i] = static_cast<char>(value & 0xff);
}

// Where the block of kind `kind` begins (its kind byte), as lrelease lays blocks out
// after the 16 bytes of the file's mark.
qsizetype blockAt(const QByteArray& bytes, unsigned char kind)
{
    for (qsizetype at = 16; at + 5 <= bytes.size(); at += 5 + read32(bytes, at + 1))
        if (static_cast<unsigned char>(bytes[at]) == kind) return at;
    ADD_FAILURE() << "no block of kind " << int(kind);
    return 0;
}

constexpr unsigned char hashes = 0x42, messages = 0x69, language = 0xa7;

struct Damage {
    const char* name;
    std::function<void(QByteArray&)> damage;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedTranslation : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedTranslation, IsRefusedAndNothingLoaded)
{
    QByteArray bytes = slovak();
    GetParam().damage(bytes);
    EXPECT_NE(kvizor::compiledTranslationFault(view(bytes)), "");
    kvizor::SoundTranslator translator;
    EXPECT_FALSE(translator.loadSound(bytes));
    EXPECT_TRUE(translator.isEmpty());
    EXPECT_EQ(translator.translate("kvizor-tools", "a folder"), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedTranslation,
    ::testing::Values(
        Damage{"FirstByteFlipped", [](QByteArray& b) { b[0] = static_cast<char>(b[0] ^ 0xff); }},
        Damage{"CutShort", [](QByteArray& b) { b.chop(10); }},
        Damage{"NothingButTheMark", [](QByteArray& b) { b.truncate(16); b.append('\x42'); }},
        Damage{"BlockLongerThanTheFile",
               [](QByteArray& b) { write32(b, blockAt(b, messages) + 1, read32(b, blockAt(b, messages) + 1) + 1); }},
        Damage{"HashEntryIntoAMessage",
               [](QByteArray& b) { write32(b, blockAt(b, hashes) + 5 + 4, read32(b, blockAt(b, hashes) + 5 + 4) + 1); }},
        Damage{"HashEntryPastTheMessages", [](QByteArray& b) { write32(b, blockAt(b, hashes) + 5 + 4, 0x7fffffff); }},
        Damage{"HashTableOutOfOrder",
               [](QByteArray& b) {
                   const qsizetype first = blockAt(b, hashes) + 5;
                   const QByteArray entry = b.mid(first, 8);
                   b.replace(first, 8, b.mid(first + 8, 8));
                   b.replace(first + 8, 8, entry);
               }},
        Damage{"HashTableOfHalfAnEntry",
               [](QByteArray& b) {
                   const qsizetype head = blockAt(b, hashes);
                   write32(b, head + 1, read32(b, head + 1) - 4);
                   b.remove(head + 5, 4);
               }},
        // The first message begins with its translation: an item, a length, the text.
        Damage{"TranslationPastItsBlock", [](QByteArray& b) { write32(b, blockAt(b, messages) + 6, 0x00ffff00); }},
        Damage{"TranslationOfAnOddLength",
               [](QByteArray& b) { write32(b, blockAt(b, messages) + 6, read32(b, blockAt(b, messages) + 6) + 1); }},
        Damage{"ItemOfAnUnknownKind", [](QByteArray& b) { b[blockAt(b, messages) + 5] = '\x42'; }},
        Damage{"LastMessageWithoutItsEndMark",
               [](QByteArray& b) {
                   const qsizetype head = blockAt(b, messages);
                   b[head + 5 + read32(b, head + 1) - 1] = '\x06';
               }},
        Damage{"BlockOfAnotherFileToLoad",
               [](QByteArray& b) { b.append(QByteArray::fromHex("96000000040000")); b.append(2, '\0'); }},
        Damage{"BlockTwice",
               [](QByteArray& b) {
                   const qsizetype head = blockAt(b, language);
                   b.append(b.mid(head, 5 + read32(b, head + 1)));
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundTranslation, IsLoadedAndTranslates)
{
    const QByteArray bytes = slovak();
    EXPECT_EQ(kvizor::compiledTranslationFault(view(bytes)), "");
    kvizor::SoundTranslator translator;
    ASSERT_TRUE(translator.loadSound(bytes));
    EXPECT_EQ(translator.translate("kvizor-tools", "a folder"), QStringLiteral("priečinok"));
}

// Every (context, source) of the Slovak translation's source file.
std::vector<std::pair<QByteArray, QByteArray>> slovakTexts()
{
    QFile ts(QStringLiteral(KVIZOR_SLOVAK_TS));
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&ts);
    std::vector<std::pair<QByteArray, QByteArray>> texts;
    QByteArray context;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        if (reader.name() == u"name") context = reader.readElementText().toUtf8();
        if (reader.name() == u"source") texts.emplace_back(context, reader.readElementText().toUtf8());
    }
    EXPECT_GT(texts.size(), 100u);
    return texts;
}

// One byte flipped: the translation is refused, or what is loaded answers every text
// without reading outside the file (the sanitizers and the memory's bounds would end
// the test where it did). Every byte of the file's head and hash table, with all its
// bits and with its lowest alone; in the messages, whose bytes are mostly text, every
// fifth, which still meets lengths and item kinds of every message.
TEST(FlippedByte, AnywhereIsRefusedOrHarmless)
{
    const QByteArray whole = slovak();
    const auto texts = slovakTexts();
    const qsizetype messagesStart = blockAt(whole, messages) + 5;
    auto tryFlip = [&](qsizetype at, unsigned char mask) {
        QByteArray bytes = whole;
        bytes[at] = static_cast<char>(bytes[at] ^ mask);
        kvizor::SoundTranslator translator;
        if (!translator.loadSound(bytes)) return;
        for (const auto& [context, source] : texts) {
            translator.translate(context.constData(), source.constData());
            translator.translate(context.constData(), source.constData(), nullptr, 2);
        }
    };
    for (qsizetype at = 0; at < messagesStart; ++at) {
        tryFlip(at, 0xff);
        tryFlip(at, 0x01);
    }
    for (qsizetype at = messagesStart; at < whole.size(); at += 5) tryFlip(at, 0xff);
}

}  // namespace
