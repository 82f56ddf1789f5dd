// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/disclosure_button.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace kvizor {

namespace {

// A caption as it is read: without its access key's "&" ("&&" is an "&").
QString withoutAccessKey(const QString& caption)
{
    QString read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        read += caption[i];
    }
    return read;
}

class DisclosureAccessible : public QAccessibleWidget {
public:
    explicit DisclosureAccessible(DisclosureButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty()) return withoutAccessKey(button()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = button()->isOpen();
        state.collapsed = !button()->isOpen();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{QAccessibleActionInterface::pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == QAccessibleActionInterface::pressAction()) button()->click();
        else QAccessibleWidget::doAction(action);
    }

private:
    DisclosureButton* button() const { return static_cast<DisclosureButton*>(widget()); }
};

QAccessibleInterface* disclosureFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(DisclosureButton::staticMetaObject.className()) && object && object->isWidgetType())
        return new DisclosureAccessible(static_cast<DisclosureButton*>(object));
    return nullptr;
}

}  // namespace

DisclosureButton::DisclosureButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(disclosureFactory);
        return true;
    }();
    (void)installed;
    connect(this, &QPushButton::clicked, this, [this] {
        open_ = !open_;
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
        emit openChanged(open_);
    });
}

}  // namespace kvizor
