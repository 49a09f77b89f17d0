#pragma once
// The MSK page of the optional-features window: the radio's own MSK ID and its call list. Its
// rules are image/mskpage.h.

#include <QWidget>
#include <array>

class CodeListGrid;
class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;

class MskView : public QWidget {
    Q_OBJECT
public:
    // `save` is its Save button.
    MskView(QWidget* save, QWidget* parent = nullptr);

    void LoadMskPage();
    void SaveMskPage();
    QList<QWidget*> tabOrder() const;
    void commitEditor();

    QLabel* LblMSK = nullptr;
    // 0 the own ID, 1 the call list's in-cell editor.
    std::array<QLineEdit*, 2> TxtMSK{};
    QGroupBox* FraMSK = nullptr;
    FlexGrid* GridMSK = nullptr;
    CodeListGrid* calls = nullptr;
};
