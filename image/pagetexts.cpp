/*
 * Looks up a control's text: first the profile's hook, then the page table, and last the control's
 * name.
 */
#include "image/pagetexts.h"

#include "image/state.h"

#include <QDebug>

QString pageText(const PageTexts& page, const QString& control)
{
    if (const auto own = st().profile->features.ownPageText) {
        const QString text = own(control);
        // Only a null text means the program has none of its own; an empty text is returned and
        // shown blank.
        if (!text.isNull())
            return text;
    }
    for (const ControlText& t : page)
        if (t.control == control)
            return t.text;
    qWarning() << "no text for" << control;
    return control;
}
