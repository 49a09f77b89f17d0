/*
 * Draws the toolbar pictures on demand with QPainter. A static table maps each button key to a
 * lambda that paints on a 32 x 32 canvas, built from shared helpers for a folded page, an arrow, a
 * radio and three list rows. toolbarIcon looks the key up and paints a transparent pixmap with
 * antialiasing. It then sets device pixel ratio 2 so the pixmap lays out as 16 x 16. An unknown
 * key gives an empty icon.
 */
#include "mainwin/toolbaricons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

// Drawn on a 32 x 32 canvas shown at 16 x 16, so they stay sharp on dense screens too.
constexpr int S = 32;

const QColor ink(60, 60, 60);
const QColor paper(255, 255, 255);
const QColor green(40, 150, 60);
const QColor red(200, 40, 40);
const QColor blue(40, 90, 180);

void page(QPainter& p, QRectF r)
{
    QPainterPath path;
    // The top-right corner is cut by 35% of the width: for a width of 18 that is 6.3 pixels.
    const double fold = r.width() * 0.35;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(ink, 2));
    p.setBrush(paper);
    p.drawPath(path);
    // The two lines mark the folded-over corner.
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c)
{
    p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // The head starts as the shaft reversed, running from the tip back toward `from`. Turning
    // copies of it 40 degrees either way and shortening them to 8 pixels gives the two barbs
    // meeting at the tip.
    const QLineF shaft(to, from);
    QLineF a = shaft;
    a.setLength(8);
    a.setAngle(shaft.angle() + 40);
    QLineF b = shaft;
    b.setLength(8);
    b.setAngle(shaft.angle() - 40);
    p.drawLine(a);
    p.drawLine(b);
}

void radio(QPainter& p, QRectF body)
{
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(body, 3, 3);
    // The antenna rises 9 pixels above the body's top, 4 pixels in from its left edge.
    p.drawLine(QPointF(body.left() + 4, body.top()), QPointF(body.left() + 4, body.top() - 9));
    p.setBrush(QColor(150, 200, 230));
    // The display strip has no outline, so the pen is cleared first.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(body.left() + 3, body.top() + 4, body.width() - 6, 6));
}

void rows(QPainter& p)
{
    p.setPen(QPen(ink, 2));
    p.setBrush(paper);
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(3, 4 + i * 9, 18, 6));
}

const QHash<QString, std::function<void(QPainter&)>>& painters()
{
    // A function-local static, so the table is built once, on the first call.
    static const QHash<QString, std::function<void(QPainter&)>> table = {
        {QStringLiteral("New"), [](QPainter& p) { page(p, QRectF(7, 3, 18, 26)); }},
        {QStringLiteral("Open"),
         [](QPainter& p) {
             p.setPen(QPen(ink, 2));
             p.setBrush(QColor(230, 190, 80));
             // The folder back and tab come first, then a lighter front flap drawn over them.
             p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(12, 8), QPointF(15, 11), QPointF(29, 11),
                                      QPointF(29, 27), QPointF(3, 27)}));
             p.setBrush(QColor(250, 215, 110));
             p.drawPolygon(QPolygonF({QPointF(7, 15), QPointF(31, 15), QPointF(27, 27), QPointF(3, 27)}));
         }},
        {QStringLiteral("Save"),
         [](QPainter& p) {
             p.setPen(QPen(ink, 2));
             p.setBrush(blue);
             p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
             p.setBrush(paper);
             p.drawRect(QRectF(9, 5, 14, 9));
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(QRectF(10, 19, 12, 8));
         }},
        {QStringLiteral("Copy"),
         [](QPainter& p) {
             page(p, QRectF(4, 3, 15, 19));
             // The second page is drawn last, so it overlaps the first.
             page(p, QRectF(13, 10, 15, 19));
         }},
        {QStringLiteral("Paste"),
         [](QPainter& p) {
             p.setPen(QPen(ink, 2));
             p.setBrush(QColor(180, 130, 70));
             p.drawRoundedRect(QRectF(4, 5, 19, 24), 2, 2);
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(QRectF(9, 2, 9, 6));
             // The page covers the lower right of the clipboard.
             page(p, QRectF(14, 12, 14, 18));
         }},
        {QStringLiteral("Clear"),
         [](QPainter& p) {
             page(p, QRectF(5, 3, 18, 26));
             p.setPen(QPen(red, 4, Qt::SolidLine, Qt::RoundCap));
             // A red cross over the page's lower right.
             p.drawLine(QPointF(15, 15), QPointF(28, 28));
             p.drawLine(QPointF(28, 15), QPointF(15, 28));
         }},
        {QStringLiteral("MoveUp"), [](QPainter& p) { arrow(p, QPointF(16, 29), QPointF(16, 4), green); }},
        {QStringLiteral("MoveDown"), [](QPainter& p) { arrow(p, QPointF(16, 3), QPointF(16, 28), green); }},
        {QStringLiteral("Insert"),
         [](QPainter& p) {
             rows(p);
             p.setPen(QPen(green, 4, Qt::SolidLine, Qt::RoundCap));
             // A plus sign right of the rows; Delete draws only its horizontal stroke as a minus.
             p.drawLine(QPointF(25, 14), QPointF(25, 28));
             p.drawLine(QPointF(18, 21), QPointF(31, 21));
         }},
        {QStringLiteral("Delete"),
         [](QPainter& p) {
             rows(p);
             p.setPen(QPen(red, 4, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(18, 21), QPointF(31, 21));
         }},
        {QStringLiteral("Read"),
         [](QPainter& p) {
             radio(p, QRectF(19, 11, 11, 19));
             // The arrow points away from the radio, while Write's arrow points toward it.
             arrow(p, QPointF(17, 19), QPointF(3, 19), blue);
         }},
        {QStringLiteral("Write"),
         [](QPainter& p) {
             radio(p, QRectF(19, 11, 11, 19));
             arrow(p, QPointF(2, 19), QPointF(16, 19), red);
         }},
        {QStringLiteral("About"),
         [](QPainter& p) {
             p.setPen(QPen(blue.darker(130), 2));
             p.setBrush(blue);
             p.drawEllipse(QRectF(3, 3, 26, 26));
             p.setPen(Qt::NoPen);
             p.setBrush(paper);
             // A dot and a bar in paper colour form the letter i on the blue disc.
             p.drawEllipse(QRectF(14, 7, 4, 4));
             p.drawRect(QRectF(14, 13, 4, 12));
         }},
    };
    return table;
}

}  // namespace

QIcon toolbarIcon(const QString& key)
{
    const auto it = painters().constFind(key);
    if (it == painters().constEnd())
        return {};
    QPixmap pm(S, S);
    // A transparent start means only the drawn strokes show.
    pm.fill(Qt::transparent);
    {
        // The painter lives in its own scope, so painting ends before the pixmap is used for the
        // icon.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        (*it)(p);
    }
    // 32 pixels at ratio 2 give a 16-pixel logical size.
    pm.setDevicePixelRatio(2.0);
    return QIcon(pm);
}
