// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's code page 1250 held against glibc's iconv, character by character.

#include "ui/code_page.h"

#include <QTest>

#include <iconv.h>

#include <array>
#include <optional>

using namespace kvizor;
using namespace Qt::Literals::StringLiterals;

namespace {

// Checks toCp1250 and fromCp1250 against glibc by running the same input through both and
// comparing results. Iconv wraps one conversion direction. The decoding test walks all 256 bytes,
// and the encoding test walks the UTF-16 range without surrogates. Where iconv reports no
// conversion, the tests state what the window's functions must give instead: the control character
// of the same value, or a question mark. Fixed rows cover text longer than one character.
class Iconv {
public:
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (valid()) iconv_close(handle_);
    }
    // A copy would close the same handle a second time.
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // The converted bytes, or none when iconv has no conversion for the input.
    std::optional<QByteArray> convert(QByteArray input)
    {
        // Puts the converter back in its initial state, so that a failed call leaves nothing
        // behind for the next one.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        // Room enough for the single characters the tests pass: one becomes at most four bytes.
        // Output that did not fit would also come back as none.
        std::array<char, 16> output{};
        char* in = input.data();
        std::size_t inLeft = std::size_t(input.size());
        char* out = output.data();
        std::size_t outLeft = output.size();
        if (iconv(handle_, &in, &inLeft, &out, &outLeft) == std::size_t(-1)) return std::nullopt;
        return QByteArray(output.data(), qsizetype(output.size() - outLeft));
    }

private:
    iconv_t handle_;
};

// Copies the bytes as they lie in memory, which is the UTF-32LE the converters are opened with
// when the machine is little-endian: U+010C gives 0C 01 00 00.
QByteArray utf32(char32_t character)
{
    return QByteArray(reinterpret_cast<const char*>(&character), sizeof character);
}

}  // namespace

class CodePageTest : public QObject {
    Q_OBJECT

private slots:
    void everyByteAsIconvDecodesIt();
    void everyCharacterAsIconvEncodesIt();
    void everyByteStringSurvivesTheRoundTrip();
    void charactersOutsideTheCodePage_data();
    void charactersOutsideTheCodePage();
};

void CodePageTest::everyByteAsIconvDecodesIt()
{
    Iconv decoder("UTF-32LE", "CP1250");
    QVERIFY(decoder.valid());
    int unassigned = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const QString ours = fromCp1250(std::string(1, char(byte)));
        QCOMPARE(ours.size(), 1);
        const auto theirs = decoder.convert(QByteArray(1, char(byte)));
        if (!theirs) {
            // Left unassigned by the code page: the C1 control of the same value.
            ++unassigned;
            QCOMPARE(ours.front().unicode(), char16_t(byte));
            continue;
        }
        QCOMPARE(utf32(ours.front().unicode()), *theirs);
    }
    // Guards the branch above: if iconv refused more bytes than these five, their decoding would
    // go unchecked against it.
    QCOMPARE(unassigned, 5);
}

void CodePageTest::everyCharacterAsIconvEncodesIt()
{
    Iconv encoder("CP1250", "UTF-32LE");
    QVERIFY(encoder.valid());
    for (char32_t character = 0; character < 0x10000; ++character) {
        // A surrogate alone is no character for iconv to encode; a row of the table below covers
        // one.
        if (QChar::isSurrogate(character)) continue;
        const std::string ours = toCp1250(QString(QChar(char16_t(character))));
        const auto theirs = encoder.convert(utf32(character));
        // The range matters because the lookup below keeps just the low byte: without it U+0181
        // would pass for 0x81.
        const bool unassignedByte = character >= 0x80 && character < 0xA0 && !theirs;
        if (theirs) {
            QCOMPARE(QByteArray::fromStdString(ours), *theirs);
        } else if (unassignedByte && QByteArray("\x81\x83\x88\x90\x98").contains(char(character))) {
            QCOMPARE(ours, std::string(1, char(character)));
        } else {
            QVERIFY2(ours == "?", qPrintable(u"U+%1"_s.arg(uint(character), 4, 16, QChar(u'0'))));
        }
    }
}

void CodePageTest::everyByteStringSurvivesTheRoundTrip()
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += char(byte);
    // The string holds its own length, so the zero byte at its start takes part too.
    QCOMPARE(toCp1250(fromCp1250(all)), all);
    QCOMPARE(fromCp1250("\xC8\xEDslo ot\xE1zky"), u"Číslo otázky"_s);
}

void CodePageTest::charactersOutsideTheCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("one ? a character") << u"a☺b"_s << QByteArray("a?b");
    // U+1F600 is two UTF-16 units, D83D and DE00; encoding unit by unit would give two question
    // marks.
    QTest::addRow("one ? for a surrogate pair") << u"😀"_s << QByteArray("?");
    QTest::addRow("a lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    QTest::addRow("Latin-1 letter the code page lacks") << u"ñ"_s << QByteArray("?");
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    QTest::addRow("non-breaking space kept") << u"a\u00A0b"_s << QByteArray("a\xA0" "b");
    QTest::addRow("Slovak letters") << u"ďťľôäŕ"_s << QByteArray("\xEF\x9D\xBE\xF4\xE4\xE0");
}

void CodePageTest::charactersOutsideTheCodePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(toCp1250(text)), bytes);
}

QTEST_MAIN(CodePageTest)
#include "code_page_test.moc"
