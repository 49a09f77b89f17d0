#pragma once
// The single-channel panel (PicGUI): one channel in labelled boxes and lists, laid in front of
// the channel grids and buttons while it is shown. Every field edit writes the grid cell of the
// current row and the image through the same commits as the grids' editors.

#include <QWidget>
#include <array>

class ChannelGridView;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDown;

// What the panel needs of the window it lies in.
class PanelHost {
public:
    // The grid of the channel area shown, whose current row the panel edits.
    virtual ChannelGridView* gridShown() const = 0;
    // The channel button `index` (ChannelList::Command), with its pending-edit commit.
    virtual void runChannelCommand(int index) = 0;
    // Shows the panel when hidden, hides it when shown, as the Setup menu's entry does.
    virtual void togglePanel() = 0;

protected:
    ~PanelHost() = default;
};

class ChannelPanel : public QWidget {
    Q_OBJECT
public:
    ChannelPanel(PanelHost& host, QWidget* parent = nullptr);

    // The current row when it is a row of the channel area; 0 otherwise.
    static int panelRow();

    // The texts of the current language; the lists that are not language texts, once.
    void LoadLanguage();
    void fillLists(const QStringList& tones);
    // The signalling type list of the current signalling mode, nothing chosen.
    void fillSignalTypeList();

    // Shown in front, on the current channel, the receive box focused.
    void showOnChannel();
    // Fills the panel with the current channel of the area shown.
    void InitGUI();
    // Blanks it below the receive box.
    void ClearGUI();
    // InitGUI on the channel the channel box stands for, while the panel is shown.
    void refreshPanel();
    // The pending-edit commit of the panel: the commit of the box changed last runs again. Only
    // while the panel is shown, where the current channel is the one the boxes show.
    void commitPanelEdit();
    // A user's click on a model button, after the type list was rebuilt for the new mode.
    void OptModel_MouseUp();
    // Stores the ID-code box as the current channel's ID code.
    void TxtSignalGUI_LostFocus();
    // The ID-code box takes the new length and "000", stored as the current channel's code.
    void rearmSignalCode(int maxLength);

    // The panel box changed last ("Channel", "Rx", "Tx", "Name", "Code"), or none.
    QString GuiFieldTag;
    // A box's text when its editing began; Esc puts it back.
    QString OldText;

    QGroupBox* FraMainGUI;
    QGroupBox* FraGUI;

    QLabel* LblChannelGUI;
    // The channel selector where the program has one ("A7", "B12"), else none: the channel
    // box then picks the channel itself.
    QLineEdit* Text1 = nullptr;
    QLineEdit* TxtChannelGUI;  // the channel number; hidden behind Text1
    UpDown* UDChannelGUI;
    QPushButton* CmdClearGUI;
    QPushButton* CmdCloseGUI;

    QLabel* LblChNameGUI;
    QLineEdit* TxtChNameGUI;
    QLabel* LblRxFreqGUI;
    QLineEdit* TxtRxFreqGUI;
    QLabel* LblTxFreqGUI;
    QLineEdit* TxtTxFreqGUI;

    QGroupBox* FraQTDQTGUI;
    QLabel* LblDecodeGUI;
    QComboBox* CboDecodeGUI;
    QLabel* LblEncodeGUI;
    QComboBox* CboEncodeGUI;

    QLabel* lblScanGUI;
    QComboBox* CboScanGUI;
    QLabel* LblPowerGUI;
    QComboBox* CboTxPowerGUI;
    QLabel* LblWNGUI;
    QComboBox* CboWNGUI;
    QLabel* LblBCLGUI;
    QComboBox* CboBCLGUI;
    QLabel* LblVoxGUI;
    QComboBox* CboVoxGUI;
    QLabel* LblPttIDGUI;
    QComboBox* CboPttIDGUI;
    QLabel* LblOptionGUI;
    QComboBox* CboOptionGUI;
    QLabel* LblSCRGroupGUI;
    QComboBox* CboSCRGroupGUI;

    QGroupBox* fraSignalGUI;
    // 0 type, 1 encode (never shown), 2 decode group, 3 auto reply, 4 ID code.
    std::array<QLabel*, 5> LblSignalGUI;
    // 0 type, 1 auto reply, 2 decode group.
    std::array<QComboBox*, 3> CboSignalGUI;
    QLineEdit* TxtSignalGUI;

private:
    void wirePanel();
    void wireChannelBox();
    void fillPanelChannel(int row);
    void panelEditStart();
    void selectSignalType(int type);
    void Text1_GotFocus();
    bool Text1_KeyPress(const QKeyEvent* event);
    void Text1_LostFocus();
    void TxtChannelGUI_Change();
    void TxtChannelGUI_LostFocus();
    bool TxtChannelGUI_KeyDown(const QKeyEvent* event);
    void UDChannelGUI_Change(int value);
    void panelBox_GotFocus(QLineEdit* box);
    void TxtRxFreqGUI_LostFocus();
    void TxtTxFreqGUI_LostFocus();
    void TxtChNameGUI_LostFocus();
    void panelList_Click(QComboBox* list, int col);
    void CboSignalGUI_Click(int index);
    void CmdClearGUI_Click();

    PanelHost& host_;
    QString OldChannelText;
};
