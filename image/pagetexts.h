#pragma once
// The texts of a page's labels, frames and grid headers, by control name: one table per page,
// in the current language. A program with texts of its own for a control (one text where the
// other program joins two) gives them through its profile, so no page is copied for its texts.

#include <QString>
#include <vector>

struct ControlText {
    QString control;  // a grid's column header n is "<grid>(n)"
    QString text;
};
using PageTexts = std::vector<ControlText>;

// The text of `control`: the program's own text when its profile has one, else the page's.
// A control the table lacks is a programming error and shows as its name.
QString pageText(const PageTexts& page, const QString& control);
