#pragma once
// The 5-tone page of the optional-features window: three remote codes, the respond waiting
// time and fix digit count, the decode list with its two in-cell editors, and the tone table of
// each standard for reference. Its rules are image/fivetonepage.h.

#include <QWidget>
#include <array>

struct FiveToneEntry;
class FlexGrid;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class UpDown;
namespace platform {
class GridCellEditor;
}

class FiveToneView : public QWidget {
    Q_OBJECT
public:
    // `oldText` is the window's, shared by its editors; `save` is its Save button.
    FiveToneView(QString& oldText, QWidget* save, QWidget* parent = nullptr);

    void Load5TonePage();
    void Save5TonePage();
    // False, after a message and with the focus on the box, while a code is not complete.
    bool Check5ToneCodes();
    // The page's background was clicked: whichever in-cell editor is open commits.
    void commitEditors();
    QList<QWidget*> tabOrder() const;

    std::array<QLineEdit*, 3> Txt5Tone2{};
    std::array<QLabel*, 4> Lbl5Tone2{};  // 1-3 label the codes 0-2
    std::array<QComboBox*, 3> Cbo5Tone{};  // 0 the standard shown, 1 waiting time, 2 fix digit
    std::array<QLabel*, 4> Lbl5Tone{};     // 0, 1 and 3
    FlexGrid* Grid5Tone = nullptr;
    QComboBox* Cbo5T = nullptr;
    QLineEdit* Txt5T = nullptr;
    QGroupBox* fraTone = nullptr;
    std::array<QLineEdit*, 16> txtTone{};
    std::array<UpDown*, 16> updTone{};
    std::array<QLabel*, 16> lblTone{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCodes();
    QWidget* buildDecodeList();
    QWidget* buildToneDisplay();
    void Cbo5Tone_Click();
    void Cbo5T_Validate(bool focusGrid);
    void showStandardEditor();
    void Txt5T_Enter();
    bool Grid5Tone_KeyPress(const QKeyEvent* k);
    bool Cbo5T_KeyPress(const QKeyEvent* k);
    // Grid row r shows decode entry r - 1.
    void setEntry(int row, const FiveToneEntry& e);
    FiveToneEntry entry(int row) const;

    QString& OldText;
    QWidget* save_;
    platform::GridCellEditor* idEditor_ = nullptr;
};
