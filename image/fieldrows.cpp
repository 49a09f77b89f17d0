/*
 * Converts between a field's stored value and the item a list or check box shows, and applies that
 * per row across a page: loadRows reads every row's bits into a hash keyed by control name, and
 * saveRows writes back only the rows that hash holds.
 */
#include "image/fieldrows.h"

int FieldRow::itemCount() const
{
    if (items)
        return int(items().size());
    // A row without items takes count as its item number; a check box, with neither, has two
    // items, 0 and 1.
    return count > 0 ? count : 2;
}

int FieldRow::itemOf(int stored) const
{
    // Integer division sends a value between items to the lower one; with scale 5 and offset 1,
    // stored 12 gives 12 / 5 - 1 = 1, and stored 3 gives -1, which shows badShows.
    const int item = stored / scale - offset;
    return item >= 0 && item < itemCount() ? item : badShows;
}

int FieldRow::storedOf(int item) const
{
    const int last = itemCount() - 1;
    return ((item >= 0 && item <= last ? item : last) + offset) * scale;
}

FieldValues loadRows(const MemImage& m, const FieldRows& rows)
{
    FieldValues values;
    for (const FieldRow& r : rows)
        values.insert(r.control, r.itemOf(field::get(m, r.field)));
    return values;
}

void saveRows(MemImage& m, const FieldRows& rows, const FieldValues& values)
{
    for (const FieldRow& r : rows) {
        const auto it = values.constFind(r.control);
        if (it != values.constEnd())
            field::set(m, r.field, r.storedOf(*it));
    }
}

QStringList numbers(int first, int last, const QString& unit, int step)
{
    QStringList l;
    for (int n = first; n <= last; n += step)
        l << QString::number(n) + unit;
    return l;
}

const FieldRow* findRow(const FieldRows& rows, const QString& control)
{
    for (const FieldRow& r : rows)
        if (r.control == control)
            return &r;
    return nullptr;
}
