/*
 * Watches for the next modal window with a 10 ms timer owned by the application. It hands the
 * first visible modal to the test's action.
 */
#include "tests/support/modal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace testsupport {

QObject* onNextModal(std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        // The timer stops before act runs, so an event loop that act starts cannot fire it again.
        poll->deleteLater();
        act(modal);
    });
    poll->start(10);
    return poll;
}

QObject* closeNextModal(QString& opened)
{
    return onNextModal([&opened](QWidget* modal) {
        opened = QString::fromLatin1(modal->metaObject()->className());
        modal->close();
    });
}

}  // namespace testsupport
