// Paints the game's pictures side by side on felt, to be looked through.
//
//     cabinet-sheets FOLDER [SIZE|WIDTHxHEIGHT [ID_PREFIX...]]
#include "art/pictures.hpp"
#include "platform/cairo/cairo_graphics.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

using namespace engine;
using Milliseconds = std::chrono::duration<double, std::milli>;

// main divides these by the cell size to get columns and rows, and paint_sheet then sizes the
// sheet to its cells. The default cell gives 1800 / 178 = 10 columns and 1400 / 190 = 7 rows, so
// 70 pictures a sheet.
constexpr int sheet_width = 1800;
constexpr int sheet_height = 1400;
constexpr int gap = 6;
constexpr int caption_height = 18;

struct Cell {
    int width = 172;
    int height = 172;
};

bool paint_sheet(std::span<const std::string> ids, Cell cell, int columns, const std::string& file) {
    // Rounds up, so that a last, partly filled row is counted: 25 ids in 10 columns give 34 / 10 =
    // 3 rows.
    const int rows = (static_cast<int>(ids.size()) + columns - 1) / columns;
    platform::CairoGraphics graphics;
    const auto sheet =
        graphics.create_pixels(columns * (cell.width + gap) + gap, rows * (cell.height + caption_height) + gap);
    Painter& painter = sheet->painter();
    painter.fill(Path::rectangle({0, 0, sheet->size().x, sheet->size().y}), Color::rgb(0x143A33));

    Milliseconds spent{};
    for (int index = 0; const std::string& id : ids) {
        const auto picture = graphics.create_surface(cell.width, cell.height);
        // The clock covers draw_picture alone, not the making of the surface or its painting onto
        // the sheet.
        const auto begin = std::chrono::steady_clock::now();
        art::draw_picture(id, picture->painter(), picture->size());
        spent += std::chrono::steady_clock::now() - begin;

        // With default cells in 10 columns, index 23 lies in column 3 of row 2: left is 6 + 3 *
        // 178 = 540 and top is 6 + 2 * 190 = 386.
        const int left = gap + index % columns * (cell.width + gap);
        const int top = gap + index / columns * (cell.height + caption_height);
        const Rect box{static_cast<float>(left), static_cast<float>(top), picture->size().x, picture->size().y};
        painter.draw(*picture, box);
        painter.text(id, {box.x, box.bottom() + 12}, {11}, Color::rgb(0xB4D2C8));
        ++index;
    }
    std::printf("%s: %zu pictures, %.2f ms each\n", file.c_str(), ids.size(), spent.count() / ids.size());
    return sheet->write_png(file);
}

}  // namespace

int main(int argc, char** argv) {
    Cell cell;
    // One number makes a square cell, and without the argument the default stands. An empty or
    // unreadable size gives fewer than 1 and ends in the usage text.
    const int sides = argc > 2 ? std::sscanf(argv[2], "%4dx%4d", &cell.width, &cell.height) : 2;
    if (sides == 1)
        cell.height = cell.width;
    // The upper limit also keeps at least one column and one row on a sheet; with none, per_sheet
    // would be 0 and the loop below would never advance.
    if (argc < 2 || sides < 1 || std::min(cell.width, cell.height) < 16 || std::max(cell.width, cell.height) > 1000) {
        std::fputs("usage: cabinet-sheets FOLDER [SIZE|WIDTHxHEIGHT (16 to 1000) [ID_PREFIX...]]\n", stderr);
        return 2;
    }
    std::vector<std::string> ids = art::picture_ids();
    if (argc > 3)
        std::erase_if(ids, [&](const std::string& id) {
            return std::none_of(argv + 3, argv + argc, [&](const char* prefix) { return id.starts_with(prefix); });
        });

    std::error_code ignored;
    std::filesystem::create_directories(argv[1], ignored);
    const int columns = sheet_width / (cell.width + gap);
    const std::size_t per_sheet = static_cast<std::size_t>(columns) * (sheet_height / (cell.height + caption_height));
    // 150 ids at 70 a sheet make sheets 0, 1 and 2, the last with 10 pictures.
    for (std::size_t first = 0; first < ids.size(); first += per_sheet) {
        const std::string file = std::string(argv[1]) + "/sheet-" + std::to_string(first / per_sheet) + ".png";
        if (!paint_sheet(std::span(ids).subspan(first, std::min(per_sheet, ids.size() - first)), cell, columns, file)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
    }
}
