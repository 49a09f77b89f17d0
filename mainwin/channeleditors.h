#pragma once
// The pieces the main window's channel editing is built of: one area's grid with its three
// in-cell editors.

#include <array>

class ChannelGridView;
class QComboBox;
class QLineEdit;

// The grid of an area and the editors laid over its cells: a text box for frequencies and
// names, a tone list and a list for the option columns; and the column widths in twips that
// the column chooser gives the grid's columns it shows (their widths at start-up).
struct ChannelArea {
    int area = 0;
    ChannelGridView* grid = nullptr;
    QLineEdit* text = nullptr;
    QComboBox* tone = nullptr;
    QComboBox* list = nullptr;
    std::array<int, 15> ColWidths{};
};
