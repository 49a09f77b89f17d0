#pragma once

#include <QDialog>

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class GridCellEditor;
}

// The FM broadcast presets: 25 frequencies in a grid, edited in place, and the current preset.
// OK writes them into the image; Cancel and the close box write nothing.
class frmRadio : public QDialog {
    Q_OBJECT
public:
    explicit frmRadio(QWidget* owner);

    // Opens the editor on the grid's current cell, when it is a preset's frequency.
    void ShowRadioEditor();

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboRadioCh = nullptr;
    FlexGrid* MSRadioGrid = nullptr;
    QLineEdit* txtRadio = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    void setUpGrid();
    void loadPresets();
    // The preset at (row, col) takes the typed frequency, rounded to the step.
    void commitPreset(int row, int col, const QString& typed);
    void txtRadio_Enter();
    void gridEnter();
    void Command1_Click();

    platform::GridCellEditor* editor_ = nullptr;
};
