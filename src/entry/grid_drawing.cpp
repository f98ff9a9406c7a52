#include "entry/grid_drawing.h"

#include <algorithm>

#include "common/text.h"

namespace tavelind {
namespace {

constexpr int centring_width = 70;
constexpr int row_width = 79;
constexpr int screen_width = 80;
constexpr int cell_width = 3;

/// Where the cells and the frame of a design stand on a line. Positions are counted from 0.
///
/// A design of up to 13 columns without an empty pile has each row's frame centred. Centring breaks down for the
/// others, which get a frame around each cell of the design, and narrower cells when they would not fit the screen.
class GridLayout {
public:
    explicit GridLayout(const Design& design)
        : design_(design),
          centred_(design.columns() <= 13 && rowsz(0) == design.columns()),
          pitch_(design.columns() <= 15 ? 5 : 4),
          margin_(left(design.columns())) {}

    /// The number of rows of the design.
    int maxdep() const { return *std::max_element(design_.piles().begin(), design_.piles().end()); }

    /// A line with a text in each cell; `text_of` gives it for a column value.
    template <class TextOf>
    std::string cells(const TextOf& text_of) const {
        std::string line = blanks(margin_ + 1);
        for (int value = design_.lo; value <= design_.hi; ++value) line += text_field(text_of(value), pitch_);
        return line;
    }

    /// Draws the bars of a row wherever no digit stands.
    std::string framed(std::string line, int row) const {
        for (const int start : boxes(row)) {
            for (const int bar : {start, start + pitch_}) {
                if (line[bar] == ' ') line[bar] = '!';
            }
        }
        return text_field(line, std::clamp(length(line), row_width, screen_width));
    }

    std::string ruler(int row) const {
        std::string line = blanks(screen_width + 1);
        for (const int start : boxes(row)) line.replace(start, pitch_ + 1, '!' + repeated("-", pitch_ - 1) + '!');
        return without_trailing_blanks(line.substr(0, screen_width));
    }

private:
    /// The number of columns of the design that reach down to a row.
    int rowsz(int row) const {
        const std::span<const int> piles = design_.piles();
        return static_cast<int>(std::count_if(piles.begin(), piles.end(), [row](int size) { return size > row; }));
    }

    /// The left margin that centres this many columns.
    int left(int columns) const { return std::max(0, (centring_width - pitch_ * columns) / 2); }

    /// The position of the left bar of each box in a row's frame.
    std::vector<int> boxes(int row) const {
        std::vector<int> starts;
        for (int k = 0; k < design_.columns(); ++k) {
            if (centred_ && k < rowsz(row)) starts.push_back(left(rowsz(row)) + pitch_ * k);
            if (!centred_ && design_.piles()[k] > row) starts.push_back(margin_ + pitch_ * k);
        }
        return starts;
    }

    const Design& design_;
    bool centred_;
    int pitch_;
    int margin_;
};

}  // namespace

void prtsrt(Console& console, const Design& design, const SortGrid& grid, int number, std::string_view sortid) {
    constexpr int deepest_ruled_pile = 8;
    const GridLayout layout(design);
    const std::string cheads = layout.cells([](int value) { return integer_field(value, cell_width); });
    console.line(cheads.substr(0, screen_width));
    console.line(layout.ruler(0));
    for (int row = 0; row < std::max(layout.maxdep(), grid.ibgcol()); ++row) {
        const std::string numbers = layout.cells([&](int value) {
            return grid.cell(value, row) == 0 ? "" : integer_field(grid.cell(value, row), cell_width);
        });
        console.line(layout.framed(numbers, row));
        if (row < layout.maxdep() && grid.ibgcol() <= deepest_ruled_pile) console.line(layout.ruler(row));
    }
    console.line(" SubjNo:" + integer_field(number, 3) + "  ID: " + std::string(sortid));
    console.line();
}

}  // namespace tavelind
