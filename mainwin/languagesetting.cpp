#include "mainwin/languagesetting.h"

#include "image/state.h"
#include "platform/numtext.h"

#include <QSettings>
#include <cmath>

namespace {

const QString key = QStringLiteral("Language");

QString application()
{
    return st().profile->product;
}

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
    const QSettings s(QStringLiteral("Norvane"), application());
    return languageFromStored(s.value(key));
}

void writeLanguage(uint8_t language)
{
    QSettings s(QStringLiteral("Norvane"), application());
    s.setValue(key, QString::number(language));
}
