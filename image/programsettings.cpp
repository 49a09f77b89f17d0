/*
 * Opens the settings store named by a fixed maker string and the running profile's product name.
 */
#include "image/programsettings.h"

#include "image/state.h"

QSettings programSettings()
{
    return QSettings(QStringLiteral("Norvane"), st().profile->product);
}
