#pragma once
// How tests, tools and benchmarks reach the main window's controls; the programs' own code does
// not include this.

#include "mainwin/frmmain.h"

struct MainWindowAccess {
    static const MainWidgets& widgets(const frmMain& w) { return w; }
};

// The controls of `w`, by the names the program gives them: ui(w).ChannelGrid.
inline const MainWidgets& ui(const frmMain& w)
{
    return MainWindowAccess::widgets(w);
}
