#pragma once
// Layout checks that hold whatever the design's numbers: each control lies inside its window,
// no two overlap, and a label's or a button's text fits its width.

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

namespace testsupport {

inline QString textOf(const QWidget* w)
{
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    // An access key's "&" takes no room.
    return text.remove(QLatin1Char('&'));
}

// The first fault of `controls` in `window`, by name; empty when there is none.
inline QString layoutFault(const QWidget* window, const QList<const QWidget*>& controls)
{
    auto name = [](const QWidget* w) {
        const QString text = textOf(w);
        return QString::fromLatin1(w->metaObject()->className())
               + (text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text));
    };
    auto place = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* w = controls[i];
        if (!window->rect().contains(place(w)))
            return name(w) + QStringLiteral(" reaches outside the window");
        for (qsizetype j = 0; j < i; ++j)
            if (place(w).intersects(place(controls[j])))
                return name(w) + QStringLiteral(" overlaps ") + name(controls[j]);
        if (w->fontMetrics().horizontalAdvance(textOf(w)) > w->contentsRect().width())
            return name(w) + QStringLiteral(" is too narrow for its text");
    }
    return {};
}

}  // namespace testsupport
