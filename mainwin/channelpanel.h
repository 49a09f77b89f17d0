#pragma once
// The single-channel panel (PicGUI): one channel in labelled boxes and lists, laid in front of
// the channel grids and buttons while it is shown. The main window owns its texts and fills.

#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDown;

class ChannelPanel : public QWidget {
    Q_OBJECT
public:
    explicit ChannelPanel(QWidget* parent = nullptr);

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
};
