/*
 * Shows the whole image st().MemData as a hexadecimal grid of 16 bytes per row, with hex row and
 * column headers, and edits it one cell at a time through a GridCellEditor over a frameless line
 * edit. A committed edit changes only the grid text. The image is written only when OK is pressed,
 * which copies back every cell holding two hex digits. Entering a cell shows its address and
 * decimal value below the grid. Esc or scrolling while editing drops the edit, and Esc otherwise
 * closes the window.
 */
#include "mainwin/frmmemorymap.h"

#include "image/state.h"
#include "platform/dialogsetup.h"
#include "platform/editkit.h"
#include "platform/flexgrid.h"
#include "platform/gridcelleditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <optional>

namespace {

constexpr int BytesPerRow = 16;
// Enter in the last column wraps to the next row only in the first part of the image.
constexpr int LastWrappingGridRow = 127;

QString hexByte(uint8_t b)
{
    // Always two upper-case digits, zero-padded: 10 gives "0A".
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

int hexValue(QChar c)
{
    const int u = c.toUpper().unicode();
    // Subtracts the ASCII offset, so 'A'..'F' minus 55 give 10..15 and '0'..'9' minus 48 give
    // 0..9. The result only has meaning for hex digits, which cellByte checks before calling.
    return u > '9' ? u - 55 : u - 48;
}

// A cell is always two hex digits once committed; anything else keeps the byte as it was.
std::optional<uint8_t> cellByte(const QString& text)
{
    if (text.size() != 2 || !platform::isHexChar(text[0]) || !platform::isHexChar(text[1]))
        return std::nullopt;
    // Example: "7f" gives 7 * 16 + 15 = 127.
    return uint8_t(hexValue(text[0]) * 16 + hexValue(text[1]));
}

// Key text of a hexadecimal key, main keyboard or keypad, letters with or without Shift.
QString hexKey(const QKeyEvent* k)
{
    // Keys held with Ctrl or Alt give empty text.
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    const int key = k->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar('0' + key - Qt::Key_0));
    // Qt reports the same Key_A..Key_F code with or without Shift, so lower- and upper-case
    // letters both come out upper case.
    if (key >= Qt::Key_A && key <= Qt::Key_F)
        return QString(QChar('A' + key - Qt::Key_A));
    return {};
}

}  // namespace

QString memCellText(const QString& typed)
{
    if (typed.isEmpty())
        return QStringLiteral("FF");
    if (typed.size() == 1)
        return QLatin1Char('0') + typed;
    return typed;
}

frmMemoryMap::frmMemoryMap(QWidget* owner) : QDialog(owner)
{
    platform::setUpFixedDialog(this, QStringLiteral("Memory Map"), st().profile->icon);

    const int rows = st().MemData.rows();
    // One extra row and one extra column hold the headers at row 0 and column 0. Image byte (r, c)
    // therefore lives at grid cell (r + 1, c + 1).
    msgMemory = new FlexGrid(rows + 1, BytesPerRow + 1, this);
    txtMemory = new QLineEdit(this);
    txtMemory->setAlignment(Qt::AlignCenter);
    txtMemory->setFrame(false);
    platform::filterLineEdit(txtMemory, platform::isHexChar, true, 2, platform::FilterMode::Refuse);
    platform::GridCellEditor::Hooks hooks;
    hooks.canOpen = [this](int row, int col) {
        // Editor rows and columns count the header, while item() counts data cells only, hence the
        // minus one on both.
        msgMemory->scrollToItem(msgMemory->item(row - 1, col - 1));
        return true;
    };
    hooks.keyText = hexKey;
    hooks.commit = [this](int row, int col, const QString& typed, const QString&) {
        // The normalised text goes into the grid, then the address and value labels are refreshed
        // for that cell.
        msgMemory->setTextMatrix(row, col, memCellText(typed));
        enterCell(row, col);
    };
    hooks.gridEnter = [this] { editor_->open(); };
    hooks.editorEnter = [this] { enterInEditor(); };
    editor_ = new platform::GridCellEditor(msgMemory, txtMemory, std::move(hooks));

    lblAddr = new QLabel(this);
    LblValue = new QLabel(this);
    for (QLabel* l : {lblAddr, LblValue}) {
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(70);
    }
    auto* equals = new QLabel(QStringLiteral("="), this);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    // Neither button is auto-default, so Enter in the grid or the editor is never taken as a click
    // on OK.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmMemoryMap::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblAddr);
    bottom->addWidget(equals);
    bottom->addWidget(LblValue);
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(msgMemory);
    layout->addLayout(bottom);

    fillGrid();
    connect(msgMemory, &FlexGrid::enterCell, this, &frmMemoryMap::enterCell);
    // Scrolling ends an edit without storing it.
    for (QScrollBar* bar : {msgMemory->verticalScrollBar(), msgMemory->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (editor_->isOpen())
                editor_->cancel();
        });
    // The labels for the starting cell are filled by calling enterCell directly.
    msgMemory->setCell(1, 1);
    enterCell(1, 1);
}

void frmMemoryMap::fillGrid()
{
    // 532 pixels in 19 shares of 28: the row header gets 56 pixels and each byte column 28.
    const int width = 19 * 28;  // pixels: the row header takes two shares, each byte one
    msgMemory->verticalHeader()->setFixedWidth(width * 2 / 19);
    for (int c = 1; c <= BytesPerRow; ++c) {
        msgMemory->setTextMatrix(0, c, QString::number(c - 1, 16).toUpper());
        msgMemory->setColumnWidth(c - 1, width / 19);
    }
    const MemImage& m = st().MemData;
    for (int r = 1; r <= m.rows(); ++r) {
        // The row header is the image row index in hex: grid row 41 shows "28".
        msgMemory->setTextMatrix(r, 0, QString::number(r - 1, 16).toUpper());
        for (int c = 1; c <= BytesPerRow; ++c)
            msgMemory->setTextMatrix(r, c, hexByte(m(r - 1, c - 1)));
    }
    // Exactly the header row and 16 rows high, and as wide as its columns and the scroll bar.
    const int columns = msgMemory->verticalHeader()->width() + BytesPerRow * (width / 19);
    // Adds both frame edges and the vertical scroll bar, so the 16 byte columns of 28 pixels fit
    // without a horizontal scroll bar.
    msgMemory->setFixedWidth(2 * msgMemory->frameWidth() + columns + msgMemory->verticalScrollBar()->sizeHint().width());
    msgMemory->fitRows(16);
}

void frmMemoryMap::enterCell(int row, int col)
{
    // Example: grid cell (19, 12) has headers "12" and "B", so the label shows "12B", which is 18
    // * 16 + 11.
    const QString rowHeader = msgMemory->textMatrix(row, 0);
    const QString colHeader = msgMemory->textMatrix(0, col);
    // The address is the row number followed by the byte's digit: row 0 gives "00".
    lblAddr->setText(rowHeader.left(3) + colHeader.right(1));
    const auto b = cellByte(msgMemory->textMatrix(row, col));
    // Shows the value in decimal, or nothing when the cell does not hold exactly two hex digits.
    LblValue->setText(b ? QString::number(*b) : QString());
}

void frmMemoryMap::enterInEditor()
{
    editor_->commit(false);
    msgMemory->setFocus();
    const int row = msgMemory->row();
    const int col = msgMemory->col();
    // Enter moves right. In the last column it wraps to column 1 of the next row only up to grid
    // row 127, so from grid row 128 onward the cursor stays put.
    if (col < BytesPerRow)
        msgMemory->setCell(row, col + 1);
    else if (row <= LastWrappingGridRow)
        msgMemory->setCell(row + 1, 1);
    // Scrolls the new current cell into view; item() again counts data cells without the headers.
    msgMemory->scrollToItem(msgMemory->item(msgMemory->row() - 1, msgMemory->col() - 1));
}

void frmMemoryMap::reject()
{
    // Esc with the editor open ends the edit; the window stays.
    if (editor_->isOpen()) {
        editor_->cancel();
        return;
    }
    QDialog::reject();
}

void frmMemoryMap::cmdOK_Click()
{
    // Committing first puts any open edit into the grid before the cells are read back.
    editor_->commit(false);
    MemImage& m = st().MemData;
    for (int i = 0; i < m.rows(); ++i) {
        for (int j = 0; j < BytesPerRow; ++j) {
            // Cells that fail cellByte leave their image byte unchanged.
            if (const auto b = cellByte(msgMemory->textMatrix(i + 1, j + 1)))
                m(i, j) = *b;
        }
    }
    accept();
}
