/*
 * Draws text as one quad per character, cut from a texture that each field paints in its own
 * colour. The glyph table becomes a sheet with a single row of cells, glyphOf finds a character's
 * cell, and drawContents walks the whole text and places the cells that fall inside the box.
 */
#include "platform/display/TextField.h"

#include <algorithm>

namespace qel {
namespace {

constexpr int GLYPH_WIDTH = 3;
constexpr int GLYPH_HEIGHT = 5;

/// The characters from the blank to the underscore. Each octal digit is a row of dots, from the top.
constexpr std::uint16_t GLYPHS[] = {
    000000, 022202, 055000, 057575, 036236, 051245, 025253, 022000, // blank ! " # $ % & '
    012221, 042224, 052500, 002720, 000024, 000700, 000002, 011244, // ( ) * + , - . /
    075557, 026227, 071747, 071317, 055711, 074717, 074757, 071122, // 0 to 7
    075757, 075717, 002020, 002024, 012421, 007070, 042124, 061202, // 8 9 : ; < = > ?
    025743, 025755, 065656, 034443, 065556, 074647, 074644, 034553, // @ A to G
    055755, 072227, 011152, 055655, 044447, 057755, 065555, 025552, // H to O
    065644, 025563, 065655, 034216, 072222, 055557, 055552, 055775, // P to W
    055255, 055222, 071247, 032223, 044211, 062226, 025000, 000007, // X Y Z [ backslash ] ^ _
};
constexpr int GLYPH_COUNT = std::size(GLYPHS);

// On the sheet a dot is a square of pixels, and a glyph's cell has a margin of half a dot for the glow.
constexpr int DOT = 4;
constexpr int MARGIN = DOT / 2;
// A cell is 16 by 24 pixels, and drawContents keeps that ratio.
constexpr int CELL_WIDTH = (GLYPH_WIDTH + 1) * DOT;
constexpr int CELL_HEIGHT = (GLYPH_HEIGHT + 1) * DOT;

// `spread` widens each dot on all sides; beyond MARGIN it would reach into the next cell or off
// the sheet.
void paintDots(Bitmap& sheet, int spread, Colour colour) {
    for (int glyph = 0; glyph < GLYPH_COUNT; ++glyph) {
        for (int dot = 0; dot < GLYPH_WIDTH * GLYPH_HEIGHT; ++dot) {
            // The highest of the 15 bits is the top left dot.
            if (!(GLYPHS[glyph] >> (GLYPH_WIDTH * GLYPH_HEIGHT - 1 - dot) & 1))
                continue;
            // Dot 7 is column 1 of row 2, so in the first cell it starts at pixel (6, 10).
            const int left = glyph * CELL_WIDTH + MARGIN + dot % GLYPH_WIDTH * DOT;
            const int top = MARGIN + dot / GLYPH_WIDTH * DOT;
            for (int y = top - spread; y < top + DOT + spread; ++y)
                std::fill_n(&sheet.at(left - spread, y), DOT + 2 * spread, colour);
        }
    }
}

Bitmap glyphSheet(Colour ink) {
    Bitmap sheet(GLYPH_COUNT * CELL_WIDTH, CELL_HEIGHT);
    // The glow goes first, or it would cover the ink.
    paintDots(sheet, MARGIN, Colour::rgb(0));
    paintDots(sheet, 0, ink);
    return sheet;
}

// Small letters share the capitals' cells: 'b' gives 34, as 'B' does. A character without a cell
// becomes a question mark.
int glyphOf(char character) {
    const int glyph = (character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character) - ' ';
    return glyph >= 0 && glyph < GLYPH_COUNT ? glyph : '?' - ' ';
}

} // namespace

TextField::TextField(double width, double height, double fontSize, std::uint32_t colour)
    : _box{0, 0, width, height}, _fontSize(fontSize),
      _glyphs(Texture::fromBitmap(glyphSheet(Colour::rgb(colour)))) {}

void TextField::setText(std::string text) {
    _text = std::move(text);
    _firstLine = 0;
}

void TextField::scrollToEnd() {
    // A break at the very end starts no line of its own; empty text counts as one line.
    const int lines = static_cast<int>(std::ranges::count(_text, '\n')) + !_text.ends_with('\n');
    _firstLine = std::max(0, lines - visibleLines());
}

void TextField::drawContents(QuadSink& sink, const Matrix& transform, float alpha) const {
    const double advance = _fontSize * CELL_WIDTH / CELL_HEIGHT;
    // Lines scrolled off the top have negative rows: they are counted but not drawn.
    int row = -_firstLine, column = 0;
    for (const char character : _text) {
        if (character == '\n') {
            ++row;
            column = 0;
            continue;
        }
        const double left = advance * column++;
        // A character shows whole or not at all: at an advance of 8, a box 100 wide holds 12.
        if (row < 0 || row >= visibleLines() || left + advance > _box.width)
            continue;
        const Rect cell{1.0 * glyphOf(character) / GLYPH_COUNT, 0, 1.0 / GLYPH_COUNT, 1};
        sink.add(_glyphs->quad(advance, _fontSize, cell),
                 Matrix::translation(left, row * _fontSize).then(transform), alpha);
    }
}

} // namespace qel
