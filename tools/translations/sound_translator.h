// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A translator that loads a compiled translation only when it is whole
// (compiled_translation.h): one that is damaged is not loaded at all, and the texts
// stay as the code writes them, where Qt's translator would read outside the file and
// crash. It keeps the bytes it loaded, which Qt reads where they lie.

#include <QByteArray>
#include <QTranslator>

namespace kvizor {

// The bytes outlive the translator that reads them: a base destroyed after it.
struct TranslationBytes {
    QByteArray bytes;
};

class SoundTranslator final : private TranslationBytes, public QTranslator {
public:
    using QTranslator::QTranslator;

    // Loads the compiled translation in `compiled` (or in the file or resource at
    // `path`) when it is sound; false, and nothing loaded, when it is not.
    bool loadSound(QByteArray compiled);
    bool loadSoundFile(const QString& path);
};

}  // namespace kvizor
