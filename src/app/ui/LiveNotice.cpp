// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/LiveNotice.h"

#include "platform/TextsAccessible.h"
#include "platform/qt/QtText.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tabrix {

namespace {

// The notice as assistive technology sees it: a notification named by its text.
class NoticeAccessible : public QAccessibleWidget {
  public:
    // The Notification role is fixed here; text() supplies the name each time it is asked for.
    explicit NoticeAccessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}
    // Reads the label at the moment of the call, so the name follows setText without a copy to
    // keep in step. The cast holds because NoticeFactory builds this object for a LiveNotice,
    // which is a QLabel.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* NoticeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(LiveNotice::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new NoticeAccessible(static_cast<QWidget*>(object));
    }
    // Null tells Qt to go on to its other factories, so other widgets keep their usual interface.
    return nullptr;
}

void Tell(QWidget* source, QAccessible::Event kind) {
    QAccessibleEvent event(source, kind);
    QAccessible::updateAccessibility(&event);
}

} // namespace

LiveNotice& LiveNotice::Of(QWidget& host) {
    // Direct children only, so that a notice deeper inside the host is not taken for the host's
    // own.
    if (auto* notice = host.findChild<LiveNotice*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *notice;
    }
    return *new LiveNotice(host);
}

LiveNotice::LiveNotice(QWidget& host) : QLabel(&host) {
    // A static local runs its initialiser once, so further notices do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(NoticeFactory);
        return true;
    }();
    (void)installed;
    setObjectName("LiveNotice");
    setAccessibleDescription(Translated(TextNoticeDescription));
    // Drawn nowhere: the status line's panels or the window's labels show the text.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LiveNotice::Announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    // QLabel does nothing when given the text it already holds, so a repeat has to send the name
    // change itself.
    if (text == this->text()) {
        Tell(this, QAccessible::NameChanged); // a new text tells it by itself
    } else {
        setText(text);
    }
    Tell(this, QAccessible::ObjectShow);
    emit announced(text);
}

} // namespace tabrix
