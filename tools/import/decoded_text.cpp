// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/import/decoded_text.h"

#include "text/code_page_1250.h"
#include "text/utf8.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace kvizor::import {

namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view utf16BigEndianMark = "\xFE\xFF";

std::string fromUtf16(std::string_view bytes, QStringDecoder::Encoding order)
{
    QStringDecoder decoder(order);
    // A lone surrogate or an odd last byte becomes U+FFFD, which has no plain form:
    // the pair that holds it is left out with a warning, not written wrong.
    const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return text.toStdString();
}

}  // namespace

DecodedText decodeText(std::string_view bytes)
{
    DecodedText decoded;
    if (bytes.starts_with(utf8Mark)) {
        decoded.encoding = Encoding::utf8WithMark;
        bytes.remove_prefix(utf8Mark.size());
    } else if (bytes.starts_with(utf16LittleEndianMark)) {
        decoded.encoding = Encoding::utf16LittleEndian;
        decoded.storage = fromUtf16(bytes.substr(2), QStringDecoder::Utf16LE);
    } else if (bytes.starts_with(utf16BigEndianMark)) {
        decoded.encoding = Encoding::utf16BigEndian;
        decoded.storage = fromUtf16(bytes.substr(2), QStringDecoder::Utf16BE);
    } else if (text::isWellFormedUtf8(bytes)) {
        decoded.encoding = Encoding::utf8;
    } else {
        decoded.encoding = Encoding::cp1250;
        decoded.storage = text::utf8FromCp1250(bytes);
    }
    if (decoded.encoding == Encoding::utf8 || decoded.encoding == Encoding::utf8WithMark) {
        // A file that was marked as UTF-8 but is not is still read as code page 1250.
        if (decoded.encoding == Encoding::utf8WithMark && !text::isWellFormedUtf8(bytes)) {
            decoded.encoding = Encoding::cp1250;
            decoded.storage = text::utf8FromCp1250(bytes);
            decoded.utf8 = decoded.storage;
            return decoded;
        }
        decoded.utf8 = bytes;
    } else {
        decoded.utf8 = decoded.storage;
    }
    return decoded;
}

std::string_view encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::utf8: return "UTF-8";
    case Encoding::utf8WithMark: return "UTF-8 with a byte-order mark";
    case Encoding::utf16LittleEndian: return "UTF-16LE";
    case Encoding::utf16BigEndian: return "UTF-16BE";
    case Encoding::cp1250: return "code page 1250";
    }
    return "UTF-8";
}

}  // namespace kvizor::import
