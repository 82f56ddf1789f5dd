// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/launcher/report_box_probes.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace kvizor::testing {

namespace {

// Where `widget` stands in the box, and how big it is and should be: for a failure.
QString described(QWidget* widget, QWidget* dialog, QSize needed)
{
    const QPoint at = widget->mapTo(dialog, QPoint(0, 0));
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) text = button->text();
    return QStringLiteral("%1 \"%2\" at %3,%4 is %5x%6, needs %7x%8 in a box of %9x%10")
        .arg(QString::fromLatin1(widget->metaObject()->className()), text)
        .arg(at.x())
        .arg(at.y())
        .arg(widget->width())
        .arg(widget->height())
        .arg(needed.width())
        .arg(needed.height())
        .arg(dialog->width())
        .arg(dialog->height());
}

}  // namespace

QString shownText(QWidget* dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

QString accessibleTexts(QWidget* dialog)
{
    QStringList texts;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node) return;
        texts << node->text(QAccessible::Name) << node->text(QAccessible::Description);
        for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(dialog));
    return texts.join(QLatin1Char('\n'));
}

QStringList buttonCaptions(QWidget* dialog)
{
    QStringList captions;
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) captions << button->text();
    return captions;
}

QPushButton* defaultButton(QWidget* dialog)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isDefault()) return button;
    return nullptr;
}

void expectEveryTextWhole(QDialog* dialog)
{
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        QSize needed = widget->sizeHint();
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap())
            needed = QSize(0, label->heightForWidth(label->width()));
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            const QFontMetrics metrics = button->fontMetrics();
            const int captionWidth = metrics.size(Qt::TextShowMnemonic, button->text()).width();
            needed.setWidth(std::max(needed.width(), captionWidth + 2 * metrics.averageCharWidth()));
        }
        if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QPushButton*>(widget)) needed = QSize(0, 0);
        const QRect inBox(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
        QVERIFY2(widget->width() >= needed.width() && widget->height() >= needed.height() &&
                     dialog->rect().contains(inBox),
                 qPrintable(described(widget, dialog, needed)));
    }
}

}  // namespace kvizor::testing
