#pragma once
// The commands of the main window's menu entries, their toolbar buttons and shortcuts, and its
// hidden gestures. Each of these reaches its command through runCommand, so a window that
// overrides it (a test's) sees which command a click or key reached.

enum class MenuCommand {
    New, Open, Save, SaveAs, Exit,
    Copy, Paste, Clear, Delete,
    OPSign, ANI, EmbMsg, Advanced,
    Read, Write,
    GUI, SingleClick, Manual, COM, LanE, LanC,
    Status, Buttons, Columns,
    About,
    MemoryMap,
};

class MenuHost {
public:
    virtual void runCommand(MenuCommand command) = 0;

protected:
    ~MenuHost() = default;
};
