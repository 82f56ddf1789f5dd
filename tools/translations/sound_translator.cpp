// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/translations/sound_translator.h"

#include "tools/translations/compiled_translation.h"

#include <QFile>

#include <span>
#include <utility>

namespace kvizor {

bool SoundTranslator::loadSound(QByteArray compiled)
{
    const std::span<const unsigned char> view(reinterpret_cast<const unsigned char*>(compiled.constData()),
                                              static_cast<std::size_t>(compiled.size()));
    if (!compiledTranslationFault(view).empty()) return false;
    bytes = std::move(compiled);
    return load(reinterpret_cast<const uchar*>(bytes.constData()), static_cast<int>(bytes.size()));
}

bool SoundTranslator::loadSoundFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && loadSound(file.readAll());
}

}  // namespace kvizor
