#pragma once
// The second program's window as it starts, with its four ports pointed at pseudo-terminals
// (present) or at paths that do not exist (absent), never at a real device.

#include "model1/quarnelprofile.h"
#include "model2/w6mainwindow.h"
#include "model2/w6profile.h"
#include "platform/comports.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/scriptedprompts.h"
#include "tools/fakeradio/fakeradio.h"

#include <QSet>
#include <memory>

// Radios of the second model behind the ports in `present`; the other ports of COM1-COM4 lead
// nowhere. Each present port holds the window's start-up for the prescribed 200 ms.
struct W6Ports {
    std::array<std::unique_ptr<FakeRadio>, 4> radios;

    explicit W6Ports(const QSet<int>& present = {})
    {
        for (int n = 1; n <= 4; ++n) {
            QString device = QStringLiteral("/nonexistent/w6-com%1").arg(n);
            if (present.contains(n)) {
                auto& r = radios[std::size_t(n - 1)];
                r = std::make_unique<FakeRadio>(FakeRadioOptions::forModel(2));
                if (r->open())
                    device = r->devicePath();
            }
            platform::setComPortOverride(n, device);
        }
    }
    ~W6Ports()
    {
        for (int n = 1; n <= 4; ++n)
            platform::setComPortOverride(n, QString());
    }
    FakeRadio* radio(int n) const { return radios[std::size_t(n - 1)].get(); }
};

// The main window of the program named ("W6" or "Quarnel") as it starts, with the prompts
// scripted and no real port behind COM1-COM4.
struct ProgramWindow {
    W6Ports ports;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> w;

    explicit ProgramWindow(const QString& name = QStringLiteral("W6"))
    {
        if (name == QLatin1String("W6")) {
            freshStart(w6Profile());
            w = std::make_unique<Started<W6MainWindow>>();
        } else {
            freshStart(quarnelProfile());
            w = std::make_unique<MainWindow>();
        }
    }
};
