#pragma once
// Helpers shared by the feature-window tests: a clean start and a main window stand-in.

#include "features/featurehost.h"
#include "image/state.h"

#include <QSettings>
#include <QVariant>

// A program state as at process start, with no setting stored.
inline void freshFeatureStart(uint8_t language = 0)
{
    resetState(quarnelProfile());
    st().profile->initMemData();
    st().Language = language;
    QSettings(QStringLiteral("Norvane"), QStringLiteral("Quarnel")).clear();
}

// Records what the window asks of the main window.
class HostSpy : public FeatureHost {
public:
    int manualCalls = 0;
    bool manualChecked = false;
    void setManualChecked(bool on) override
    {
        ++manualCalls;
        manualChecked = on;
    }
};
