#pragma once
// Lengths of the window's design are in twips (1/1440 inch); the screen works in pixels.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QtMath>

inline double pixelsPerTwipX()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return (s ? s->logicalDotsPerInchX() : 96.0) / 1440.0;
}

inline double pixelsPerTwipY()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return (s ? s->logicalDotsPerInchY() : 96.0) / 1440.0;
}

inline int twipsX(int twips)
{
    return qRound(twips * pixelsPerTwipX());
}

inline int twipsY(int twips)
{
    return qRound(twips * pixelsPerTwipY());
}

// A place of the design (left, top, width, height in twips) on the screen.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsX(left), twipsY(top), twipsX(width), twipsY(height));
}

inline QRect twipsRect(const QRect& twips)
{
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}
