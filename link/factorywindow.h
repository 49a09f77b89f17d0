#pragma once
// What the factory transfer needs of the factory window frmAdv. frmAdv implements it; tests
// use a double.

#include <cstdint>

class QWidget;

class FactoryWindow {
public:
    virtual ~FactoryWindow() = default;
    // The factory window itself: owner of the transfer window, which goes away with it.
    virtual QWidget* widget() = 0;
    // The transfer to run: 0 read band limits, 1 write them, 2 read tuning area, 3 write it.
    virtual uint8_t CloneTunStatus() const = 0;
    virtual void RefreshFreqSet() = 0;
    virtual void RefreshAnalogSet() = 0;
    virtual void RefreshDevDatas() = 0;
    // The busy label, and the buttons CmdAdv(0) to CmdAdv(3) that a transfer disables.
    virtual QWidget* Label2() = 0;
    virtual QWidget* CmdAdv(int index) = 0;
};

// The factory window's StartAdvTransfer, after it has set CloneTunStatus, Label2 and the
// buttons: in debug mode the transfer window is shown modally, owned by the factory window,
// and this returns when it closes; otherwise the transfer runs hidden and this returns at once.
void StartAdvTransfer(FactoryWindow& adv);
