// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace kvizor {
namespace {

constexpr const char* decorativeProperty = "kvizorDecorative";
constexpr const char* noticeProperty = "kvizorNotice";

bool isDecorative(const QObject* object) { return object && object->property(decorativeProperty).toBool(); }

// A plain widget as Qt presents it, less its decorative children.
class WithoutDecorations final : public QAccessibleWidget {
public:
    explicit WithoutDecorations(QWidget* widget) : QAccessibleWidget(widget) {}

    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = shownChildren();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(shownChildren().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> shownChildren() const
    {
        QList<QAccessibleInterface*> shown;
        for (int i = 0, count = QAccessibleWidget::childCount(); i < count; ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && !isDecorative(child->object())) shown.append(child);
        }
        return shown;
    }
};

QAccessibleInterface* screenReaderFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (object->property(noticeProperty).toBool()) return new QAccessibleWidget(widget, QAccessible::Notification);
    // Plain widgets only: every widget class of Qt keeps the interface Qt gives it.
    if (className == "QWidget"_L1) return new WithoutDecorations(widget);
    return nullptr;
}

}  // namespace

void installScreenReaderSupport()
{
    static const bool installed = [] {
        QAccessible::installFactory(screenReaderFactory);
        return true;
    }();
    (void)installed;
}

void markDecorative(QWidget* widget) { widget->setProperty(decorativeProperty, true); }

QString spokenLabel(const QString& role, const QString& shownText)
{
    const QString text = shownText.trimmed();
    if (role.isEmpty()) return text;
    return text.isEmpty() ? role : role + u": "_s + text;
}

QString spokenQuestion(const QString& questionWord) { return spokenLabel(u"Otázka"_s, questionWord); }

QString spokenJudgement(bool correct, const QString& answerWord)
{
    if (correct) return u"Správne"_s;
    const QString word = answerWord.trimmed();
    return word.isEmpty() ? u"Nesprávne"_s : u"Nesprávne, správne je "_s + word;
}

QString spokenStartAgain() { return u"Začína sa znovu"_s; }

Announcer::Announcer(QWidget* parent) : notice_(new QWidget)
{
    // Marked before it has a parent, so no interface of it exists yet when the
    // factory is asked for one.
    notice_->setProperty(noticeProperty, true);
    notice_->setObjectName(u"announcer"_s);
    notice_->setParent(parent);
    notice_->setGeometry(0, 0, 0, 0);
    notice_->setFocusPolicy(Qt::NoFocus);
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice_->hide();
}

void Announcer::announce(const QString& message)
{
    // A screen reader speaks a notification when it comes into view.
    notice_->hide();
    notice_->setAccessibleName(message);
    notice_->show();
}

void Announcer::tell(const QString& message) { told_.append(message); }

void Announcer::speakTold()
{
    if (told_.isEmpty()) return;
    const QString message = told_.join(u". "_s);
    told_.clear();
    announce(message);
}

}  // namespace kvizor
