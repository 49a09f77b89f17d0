#pragma once
// A page's lists and check boxes described once, as rows of (control, label, items, field,
// replacement for a bad value); the page's load and save walk the rows. Each program's pages
// differ by rows, not by code.

#include "image/field.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct FieldRow {
    QString control;                      // the control's name, as the window names it
    std::function<QString()> label;       // its label or caption in the current language
    std::function<QStringList()> items;   // a list's items; none for a check box
    field::Bits field;
    int badShows = 0;                     // the item shown for a stored value that has none
    // The stored value of item i is (i + offset) × scale; a stored value between two items
    // shows the lower one.
    int scale = 1;
    int offset = 0;
    int count = 0;                        // the items of a control without a list; 0: from items

    bool isCheck() const { return !items && count == 0; }
    int itemCount() const;
    // The item a stored value shows.
    int itemOf(int stored) const;
    // The stored value of an item; anything but an item (no selection) stores as the last one.
    int storedOf(int item) const;
};
using FieldRows = std::vector<FieldRow>;

// What the controls show, by control name: the item of a list, 0 or 1 for a check box.
using FieldValues = QHash<QString, int>;

FieldValues loadRows(const MemImage& m, const FieldRows& rows);
// Writes each row's value into its own bits; rows without a value are left alone.
void saveRows(MemImage& m, const FieldRows& rows, const FieldValues& values);

// The items first, first + step, ... up to last, each followed by `unit`.
QStringList numbers(int first, int last, const QString& unit = QString(), int step = 1);

// The row of a control; nullptr when the rows have none.
const FieldRow* findRow(const FieldRows& rows, const QString& control);
