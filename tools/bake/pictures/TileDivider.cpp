/*
 * Finds the cheapest set of rectangles for a tile by dynamic programming over a grid of cells.
 * planOf() keeps one Plan for each rectangle of cells and has makePlan() fill it on first use,
 * which in turn asks planOf() for smaller rectangles. Once the whole tile is planned, collect()
 * follows the chosen cuts down and turns the painted ends into pixel boxes.
 */
#include "bake/pictures/TileDivider.h"

#include <algorithm>

namespace qel::bake {
namespace {

/// Cuts fall between cells of this side.
constexpr int CELL = 16;

// Costs, in blended pixels.
constexpr int PIECE_COST = 2000;
// A see-through piece of 16 by 16 costs 2000 + 4 * 64 + 256 = 2512; an opaque one costs 2000 + 256
// + 85 = 2341.
constexpr int RIM_COST = 4; ///< For each pixel of a piece's outline, which is padded.
constexpr int OPAQUE_PIXELS_PER_COST = 3;

/// What a rectangle of cells holds.
enum Contents : unsigned { PAINTED = 1, SEE_THROUGH = 2 };

/// Tries every way of cutting straight across, and across the two halves, and so on.
class TileDivider {
public:
    // Rounds the grid up, so a tile 100 pixels wide has 7 columns. The table has a place for every
    // position and size, so doubling both sides of a tile takes 16 times the memory. _columns and
    // _rows must stay declared before _plans, which is sized from them.
    TileDivider(const Bitmap& pixels, const Box& tile, int margin)
        : _pixels(pixels), _tile(tile), _margin(margin), _columns((tile.width + CELL - 1) / CELL),
          _rows((tile.height + CELL - 1) / CELL), _plans(_columns * _columns * _rows * _rows) {}

    std::vector<Box> divide() {
        std::vector<Box> pieces;
        collect({0, 0, _columns, _rows}, pieces);
        return pieces;
    }

private:
    struct Plan {
        // Below zero means not planned yet; a finished plan costs 0 or more.
        int cost = -1;
        unsigned contents = 0;
        int cut = 0; ///< After so many columns or, if negative, rows; 0 for none.
    };

    // With 4 columns and 3 rows, a cut of -1 gives the top row and the two rows below it; a cut of
    // 1 gives the left column and the three others.
    static std::pair<Box, Box> halves(const Box& cells, int cut) {
        const auto [x, y, width, height] = cells;
        if (cut > 0)
            return {{x, y, cut, height}, {x + cut, y, width - cut, height}};
        return {{x, y, width, -cut}, {x, y - cut, width, height + cut}};
    }

    // Answers in the bitmap's coordinates. The last cells are clipped to the tile: in one 100
    // pixels wide, the seventh column is 4 pixels wide.
    Box pixelsOf(const Box& cells) const {
        const int x = cells.x * CELL, y = cells.y * CELL;
        return {_tile.x + x, _tile.y + y, std::min(cells.width * CELL, _tile.width - x),
                std::min(cells.height * CELL, _tile.height - y)};
    }

    // The margin is clipped to the bitmap and not to the tile, so pixels of neighbouring tiles
    // count too. `any` stays 0 only if all alphas are 0, and `all` stays 255 only if all are 255.
    // A mix sets both flags.
    unsigned contentsOf(const Box& box) const {
        const int right = std::min(box.right() + _margin, _pixels.width());
        const int bottom = std::min(box.bottom() + _margin, _pixels.height());
        unsigned any = 0, all = 255;
        for (int y = std::max(box.y - _margin, 0); y < bottom; ++y) {
            for (int x = std::max(box.x - _margin, 0); x < right; ++x)
                any |= _pixels.at(x, y).a, all &= _pixels.at(x, y).a;
        }
        return (any != 0 ? PAINTED : 0u) | (all != 255 ? SEE_THROUGH : 0u);
    }

    // Position and size together make the index. The reference stays good while makePlan()
    // recurses, because the table is never resized.
    const Plan& planOf(const Box& cells) {
        Plan& plan =
            _plans[((cells.y * _rows + cells.height - 1) * _columns + cells.x) * _columns + cells.width - 1];
        if (plan.cost < 0)
            plan = makePlan(cells);
        return plan;
    }

    Plan makePlan(const Box& cells) {
        const Box box = pixelsOf(cells);
        // A cost of 0 marks the plan as made, and is final for an empty rectangle.
        Plan plan{0};
        if (cells.width == 1 && cells.height == 1) {
            plan.contents = contentsOf(box);
        } else {
            // Any cut would do to join the contents, as both parts are planned already or will be
            // kept. Pixels are thus read for single cells only.
            const auto [first, rest] = halves(cells, cells.height > 1 ? -1 : 1);
            plan.contents = planOf(first).contents | planOf(rest).contents;
        }
        if (!(plan.contents & PAINTED))
            return plan;

        const bool opaque = !(plan.contents & SEE_THROUGH);
        plan.cost = PIECE_COST + RIM_COST * 2 * (box.width + box.height) +
                    box.width * box.height / (opaque ? OPAQUE_PIXELS_PER_COST : 1);
        // Negative cuts are rows and positive ones columns: 4 columns by 3 rows try -2, -1, 1, 2
        // and 3. An opaque rectangle stays whole, as cutting it only adds pieces and rims.
        for (int cut = 1 - cells.height; cut < cells.width && !opaque; ++cut) {
            if (cut == 0)
                continue;
            const auto [first, second] = halves(cells, cut);
            // On a tie the rectangle stays whole. Two see-through cells side by side cost 2896
            // together and 5024 apart; if one is empty, cutting it off leaves 2512 and wins.
            if (const int cost = planOf(first).cost + planOf(second).cost; cost < plan.cost)
                plan.cost = cost, plan.cut = cut;
        }
        return plan;
    }

    void collect(const Box& cells, std::vector<Box>& pieces) {
        if (const Plan& plan = planOf(cells); plan.cut != 0) {
            const auto [first, second] = halves(cells, plan.cut);
            collect(first, pieces);
            collect(second, pieces);
        } else if (plan.contents & PAINTED) {
            pieces.push_back(pixelsOf(cells));
        }
    }

    const Bitmap& _pixels;
    Box _tile;
    int _margin;
    int _columns;
    int _rows;
    std::vector<Plan> _plans;
};

} // namespace

std::vector<Box> divideTile(const Bitmap& pixels, const Box& tile, int margin) {
    return TileDivider(pixels, tile, margin).divide();
}

} // namespace qel::bake
