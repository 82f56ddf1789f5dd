// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/odf_text.h"

namespace kvizor::import {

bool isHiddenOdfText(QStringView name)
{
    return name == QLatin1String("annotation") || name == QLatin1String("note") ||
           name == QLatin1String("tracked-changes") || name == QLatin1String("deletion");
}

bool OdfText::take(const OfficePart& xml)
{
    switch (xml.token()) {
    case QXmlStreamReader::StartElement:
        if (isHiddenOdfText(xml.name())) {
            ++skipped_;
        } else if (skipped_ == 0) {
            if (xml.name() == QLatin1String("s")) {
                const int count = xml.attribute("c").toInt();
                text_ += QString(std::clamp(count, 1, 1024), u' ');
            } else if (xml.name() == QLatin1String("tab")) {
                text_ += u'\t';
            } else if (xml.name() == QLatin1String("line-break")) {
                text_ += u'\n';
            }
        }
        return true;
    case QXmlStreamReader::EndElement:
        if (isHiddenOdfText(xml.name())) --skipped_;
        return true;
    case QXmlStreamReader::Characters:
        if (skipped_ == 0) text_ += xml.text();
        return true;
    default: return false;
    }
}

}  // namespace kvizor::import
