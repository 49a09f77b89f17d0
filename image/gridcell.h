#pragma once

// A cell of a page's grid, addressed as the grid addresses it (row 0 is the header row).
struct GridCell {
    int row = 0;
    int col = 0;
    bool operator==(const GridCell&) const = default;
};
