#pragma once
// The main window: menus, toolbar, status bar, one channel grid per channel area of the
// program (on tabs when there are more than one), the status box and the single-channel panel.
// Its load (Form_Load, run once the window is built) brings every part of the program into its
// start state; its close asks to save and keeps the language.

#include "image/channeledit.h"
#include "features/featurehost.h"
#include "image/filecommands.h"
#include "link/mainhost.h"
#include "mainwin/channeleditors.h"
#include "mainwin/channelpanel.h"
#include "mainwin/menuhost.h"

#include <QHash>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <vector>

class ChannelGridView;
class QActionGroup;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolBar;

// The main window's controls. The window and a program's own window reach them as members;
// tests, tools and benchmarks through MainWindowAccess (mainwin/mainwindowaccess.h).
struct MainWidgets {
    // Menus and their entries, named as the program names them.
    QMenu* mnuFile;
    QAction* mnuFile_New;
    QAction* mnuFile_Open;
    QAction* mnuFile_Save;
    QAction* mnuFile_SaveAs;
    QAction* mnuFile_Exit;
    QMenu* mnuModel;
    QAction* mnuModel_Info;
    QMenu* mnuEdit;
    QAction* mnuEdit_Copy;
    QAction* mnuEdit_Paste;
    QAction* mnuEdit_Bar2;
    QAction* mnuEdit_Clear;
    QAction* mnuEdit_Delete;
    QAction* mnuEdit_Insert;
    QMenu* mnuProgram;
    QAction* mnuProgram_OptFeatures;
    QAction* mnuProgram_OPSign;
    QAction* mnuProgram_KeyAssign;
    QAction* mnuProgram_Debug;
    QAction* mnuProgram_Advanced;
    QAction* mnuProgram_Deviation;
    QAction* mnuProgram_ANI;
    QAction* mnuProgram_EmbMsg;
    QMenu* mnuTransfer;
    QAction* mnuTransfer_Read;
    QAction* mnuTransfer_Write;
    QMenu* mnuSet;
    QAction* mnuSet_GUI;
    QAction* mnuSet_SingleClick;
    QAction* mnuSet_Manual;
    QAction* mnuSet_COM;
    QMenu* mnuSet_Lan;
    QAction* mnuSet_LanE;
    QAction* mnuSet_LanC;
    QMenu* mnuView;
    QAction* mnuView_Status;
    QAction* mnuView_Buttons;
    QAction* mnuView_Columns;
    QMenu* mnuHelp;
    QAction* mnuHelp_About;

    QToolBar* tlbActions;
    QLabel* LblModel;
    std::array<QRadioButton*, 3> OptModel;

    QStatusBar* staDateTime;

    QWidget* Picture1;
    QSplitter* ImgSplit0;  // between the channel buttons and the panes on the right
    QSplitter* ImgSplit1;  // between the grids and the status box
    QWidget* PicButtons;
    std::array<QPushButton*, 5> CmdButtons;
    QWidget* picMain;
    // The tabs of the channel areas; none when the program has one area.
    QTabWidget* SSTab1 = nullptr;
    // Area A's grid and in-cell editors (the editors hidden until a cell is edited); every
    // area's are in channelArea().
    ChannelGridView* ChannelGrid;
    QLineEdit* txtMemChannel;
    QComboBox* cboQtDqt;
    QComboBox* cboPowerScan;
    QWidget* PicStatus;
    QPlainTextEdit* TxtStatus;
    ChannelPanel* PicGUI;
};

class frmMain : public QMainWindow,
                protected MainWidgets,
                public MainHost,
                public FeatureHost,
                public PanelHost,
                public AreaHost,
                public MenuHost {
    Q_OBJECT
    friend struct MainWindowAccess;

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up. Not run by the constructor, so a program's own window can take part in it.
    void Form_Load();

    // The program's folder, ending in "/".
    QString AppDir;

    // The toolbar button of this key ("New", "Open", ... "About"), and by position (from 1,
    // separators counted).
    QAction* tlbButton(const QString& key) const;
    QAction* tlbButtonAt(int index) const;
    // The status bar panel of this key: "Date", "Time" or "ComStatus".
    QLabel* staPanel(const QString& key) const;

    // Channel area `area` (0 A, 1 B): its grid and the in-cell editors over it.
    const ChannelArea& channelArea(int area) const;
    // The grid of the area shown.
    ChannelGridView* gridShown() const override;
    // Shows channel area `area`, as a click on its tab does.
    void showArea(int area);

    // Decodes the area shown into its grid and sets the Manual check and the model buttons.
    void RefreshChannels();
    // The names in the grid of the area shown go into the image.
    void SaveChannelNames();
    // Puts the texts of the current language on every control.
    void LoadLanguage();

    // Commands. Each is what its menu entry, toolbar button and shortcut run, through
    // runCommand.
    void mnuFile_New_Click();
    void mnuFile_Open_Click();
    bool mnuFile_Save_Click();
    bool mnuFile_SaveAs_Click();
    void mnuFile_Exit_Click();
    void mnuTransfer_Read_Click();
    void mnuTransfer_Write_Click();
    void mnuSet_SingleClick_Click();
    void mnuSet_Manual_Click();
    // A program with its own port menu replaces it.
    virtual void mnuSet_COM_Click();
    void mnuSet_LanE_Click();
    void mnuSet_LanC_Click();
    void mnuView_Buttons_Click();
    void mnuView_Status_Click();
    void mnuEdit_Delete_Click() {}
    void tlbActions_ButtonClick(const QString& key);
    void SSTab1_Click();
    void OptModel_Click(int index);

    // The pending edit of the area shown or of the panel goes into the image. Every commit of
    // the window goes through commitPendingEdit(), the hosts' entry.
    void CommitPendingEdit() { commitPendingEdit(); }
    // Commands that commit a pending edit, then run a channel operation or open a tool window.
    void mnuEdit_Copy_Click();
    void mnuEdit_Paste_Click();
    void mnuEdit_Clear_Click();
    void CmdButtons_Click(int index);
    void mnuSet_GUI_Click();
    void mnuView_Columns_Click();
    void mnuProgram_OPSign_Click();
    void mnuProgram_ANI_Click();
    void mnuProgram_EmbMsg_Click();
    void mnuProgram_Advanced_Click();
    void mnuHelp_About_Click();
    // The hidden memory-map editor: shown when closed, closed when shown.
    void toggleMemoryMap();
    // The copy buffer and the channel operations of the area shown.
    ChannelList channelList;

    // MainHost
    void commitPendingEdit() override;
    void saveChannelNames() override { SaveChannelNames(); }
    void focusMainWindow() override;
    void clearChannelGrids() override;
    void refreshChannels() override { RefreshChannels(); }
    void refreshPanel() override { PicGUI->refreshPanel(); }
    void setPasteEnabled(bool enabled) override;
    void setCaption(const QString& caption) override;
    QWidget* widget() override { return this; }
    void setMainEnabled(bool enabled) override;
    void setStatusText(const QString& text, bool caretToEnd) override;
    void focusStatus() override;
    void setComStatus(const QString& text) override;
    bool fileNew() override { return files_.mnuFile_New_Click(); }

    // FeatureHost
    void setManualChecked(bool on) override;
    void rearmSignalCode(int maxLength) override { PicGUI->rearmSignalCode(maxLength); }

    // PanelHost
    void runChannelCommand(int index) override { CmdButtons_Click(index); }
    void togglePanel() override { runCommand(MenuCommand::GUI); }

    // AreaHost
    void commitOpenEditor() override;
    void editCommand(char letter) override;
    void popUpEditMenu(const QPoint& at) override;

    // MenuHost
    void runCommand(MenuCommand command) override;

protected:
    // Start-up steps a program's own window adds: before the layout is made.
    virtual void startUpPorts() {}
    // A press on the status bar.
    virtual void staDateTime_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void buildPanes();
    QWidget* buildArea(int area);
    // True when the window may close.
    bool Form_QueryUnload();
    void Form_Unload();
    void InitLayout();
    void placePanel();
    void setLanguage(uint8_t language);
    void updateDateTime();
    void tlbActions_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    // The whole row of the channel selected, the grid focused.
    void selectChannelRow(int row);

    std::vector<ChannelArea*> areas_;
    FileCommands files_;
    QHash<QString, QAction*> tlbButtons_;
    QList<QAction*> tlbOrder_;
    QHash<QString, QLabel*> staPanels_;
    QPointer<QDialog> memoryMap_;
};
