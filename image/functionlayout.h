#pragma once
// Where the Function Setting and PTT ID pages put the controls of their rows, their tab order
// and where Enter goes. Each program's profile holds its own; the pages are never copied.

#include <QHash>
#include <QString>
#include <QStringList>

struct FunctionLayout {
    QStringList leftColumn;  // lists with their labels, top to bottom
    QStringList voxFrame;    // lists in the "VOX" frame
    QStringList powerFrame;  // lists in the "Power On" frame, the message box below them
    QStringList checks;      // check boxes, top to bottom
    QStringList pttPage;     // the PTT ID page's controls above its code boxes
    QStringList tabOrder;    // the Function Setting page's controls, first to last
    // Enter moves the focus to the control named (a row's control, the message box or the
    // Save button); in every other list and check box it moves on as Tab does.
    QHash<QString, QString> enterTo;
    // Design sizes in twips, 0 where the page takes what its texts need: the lists' width in
    // the left column and in the frames, and the distance from one list's top to the next.
    int listWidth = 0;
    int frameListWidth = 0;
    int rowPitch = 0;
};

// Names of controls that are no row.
inline const QString PowerOnMessageBox = QStringLiteral("txtPoweronmsg");
inline const QString SaveButtonName = QStringLiteral("CmdOps(0)");
