#pragma once
// The File menu commands (New, Open, Save, Save As) as logic; the main window implements
// FileView and wires its menu entries to FileCommands.

#include <QString>
#include <optional>

class FileView {
public:
    virtual ~FileView() = default;
    virtual void commitPendingEdit() = 0;
    // Names shown in the grid go back into the image before a save.
    virtual void saveChannelNames() = 0;
    virtual void focusMainWindow() = 0;
    // Empties the channel grids and puts their current cells at (1, 1); the grid shown takes
    // the focus where the program gives it.
    virtual void clearChannelGrids() = 0;
    // Decodes the area shown into its grid.
    virtual void refreshChannels() = 0;
    // After New: the single-channel panel, when shown, takes its channel again.
    virtual void refreshPanel() = 0;
    virtual void setPasteEnabled(bool enabled) = 0;
    virtual void setCaption(const QString& caption) = 0;
};

// "Quarnel [File Name: x.dat] V1.11", with the part of DataFileName after its last "/".
QString BuildCaption();

class FileCommands {
public:
    explicit FileCommands(FileView& view) : view_(view) {}

    // Returns whether the image was renewed.
    bool mnuFile_New_Click();
    void mnuFile_Open_Click();
    // Both return whether the image was saved.
    bool mnuFile_Save_Click();
    bool mnuFile_SaveAs_Click();

    bool NewFile();
    void OpenFile();
    // Saves to DataFileName.
    bool SaveFile();

    // Opens `path` without asking: the part of Open after the dialog. False on a bad file.
    bool openPath(const QString& path);

private:
    enum class Saved { Yes, Cancelled, Failed };
    Saved saveCommand();
    std::optional<QString> askFileName(const QString& proposed);
    // The file becomes DataFileName only once it is saved.
    bool saveTo(const QString& path);

    FileView& view_;
};
