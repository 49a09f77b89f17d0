#pragma once

#include <QDialog>

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class GridCellEditor;
}

// The whole image as a grid of hexadecimal bytes; OK writes every byte back, Cancel nothing.
class frmMemoryMap : public QDialog {
    Q_OBJECT
public:
    explicit frmMemoryMap(QWidget* owner);

    FlexGrid* msgMemory = nullptr;
    QLineEdit* txtMemory = nullptr;
    QLabel* lblAddr = nullptr;
    QLabel* LblValue = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void reject() override;

private:
    void fillGrid();
    void enterCell(int row, int col);
    void enterInEditor();
    void cmdOK_Click();

    platform::GridCellEditor* editor_ = nullptr;
};

// "FF" for an empty cell text, "0x" for a single digit, else the text.
QString memCellText(const QString& typed);
