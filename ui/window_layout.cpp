// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_layout.h"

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

namespace kvizor {
namespace {

using enum ControlClass;
using Source = LayoutColour::Source;

// Where the part of the background that the form shows is compiled in.
constexpr auto backgroundResource = u":/assets/background-shown.bgrx";

QWidget* createControl(const ControlRow& row, QWidget* form)
{
    switch (row.kind) {
    case picture: {
        // The picture at its own size from the box's top-left corner, clipped to the
        // box: of it the form shows only the part that lies over the form, which is
        // what is compiled in.
        const QRect shown = QRect(QPoint(0, 0), toQt(formSize)).intersected(toQt(row.rect));
        return new Picture(form, decodedPicture(QString::fromUtf16(backgroundResource), shown.size(), QImage::Format_RGB32),
                           shown.topLeft() - toQt(row.rect).topLeft());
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
    const QColor text = colour.source == Source::fixed ? toQt(colour.rgb) : colourIn(palette, colour.system);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

}  // namespace

QPalette::ColorRole paletteRole(SystemColour colour)
{
    switch (colour) {
    case SystemColour::buttonFace: return QPalette::Button;
    case SystemColour::windowText: return QPalette::WindowText;
    case SystemColour::window: return QPalette::Base;
    case SystemColour::scrollBar: return QPalette::Mid;
    case SystemColour::buttonShadow: return QPalette::Dark;
    case SystemColour::buttonHighlight: return QPalette::Light;
    }
    return QPalette::NoRole;
}

QColor colourIn(const QPalette& palette, SystemColour colour) { return palette.color(paletteRole(colour)); }

QString shownCaption(Caption which) { return fromCp1250(caption(which)); }

QString shownMenuCaption(Caption which) { return fromCp1250(menuCaption(which)); }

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
    for (const ControlRow& row : formControls()) {
        QWidget* widget = createControl(row, form);
        widget->setObjectName(QString::fromLatin1(row.name));
        presentToScreenReaders(widget, row);
        if (row.font.family) widget->setFont(fontFor(row.font));
        applyColour(widget, row.colour);
        // After the font, so a label measures its text in its own font.
        if (row.kind == label) {
            widget->move(toQt(row.rect).topLeft());
        } else {
            widget->setGeometry(toQt(row.rect));
        }
    }
}

}  // namespace kvizor
