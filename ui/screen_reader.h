// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader learns of the window beyond what Qt tells it by itself: the
// form without its decorations, and short spoken messages after a draw and a check.
//
// Qt 6.4 has no announcement event, and over AT-SPI it sends a changed name or
// description as a reference to the object, not as the new text, which Orca then
// cannot speak ("bad content"). What Orca does speak at once is a notification
// object that comes into view, so the announcer is a notification of no size: it
// takes the message as its name and is shown anew for every message.

#include <QString>
#include <QStringList>

class QWidget;

namespace kvizor {

// Installs, once per process, the accessibility factory behind what follows.
// Call it before the window's widgets are made.
void installScreenReaderSupport();

// Leaves `widget` out of the accessibility tree: it is drawn only for the eye.
void markDecorative(QWidget* widget);

// A label's name as a screen reader reads it out: its role and what it shows
// ("Otázka: cat"), the role alone while it shows nothing. The blanks that place the
// text on the screen are not spoken.
QString spokenLabel(const QString& role, const QString& shownText);

// What is spoken after a draw that showed `questionWord`, after a check, and when
// the run of questions starts again.
QString spokenQuestion(const QString& questionWord);
QString spokenJudgement(bool correct, const QString& answerWord);
QString spokenStartAgain();

class Announcer {
public:
    // The announcer's notification lives on `parent`, takes no room and paints nothing.
    explicit Announcer(QWidget* parent);

    // Has the screen reader speak `message` now, also when it is the last one again.
    void announce(const QString& message);

    // Keeps `message` for the next speakTold(): one command can tell several things
    // (a direction chosen, then the start again), and a second notice at once would
    // cut the first one short.
    void tell(const QString& message);
    // Announces what was told since the last time, as one message; nothing when
    // nothing was.
    void speakTold();

private:
    QWidget* notice_ = nullptr;
    QStringList told_;
};

}  // namespace kvizor
