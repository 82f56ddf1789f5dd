// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_layout.h"

#include "quiz/direction.h"
#include "quiz/score_texts.h"
#include "ui/answer_box.h"
#include "ui/caption_label.h"
#include "ui/code_page.h"
#include "ui/command_button.h"
#include "ui/frames.h"
#include "ui/picture.h"
#include "ui/screen_reader.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>

namespace kvizor {
namespace {

constexpr LayoutFont sans = windowFont;
constexpr LayoutFont serifItalic{"Times New Roman", "Liberation Serif", 21, true};
constexpr LayoutFont formFont{};

using Source = LayoutColour::Source;
constexpr LayoutColour black{Source::fixed, QPalette::NoRole, qRgb(0, 0, 0)};
constexpr LayoutColour blue{Source::fixed, QPalette::NoRole, qRgb(0, 0, 255)};
constexpr LayoutColour windowText{Source::system, QPalette::WindowText};
constexpr LayoutColour scrollBar{Source::system, QPalette::Mid};  // the nearest to clScrollBar
constexpr LayoutColour none{};

using enum ControlClass;

std::string noText() { return {}; }
std::string promptText() { return std::string(caption(Caption::prompt)); }
std::string directionLineText() { return std::string(caption(directionRow(startDirection).directionLine)); }
std::string drawButtonText() { return std::string(caption(directionRow(startDirection).drawButton)); }
std::string checkButtonText() { return std::string(caption(directionRow(startDirection).checkButton)); }
std::string questionNumberStart() { return questionNumberText(1); }
// The one start text that differs from the text after a reset: a blank after the
// count, which the label's size counts. It goes at the first check or reset.
std::string correctCountStart() { return correctCountText(0) + ' '; }
std::string wrongCountStart() { return wrongCountText(0); }
std::string successRateStart() { return successRateText(100); }
std::string errorRateStart() { return errorRateText(100); }

// Left, top, width, height as they were laid out at 96 dots per inch; a label's
// size here is only where it starts from.
constexpr std::array<ControlRow, 17> controls = {{
    {"Image2", picture, {-64, -128, 505, 337}, u":/assets/background-shown.bgrx", noText, formFont, none, u""},
    {"Bevel2", bevel, {16, 24, 241, 153}, u"", noText, formFont, none, u""},
    {"Shape1", shape, {24, 32, 225, 137}, u"", noText, formFont, none, u""},
    {"Label1", label, {120, 128, 5, 23}, u"", noText, serifItalic, black, u"Správna odpoveď"},
    {"Label7", label, {120, 48, 5, 23}, u"", noText, serifItalic, black, u"Otázka"},
    {"Label9", label, {40, 88, 72, 13}, u"", promptText, sans, scrollBar, u""},
    {"Shape2", shape, {280, 32, 137, 137}, u"", noText, formFont, none, u""},
    {"Label3", label, {296, 80, 106, 13}, u"", correctCountStart, sans, blue, u""},
    {"Label4", label, {296, 96, 99, 13}, u"", wrongCountStart, sans, blue, u""},
    {"Label5", label, {296, 136, 86, 13}, u"", successRateStart, sans, black, u""},
    {"Label6", label, {296, 120, 74, 13}, u"", errorRateStart, sans, black, u""},
    {"Label2", label, {296, 56, 69, 13}, u"", questionNumberStart, sans, black, u""},
    {"Label8", label, {296, 40, 98, 13}, u"", directionLineText, sans, black, u"Smer prekladu"},
    {"Bevel1", bevel, {272, 24, 153, 153}, u"", noText, formFont, none, u""},
    {"Button1", button, {32, 48, 81, 25}, u"", drawButtonText, formFont, none, u"Ďalšia otázka"},
    {"Button2", button, {32, 128, 81, 25}, u"", checkButtonText, formFont, none, u"Skontrolovať odpoveď"},
    {"Memo1", answerBox, {120, 80, 113, 33}, u"", noText, serifItalic, windowText, u""},
}};

constexpr std::array<MenuRow, 2> menus = {{
    {"File1", "MainMenu1", Caption::testMenu},
    {"Slovnk1", "MainMenu1", Caption::translationMenu},
}};

// The menu "Preklad" holds an item for each direction, from the directions' table.
constexpr std::array<MenuRow, 2> items = {{
    {"Zaniznovu1", "File1", Caption::startAgain},
    {"Koniec1", "File1", Caption::quit},
}};

QWidget* createControl(const ControlRow& row, QWidget* form)
{
    switch (row.kind) {
    case picture: {
        // The picture at its own size from the box's top-left corner, clipped to the
        // box: of it the form shows only the part that lies over the form, which is
        // what is compiled in.
        const QRect shown = QRect(QPoint(0, 0), formSize).intersected(row.rect);
        return new Picture(form, decodedPicture(layoutText(row.picture), shown.size(), QImage::Format_RGB32), shown.topLeft() - row.rect.topLeft());
    }
    case bevel: return new Bevel(form);
    case shape: return new Shape(form);
    case label: {
        auto* caption = new CaptionLabel(form);
        caption->setSpokenRole(layoutText(row.spokenRole));
        caption->setCaption(fromCp1250(row.startText()));
        return caption;
    }
    case button: {
        auto* command = new CommandButton(form);
        command->setText(fromCp1250(row.startText()));
        return command;
    }
    case answerBox: return new AnswerBox(form);
    }
    return nullptr;
}

void presentToScreenReaders(QWidget* widget, const ControlRow& row)
{
    switch (row.kind) {
    case picture:
    case bevel:
    case shape: markDecorative(widget); break;
    case label: break;  // its role went in before its text
    case button: widget->setAccessibleDescription(layoutText(row.spokenRole)); break;
    case answerBox: break;  // named by its label, the prompt
    }
}

void applyColour(QWidget* widget, const LayoutColour& colour)
{
    if (colour.source == Source::inherited) return;
    QPalette palette = widget->palette();
    const QColor text = colour.source == Source::fixed ? QColor(colour.rgb) : palette.color(colour.role);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

}  // namespace

std::span<const ControlRow> formControls() { return controls; }
std::span<const MenuRow> menuBarMenus() { return menus; }
std::span<const MenuRow> menuItems() { return items; }

QString shownCaption(Caption which) { return fromCp1250(caption(which)); }

// The access key is every caption's first letter.
QString menuCaption(Caption which) { return u'&' + shownCaption(which); }

namespace {

// Whether the desktop has the face `family` itself, not only a substitute for it.
bool installed(const QString& family)
{
    static const QStringList families = QFontDatabase::families();
    const QString withFoundry = family + QStringLiteral(" [");
    return std::any_of(families.begin(), families.end(), [&](const QString& name) {
        return name.compare(family, Qt::CaseInsensitive) == 0 || name.startsWith(withFoundry, Qt::CaseInsensitive);
    });
}

}  // namespace

QFont fontFor(const LayoutFont& face)
{
    QFont font;
    const QString family = QString::fromLatin1(face.family);
    const QString nearest = QString::fromLatin1(face.nearest);
    // Qt takes the first face of the list that the desktop has, so where the layout's
    // own face is missing and the nearest is there, asking for the nearest alone
    // gives the same font, without Qt's search through fontconfig's substitutes for
    // the missing face (a font sort each, a tenth of the start-up).
    if (!installed(family) && installed(nearest)) {
        font.setFamilies({nearest});
    } else {
        font.setFamilies({family, nearest});
    }
    font.setPixelSize(face.pixelSize);
    font.setItalic(face.italic);
    return font;
}

void buildFormControls(QWidget* form)
{
    for (const ControlRow& row : controls) {
        QWidget* widget = createControl(row, form);
        widget->setObjectName(QString::fromLatin1(row.name));
        presentToScreenReaders(widget, row);
        if (row.font.family) widget->setFont(fontFor(row.font));
        applyColour(widget, row.colour);
        // After the font, so a label measures its text in its own font.
        if (row.kind == label) {
            widget->move(row.rect.topLeft());
        } else {
            widget->setGeometry(row.rect);
        }
    }
}

}  // namespace kvizor
