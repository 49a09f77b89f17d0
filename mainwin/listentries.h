#pragma once
// Entries of a list set by position, for texts that follow the language.

#include <QComboBox>
#include <QStringList>

// Sets entry `index` of a list; a list that is shorter gets the entry appended.
inline void setEntry(QComboBox* list, int index, const QString& text)
{
    if (index < list->count())
        list->setItemText(index, text);
    else
        list->addItem(text);
}

inline void setEntries(QComboBox* list, const QStringList& texts)
{
    int i = 0;
    for (const QString& t : texts)
        setEntry(list, i++, t);
}
