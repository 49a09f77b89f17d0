#pragma once
// A numbered list of codes in a flex grid, edited by a box laid over the current cell: the DTMF
// page's fast-call list and the MSK page's call list. Typing a code character on the grid opens
// the editor with it; Enter moves down the list and from the last row to the Save button; Esc
// in the editor puts the cell's text back.

#include <QObject>
#include <functional>

class FlexGrid;
class QLineEdit;
class QWidget;
namespace platform {
class GridCellEditor;
}

class CodeListGrid : public QObject {
    Q_OBJECT
public:
    struct Setup {
        QString grid;    // object names
        QString editor;
        int entries = 10;
        std::function<bool(QChar)> accepts;  // after "a"-"z" are upper-cased
        int maxLength = 0;
        // Column widths: a quarter and three quarters of the grid's width, plus these twips.
        int numberWidthPlus = 0;
        int codeWidthPlus = 0;
        // Enter on the first row first scrolls it to the top of the grid.
        bool enterScrollsFirstRow = false;
    };
    // Enter leaves the last row for `save`.
    CodeListGrid(QWidget* page, Setup setup, QWidget* save);

    FlexGrid* grid = nullptr;
    QLineEdit* editor = nullptr;

    void setHeaders(const QString& number, const QString& code);
    // Sizes the grid to `widthTwips` and shows all its rows, then lays out its columns.
    void setWidth(int widthTwips);

    // Entry k's text (grid row k + 1).
    QString code(int k) const;
    void setCode(int k, const QString& text);

    // The cell takes the editor's text, the editor hides; the grid takes the focus when asked.
    void commitEditor(bool focusGrid);
    bool editing() const;

private:
    void enterOnGrid();

    Setup setup_;
    QWidget* save_;
    platform::GridCellEditor* cell_ = nullptr;
};
