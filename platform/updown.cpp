/*
 * Two auto-repeating arrow buttons, stacked without margins, step a clamped value by one. Each
 * click emits stepped first, then changed only if the clamped value moved.
 */
#include "platform/updown.h"

#include <QToolButton>
#include <QVBoxLayout>

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    for (QToolButton* b : {up_, down_}) {
        b->setArrowType(b == up_ ? Qt::UpArrow : Qt::DownArrow);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(18, 12);
        l->addWidget(b);
    }
    // A click takes the focus like any other control's, so the box being edited commits
    // before the value steps.
    setFocusPolicy(Qt::ClickFocus);
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::setRange(int min, int max)
{
    min_ = min;
    max_ = max;
    // Narrowing the range pulls the value in without emitting changed.
    value_ = std::clamp(value_, min_, max_);
}

void UpDown::setValue(int v)
{
    v = std::clamp(v, min_, max_);
    if (v == value_)
        return;
    value_ = v;
    emit changed(v);
}

void UpDown::step(int delta)
{
    emit stepped(delta);
    // At the range's edge, stepped is still emitted though the value stays: value 100 of 0..100
    // gives stepped(1) on up, and no changed.
    setValue(value_ + delta);
}
