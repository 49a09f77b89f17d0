#pragma once
// Where the Function Setting and PTT ID pages put the controls of their rows, their tab order
// and where Enter goes. A program differs here by data, never by a copied page.

#include <QHash>
#include <QString>
#include <QStringList>

struct Profile;

struct FunctionLayout {
    QStringList leftColumn;  // lists with their labels, top to bottom
    QStringList voxFrame;    // lists in the "VOX" frame
    QStringList powerFrame;  // lists in the "Power On" frame, the message box below them
    QStringList checks;      // check boxes, top to bottom
    QStringList pttPage;     // the PTT ID page's controls above its code boxes
    QStringList tabOrder;    // the Function Setting page's controls, first to last
    // Enter moves the focus to the control named; in every other list and check box it moves
    // on as Tab does.
    QHash<QString, QString> enterTo;
};

// The layout of a program's pages, holding only the controls its rows have.
FunctionLayout functionLayout(const Profile& profile);

// Names of controls that are no row.
inline const QString PowerOnMessageBox = QStringLiteral("txtPoweronmsg");
