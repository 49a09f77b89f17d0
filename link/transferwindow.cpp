#include "link/transferwindow.h"

#include "platform/dialogsetup.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>

TransferWindow::TransferWindow(QWidget* parent) : QDialog(parent), link_(*this, this)
{
    platform::setUpFixedDialog(this);
    prgPercent = new QProgressBar(this);
    prgPercent->setTextVisible(false);
    lblPercent = new QLabel(this);
    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont logFont(QStringLiteral("Times New Roman"));
    logFont.setPointSizeF(8.25);
    Text1->setFont(logFont);
    Text1->setMinimumSize(420, 260);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prgPercent);
    layout->addWidget(lblPercent);
    layout->addWidget(Text1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TransferWindow::reject()
{
    close();
}

void TransferWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    Unload();
}

void TransferWindow::showLog(QString log)
{
    Text1->setPlainText(log.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
