/*
 * Centres a window on the free area of its screen, either at once or on its first show. For the
 * first show, a filter object owned by the window waits for the Show event, centres the window,
 * then unhooks and deletes itself.
 */
#include "platform/screenplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

class FirstShowCentre : public QObject {
public:
    explicit FirstShowCentre(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
            centreOnScreen(window);
            deleteLater();
        }
        // Returning false lets the window handle the Show event as usual.
        return false;
    }
};

}  // namespace

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect r = window->frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    window->move(r.topLeft());
}

void centreOnFirstShow(QWidget* window)
{
    new FirstShowCentre(window);
}

}  // namespace platform
