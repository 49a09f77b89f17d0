#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QPushButton;

// The column chooser: one box per channel-grid column; OK stores the choice for every channel
// area alike (ColVisible, ColVisibleB). The main window applies the widths after it closes.
class frmSelColumns : public QDialog {
    Q_OBJECT
public:
    explicit frmSelColumns(QWidget* owner);

    std::array<QCheckBox*, 15> ColumnSel{};
    QPushButton* Command1 = nullptr;  // Select All
    QPushButton* Command2 = nullptr;  // Inverse
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

private:
    void CmdOk_Click();
    void forEachChoosable(const std::function<void(QCheckBox*)>& f);
};
