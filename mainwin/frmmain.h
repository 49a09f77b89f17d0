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

#include <QHash>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <vector>

class ChannelGridView;
class ChannelPanel;
class EditBoxHook;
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

class frmMain : public QMainWindow, public MainHost, public FeatureHost {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up. Not run by the constructor, so a program's own window can take part in it.
    void Form_Load();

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
    ChannelGridView* gridShown() const;
    // Shows channel area `area`, as a click on its tab does.
    void showArea(int area);

    // Decodes the area shown into its grid and sets the Manual check and the model buttons.
    void RefreshChannels();
    // The names in the grid of the area shown go into the image.
    void SaveChannelNames();
    // Puts the texts of the current language on every control.
    void LoadLanguage();

    // Commands. Each is what its menu entry, toolbar button and shortcut run.
    virtual void mnuFile_New_Click();
    virtual void mnuFile_Open_Click();
    virtual bool mnuFile_Save_Click();
    virtual bool mnuFile_SaveAs_Click();
    virtual void mnuFile_Exit_Click();
    virtual void mnuTransfer_Read_Click();
    virtual void mnuTransfer_Write_Click();
    virtual void mnuSet_SingleClick_Click();
    virtual void mnuSet_Manual_Click();
    virtual void mnuSet_COM_Click();
    virtual void mnuSet_LanE_Click();
    virtual void mnuSet_LanC_Click();
    virtual void mnuView_Buttons_Click();
    virtual void mnuView_Status_Click();
    virtual void mnuEdit_Delete_Click() {}
    void tlbActions_ButtonClick(const QString& key);
    void SSTab1_Click();
    void OptModel_Click(int index);

    // Commands that commit a pending edit, then run a channel operation or open a tool window.
    virtual void CommitPendingEdit();
    virtual void mnuEdit_Copy_Click();
    virtual void mnuEdit_Paste_Click();
    virtual void mnuEdit_Clear_Click();
    virtual void CmdButtons_Click(int index);
    virtual void mnuSet_GUI_Click();
    virtual void mnuView_Columns_Click();
    virtual void mnuProgram_OPSign_Click();
    virtual void mnuProgram_ANI_Click();
    virtual void mnuProgram_EmbMsg_Click();
    virtual void mnuProgram_Advanced_Click();
    virtual void mnuHelp_About_Click();
    // The hidden memory-map editor: shown when closed, closed when shown.
    virtual void toggleMemoryMap();
    // Fills the single-channel panel with the current channel of the area shown.
    virtual void InitGUI();
    // The single-channel panel's own pending-edit commit; CommitPendingEdit runs it only while
    // the panel is shown.
    virtual void commitPanelEdit();
    // The single-channel panel (frmmain_panel.cpp): blanks it below the receive box; stores the
    // ID-code box as the current channel's ID code; the panel box changed last.
    void ClearGUI();
    void TxtSignalGUI_LostFocus();
    QString GuiFieldTag;

    // Opens the in-cell editor of the current cell of area A, of area B.
    void ShowChannelEditor();
    void ShowChannelEditorB();
    // A cell's or panel box's text when its editing began; Esc puts it back.
    QString OldText;
    // The copy buffer and the channel operations of the area shown.
    ChannelList channelList;

    // MainHost
    void commitPendingEdit() override { CommitPendingEdit(); }
    void saveChannelNames() override { SaveChannelNames(); }
    void focusMainWindow() override;
    void clearChannelGrids() override;
    void refreshChannels() override { RefreshChannels(); }
    void refreshPanel() override;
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
    void rearmSignalCode(int maxLength) override;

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
    void fillSignalTypeList();
    void updateDateTime();
    void ChannelGrid_EnterCell(int area, int row, int col);
    void tlbActions_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    // Channel editing in the grids (frmmain_editors.cpp).
    void setUpGridEditors();
    // Columns whose design width is narrower than their editor's texts widen to them.
    void fitEditorColumns();
    void showChannelEditor(int area);
    void beginCellEdit(int area);
    void ChannelGrid_Click(int area, bool doubleClick);
    bool ChannelGrid_KeyDown(int area, const QKeyEvent* event);
    void txtMemChannel_Validate(int area);
    void cboQtDqt_Validate(int area);
    void cboPowerScan_Validate(int area);
    bool editorEnter(int area, QWidget* editor);
    bool txtMemChannel_Escape(int area);
    void editorCtrlKey(char letter);
    void selectChannelRow(int row);

    // The single-channel panel's events (frmmain_panel.cpp).
    void wirePanel();
    void fillPanelChannel(int row);
    void panelEditStart();
    void selectSignalType(int type);
    void OptModel_MouseUp();
    void Text1_GotFocus();
    bool Text1_KeyPress(const QKeyEvent* event);
    void Text1_LostFocus();
    void TxtChannelGUI_Change();
    void TxtChannelGUI_LostFocus();
    void wireChannelBox();
    bool TxtChannelGUI_KeyDown(const QKeyEvent* event);
    void UDChannelGUI_Change(int value);
    void panelBox_GotFocus(QLineEdit* box);
    void TxtRxFreqGUI_LostFocus();
    void TxtTxFreqGUI_LostFocus();
    void TxtChNameGUI_LostFocus();
    void panelList_Click(QComboBox* list, int col);
    void CboSignalGUI_Click(int index);
    void CmdClearGUI_Click();
    QString OldChannelText;

    std::vector<ChannelArea> areas_;
    FileCommands files_;
    QHash<QString, QAction*> tlbButtons_;
    QList<QAction*> tlbOrder_;
    QHash<QString, QLabel*> staPanels_;
    QPointer<QDialog> memoryMap_;
};
