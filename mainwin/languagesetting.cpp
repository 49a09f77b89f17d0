#include "mainwin/languagesetting.h"

#include "image/programsettings.h"
#include "platform/numtext.h"

#include <cmath>

namespace {

const QString key = QStringLiteral("Language");

}  // namespace

uint8_t languageFromStored(const QVariant& stored)
{
    if (!stored.isValid())
        return 0;
    const QString text = stored.toString();
    if (text.isEmpty())
        return 0;
    // A byte takes the value rounded half to even, as the stored text was always read.
    const double v = std::nearbyint(platform::val(text));
    return v == 1.0 ? 1 : 0;
}

uint8_t readLanguage()
{
    const QSettings s = programSettings();
    return languageFromStored(s.value(key));
}

void writeLanguage(uint8_t language)
{
    QSettings s = programSettings();
    s.setValue(key, QString::number(language));
}
