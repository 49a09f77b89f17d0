#pragma once
// What the transfers and their commands need of the main window. frmMain implements it and
// installs itself at start-up; tests install a double.

#include "image/filecommands.h"

class QWidget;

class MainHost : public FileView {
public:
    // Owner of the transfer windows and of their message boxes.
    virtual QWidget* widget() = 0;
    // The main window's Enabled.
    virtual void setMainEnabled(bool enabled) = 0;
    // The status box TxtStatus, the caret at its end or left at its start.
    virtual void setStatusText(const QString& text, bool caretToEnd) = 0;
    virtual void focusStatus() = 0;
    // The status bar panel "ComStatus".
    virtual void setComStatus(const QString& text) = 0;
    // The main window's File New, as its menu runs it; returns whether the image was renewed.
    virtual bool fileNew() = 0;
};

MainHost* mainHost();
void setMainHost(MainHost* host);
