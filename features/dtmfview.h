#pragma once
// The DTMF page of the optional-features window: the fast-call list, the DTMF signalling
// options and the two inhibit codes. Its rules are image/dtmfpage.h; the window re-arms the
// main window's ID-code box after its save.

#include <QWidget>
#include <array>

class CodeListGrid;
class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class DtmfView : public QWidget {
    Q_OBJECT
public:
    // `oldText` is the window's, shared by its editors; `save` is its Save button.
    DtmfView(QString& oldText, QWidget* save, QWidget* parent = nullptr);

    void LoadDtmfPage();
    void SaveDtmfPage();
    // The page's controls in their tab order.
    QList<QWidget*> tabOrder() const;
    // Commits the fast-call editor when it is open.
    void commitEditor();

    std::array<QGroupBox*, 2> FraDTMF{};
    FlexGrid* GridDTMF = nullptr;
    QLineEdit* TxtDTMF = nullptr;
    std::array<QComboBox*, 3> CboDTMFd{};
    std::array<QLineEdit*, 2> TxtDTMFd{};
    std::array<QLabel*, 5> lblDTMFd{};
    CodeListGrid* fastCalls = nullptr;

private:
    void CboDTMFd_Click();

    QString& OldText;
    QWidget* save_;
};
