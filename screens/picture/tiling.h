#pragma once

#include <span>

#include "forms/values.h"

// The cover panels of the picture quizzes: a grid of tiles over the picture, numbered row by row,
// neighbours sharing one pixel of seam, together covering the picture's rectangle exactly.
namespace screens::picture {

struct Tile {
    int left = 0, top = 0, width = 0, height = 0;
    // One past the last pixel column and row, as a control's bounds are.
    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
    constexpr bool Contains(int x, int y) const {
        return x >= left && x < Right() && y >= top && y < Bottom();
    }
    constexpr bool operator==(const Tile&) const = default;
};

// A control's bounds as a tile.
constexpr Tile TileOf(forms::TRect r) {
    return {.left = r.Left, .top = r.Top, .width = r.Width, .height = r.Height};
}
static_assert(TileOf({1, 2, 3, 4}).Right() == forms::TRect{1, 2, 3, 4}.Right() &&
              TileOf({1, 2, 3, 4}).Bottom() == forms::TRect{1, 2, 3, 4}.Bottom());

// True when `tiles` (row by row, `columns` a row) cover `area` exactly: a column shares its left
// edge and width, a row its top and height, and each tile after the first of its row (column)
// begins on the last pixel of its neighbour.
constexpr bool TilesExactly(Tile area, std::span<const Tile> tiles, int columns) {
    if (columns <= 0 || tiles.empty() || tiles.size() % static_cast<std::size_t>(columns) != 0)
        return false;
    const auto cols = static_cast<std::size_t>(columns);
    const std::size_t rows = tiles.size() / cols;
    auto at = [&](std::size_t r, std::size_t c) -> const Tile& { return tiles[r * cols + c]; };
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < cols; ++c) {
            const Tile& t = at(r, c);
            if (t.width <= 0 || t.height <= 0) return false;
            if (t.left != at(0, c).left || t.width != at(0, c).width) return false;
            if (t.top != at(r, 0).top || t.height != at(r, 0).height) return false;
            if (c > 0 && t.left != at(r, c - 1).Right() - 1) return false;
            if (r > 0 && t.top != at(r - 1, c).Bottom() - 1) return false;
        }
    }
    return at(0, 0).left == area.left && at(0, 0).top == area.top &&
           at(0, cols - 1).Right() == area.Right() && at(rows - 1, 0).Bottom() == area.Bottom();
}

}  // namespace screens::picture
