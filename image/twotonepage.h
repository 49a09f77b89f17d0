#pragma once
// The 2-tone page of the optional-features window: the encode table (ten entries of tones A and
// B and a gap time) and the decode table (eight entries of tones A and B and a group-call tone)
// as the texts of the page's two grids, and the rules that keep each row whole while it is
// edited. Tones are read and shown by the desktop's number rules.

#include "image/gridcell.h"
#include "image/memimage.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

enum TwoToneGridIndex { EncodeGrid = 0, DecodeGrid = 1 };
inline constexpr int EncodeEntries = 10;
inline constexpr int DecodeEntries = 8;

// The texts of a grid's columns 1-3 (A, B, and the gap or group call), by grid row: row 1
// is entry 0.
class ToneGrid {
public:
    explicit ToneGrid(int rows = 0) : cells_(std::size_t(rows)) {}
    int rows() const { return int(cells_.size()); }
    QString& cell(int row, int col) { return cells_.at(std::size_t(row - 1)).at(std::size_t(col - 1)); }
    const QString& cell(int row, int col) const
    {
        return cells_.at(std::size_t(row - 1)).at(std::size_t(col - 1));
    }
    bool operator==(const ToneGrid&) const = default;

private:
    std::vector<std::array<QString, 3>> cells_;
};

struct TwoToneValues {
    ToneGrid encode{EncodeEntries};
    ToneGrid decode{DecodeEntries};
    ToneGrid& grid(int index) { return index == DecodeGrid ? decode : encode; }
};

// Tones outside 288.5-3000 Hz show as the nearer limit, and the next save stores that.
TwoToneValues Load2TonePage(const MemImage& m);
void Save2TonePage(MemImage& m, const TwoToneValues& v);

// One reading and one format of a tone, in tenths of a Hz, for the load, the check and the
// save, so a text shown always saves back as the same bytes. The text has one decimal and no
// group separator; a text the desktop cannot read as a number is nullopt.
QString toneText(int tenths);
std::optional<int> toneTenths(const QString& text);

// The editor's check when it closes over cell (row, col) of grid `index`: `typed` is its text,
// `oldText` the cell's text when it opened. Writes the new texts of the row into `grid`.
void check2ToneEdit(ToneGrid& grid, int index, int row, int col, QString typed, const QString& oldText);

// The column the editor opens on: B or the gap of an entry without A opens on A, and so on.
int twoToneEditorColumn(const ToneGrid& grid, int index, int row, int col);
// The editor's length limit and the characters it takes, typed or pasted.
int twoToneEditorLength(int index, int col);
bool twoToneEditorAccepts(int index, int col, QChar c);
// Where Enter moves the current cell, on the grid or (after the check) in the editor.
GridCell twoToneEnter(int index, int row, int col, bool inEditor);

// What a decode cell shows for a stored 00 00.
inline const QString ToneDash = QStringLiteral("-");
