// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/office_part.h"

#include "tools/word_import/kvtml_source.h"
#include "tools/word_import/read_outcome.h"
#include "tools/shared/tool_text.h"

namespace kvizor::import {

using tools::toolText;
using tools::withArgs;

std::string toUtf8(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

OfficePart::OfficePart(const std::string& bytes, std::string name)
    : bytes_(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))), name_(std::move(name)),
      xml_(bytes_)
{
    if (tooManyAttributes(bytes).has_value())
        throw ImportError(withArgs(toolText("kvizor-import", "%1: an element has more than %2 attributes"),
                                   {name_, std::to_string(maxKvtmlAttributes)}));
}

bool OfficePart::next()
{
    attributesRead_ = false;
    for (;;) {
        token_ = xml_.readNext();
        switch (token_) {
        case QXmlStreamReader::StartElement:
            if (++depth_ > maxOfficeDepth)
                throw ImportError(withArgs(toolText("kvizor-import", "%1: elements nest deeper than %2 levels"),
                                           {name_, std::to_string(maxOfficeDepth)}),
                                  place());
            return true;
        case QXmlStreamReader::EndElement: --depth_; return true;
        case QXmlStreamReader::Characters: return true;
        case QXmlStreamReader::DTD:
            throw ImportError(
                withArgs(toolText("kvizor-import", "%1 has a document type, which no office file has: refused"), {name_}),
                place());
        case QXmlStreamReader::EntityReference:
            throw ImportError(withArgs(toolText("kvizor-import", "%1: the entity reference &%2; names nothing"),
                                       {name_, toUtf8(xml_.name())}),
                              place());
        case QXmlStreamReader::Invalid:
            throw ImportError(withArgs(toolText("kvizor-import", "a damaged file: %1 is not well-formed XML (%2)"),
                                       {name_, toUtf8(xml_.errorString())}),
                              place());
        case QXmlStreamReader::EndDocument: return false;
        default: break;
        }
    }
}

bool OfficePart::isStart(const char* localName) const
{
    return token_ == QXmlStreamReader::StartElement && xml_.name() == QLatin1StringView(localName);
}

bool OfficePart::isEnd(const char* localName) const
{
    return token_ == QXmlStreamReader::EndElement && xml_.name() == QLatin1StringView(localName);
}

QString OfficePart::attribute(const char* localName) const
{
    // The reader makes its list of attributes anew each time it is asked: once an
    // element, and only for the elements asked about.
    if (!attributesRead_) {
        attributes_ = xml_.attributes();
        attributesRead_ = true;
    }
    // By local name: the prefixes office files use (r:, table:, text:) vary.
    for (const QXmlStreamAttribute& attribute : attributes_)
        if (attribute.name() == QLatin1StringView(localName)) return attribute.value().toString();
    return {};
}

Place OfficePart::place() const
{
    return Place{static_cast<std::uint64_t>(xml_.lineNumber()), static_cast<std::uint64_t>(xml_.columnNumber()) + 1};
}

}  // namespace kvizor::import
