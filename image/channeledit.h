#pragma once
// The channel editors' commits and list operations as logic: a grid of the area shown (cell
// texts) and the image are changed together, so they stay in step without a new decode.

#include "image/channels.h"

#include <QString>
#include <qnamespace.h>
#include <array>
#include <functional>

// The channel grid of the area shown, as the editors see it. Row r (1-128) is channel r of
// the area; column 0 holds the fixed channel label and is never written here.
class ChannelCells {
public:
    virtual ~ChannelCells() = default;
    virtual QString cell(int row, int col) const = 0;
    virtual void setCell(int row, int col, const QString& text) = 0;
    int rowCount() const { return 129; }
};

// The current row of the area shown, and its channel number.
int currentRow();
void setCurrentRow(int row);
int channelOfRow(int row);

// Commits of the current channel. Both frequency commits take the text by reference and leave
// the stored (normalised) text in it, or leave it empty when it was empty.
void SetRxFreq(ChannelCells& grid, QString& text);
void SetTxFreq(ChannelCells& grid, QString& text);
// Columns 3 and 4: a tone-list text; anything else commits nothing.
void commitTone(ChannelCells& grid, int col, const QString& text);
// Columns 5-7 and 9-13: a text of the column's list; an empty text commits nothing.
void commitList(ChannelCells& grid, int col, const QString& text);
// Column 8.
void commitName(ChannelCells& grid, const QString& text);

// The items a list column offers in the current language.
QStringList listItems(int col);

// Where an edit begun on column `col` of a row goes: an empty row is begun by its receive
// frequency, a channel without transmit frequency takes no encode tone. ColMore on a channel
// means the single-channel panel rather than an editor.
int editColumn(int col, bool rxEmpty, bool txEmpty);

// The column Enter moves on to after the editor of `col` committed, past columns not shown.
// From a tone column it is the encode column (only from decode, with a transmit frequency) or
// the power column. `col` itself when no later column is shown.
int enterColumn(int col, bool txEmpty, const std::function<bool(int)>& shown);

// What a key typed on the grid begins: the column whose editor opens (0: none) and the text the
// editor starts with. `text` is the character the key types; the name column takes only
// printable characters, so function and navigation keys never start an edit there, and the
// text always passes the opened editor's own filter.
struct KeyEdit {
    int col = 0;
    QString text;
};
KeyEdit keyEdit(int col, bool rxEmpty, int key, Qt::KeyboardModifiers mods, const QString& text);

// Names shown in the grid go into the image, for rows that hold a channel, where the profile
// keeps its names in step with the grid.
void SaveChannelNames(const ChannelCells& grid);

// The ID code of channel n: digits only; 0 digits clears it, 1 or 2 become "000".
// Returns the code as stored.
QString storeSignalCode(int n, const QString& code);
QString signalCodeText(int n);

// CH-Up, CH-Down, Insert, Delete, Clear and the Edit menu's Copy, Paste, Clear on the area shown.
class ChannelList {
public:
    enum Command { Up, Down, Insert, Delete, Clear };

    // Runs a channel command on the current row; `confirmInsert` is asked before an insert
    // pushes a channel out at the end. Returns false when nothing was done.
    bool run(ChannelCells& grid, Command cmd, const std::function<bool()>& confirmInsert);

    // Copy of row r; false (and the buffer kept) when the row holds no channel.
    bool copy(const ChannelCells& grid, int row);
    // Writes the copied channel over row r.
    void paste(ChannelCells& grid, int row) const;
    // Empties row r and its record; its name bytes stay.
    void clear(ChannelCells& grid, int row) const;

    bool ChannelCopied = false;

private:
    std::array<uint8_t, 16> CopyRecord{};
    std::array<QString, 15> CopyTexts{};
};
