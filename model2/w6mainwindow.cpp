#include "model2/w6mainwindow.h"

#include "image/state.h"
#include "link/frmcomport.h"

#include <QMenu>

W6MainWindow::W6MainWindow(QWidget* parent) : frmMain(parent)
{
    auto* ports = new QMenu(this);
    ports->setObjectName(QStringLiteral("mnuSet_COM"));
    mnuSet_COM->setMenu(ports);
    for (int n = 1; n <= 4; ++n) {
        QAction* a = ports->addAction(QStringLiteral("COM%1").arg(n));
        a->setObjectName(QStringLiteral("mnuSet_COM%1").arg(n));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, n] { SelectComPort(n); });
        mnuSet_COMn[std::size_t(n - 1)] = a;
    }
    mnuSet_COMn[0]->setChecked(true);
}

// Once, before the layout: a port that does not open now stays greyed for the whole run.
void W6MainWindow::startUpPorts()
{
    for (int n = 1; n <= 4; ++n)
        mnuSet_COMn[std::size_t(n - 1)]->setEnabled(CheckPort(n));
    markComPort();
}

void W6MainWindow::SelectComPort(int n)
{
    CommitPendingEdit();
    st().ComPortNo = uint8_t(n);
    markComPort();
}

// A checkable entry has already toggled itself when its handler runs: every mark is set here.
void W6MainWindow::markComPort()
{
    for (int n = 1; n <= 4; ++n)
        mnuSet_COMn[std::size_t(n - 1)]->setChecked(st().ComPortNo == n);
}

void W6MainWindow::staDateTime_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const auto held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (button == Qt::LeftButton && held == Qt::ControlModifier)
        runCommand(MenuCommand::Advanced);
}
