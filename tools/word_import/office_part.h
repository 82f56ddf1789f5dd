// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One XML part of an office file (a sheet, the shared strings, a document's body),
// read by Qt's stream reader as the KVTML reader reads its files, with the same
// guards: an office part has no document type, so any DTD is refused before it can
// declare an entity, elements may nest only as deep as documents do, and an element
// may have only as many attributes as the KVTML reader allows. A part that
// is not well-formed is a damaged file.

#include "tools/word_import/field_text.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <string>

namespace kvizor::import {

inline constexpr int maxOfficeDepth = 256;

class OfficePart {
public:
    // `bytes` must outlive the reader; `name` is the part's name in the archive.
    OfficePart(const std::string& bytes, std::string name);

    // The next start or end element, or text; false at the end of the part. Throws
    // ImportError on a DTD, on nesting too deep, and on XML that is not well-formed.
    bool next();

    QXmlStreamReader::TokenType token() const { return token_; }
    bool isStart(const char* localName) const;
    bool isEnd(const char* localName) const;
    QStringView name() const { return xml_.name(); }
    QString attribute(const char* localName) const;
    QStringView text() const { return xml_.text(); }
    int depth() const { return depth_; }
    Place place() const;

private:
    QByteArray bytes_;
    std::string name_;
    QXmlStreamReader xml_;
    QXmlStreamReader::TokenType token_ = QXmlStreamReader::NoToken;
    mutable QXmlStreamAttributes attributes_;
    mutable bool attributesRead_ = false;
    int depth_ = 0;
};

std::string toUtf8(QStringView text);

}  // namespace kvizor::import
