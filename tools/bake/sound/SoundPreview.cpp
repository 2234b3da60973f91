/*
 * Decodes baked mp3 files and paints them as a grid of cells on one PNG. The files are chosen by
 * prefix first, since their number sets the columns, the cell width and the height of the sheet.
 * Each cell is then drawn in its own shifted coordinates, one pixel column at a time: a spectrum
 * above, an outline below, and the caption last.
 */
#include "bake/sound/SoundPreview.h"

#include "bake/core/Workspace.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Mp3Reader.h"
#include "bake/sound/Spectrum.h"
#include "platform/core/Error.h"

#include <cairo.h>

#include <array>
#include <memory>

namespace qel::bake {

namespace {

constexpr int SHEET_WIDTH = 1800;
constexpr int MOST_COLUMNS = 6;
constexpr int SOUNDS_PER_COLUMN = 7;
constexpr int CAPTION_HEIGHT = 16;
constexpr int SPECTRUM_HEIGHT = 128;
constexpr int OUTLINE_HEIGHT = 22;
constexpr int MARGIN = 6;
constexpr int CELL_HEIGHT = CAPTION_HEIGHT + SPECTRUM_HEIGHT + OUTLINE_HEIGHT + MARGIN;
constexpr double LOWEST_PITCH = 62.5;
constexpr int OCTAVES = 8;
constexpr double QUIETEST_DECIBELS = -85;
constexpr double LOUDEST_DECIBELS = -18;
constexpr std::size_t WINDOW_LENGTH = 1024;

void fill(cairo_t* canvas, double x, double y, double width, double height) {
    cairo_rectangle(canvas, x, y, width, height);
    cairo_fill(canvas);
}

void drawColumn(cairo_t* canvas, int x, const Spectrum& spectrum) {
    for (int y = 0; y < SPECTRUM_HEIGHT; ++y) {
        // Pitch falls by octaves from top to bottom: row 0 is 62.5 * 2^8 = 16000 Hz, and row 64,
        // halfway down, is 62.5 * 2^4 = 1000 Hz.
        const double pitch =
            LOWEST_PITCH * std::exp2(OCTAVES * (1 - static_cast<double>(y) / SPECTRUM_HEIGHT));
        const double place = pitch * WINDOW_LENGTH / SAMPLE_RATE;
        const auto bin = static_cast<std::size_t>(place);
        // Blends the two nearest bins, since at low pitches many rows fall between the same pair.
        const double size = std::lerp(std::abs(spectrum[bin]), std::abs(spectrum[bin + 1]), place - bin);
        // 0 at the quietest level and 1 at the loudest, but not limited to that range; the small
        // addend keeps the logarithm finite in silence.
        const double heat =
            (20 * std::log10(size + 1e-9) - QUIETEST_DECIBELS) / (LOUDEST_DECIBELS - QUIETEST_DECIBELS);
        // Cairo clamps colour parts to 0 to 1, which the formulas rely on. At -51.5 dB heat is
        // 0.5, giving red 0.65, green -0.1, drawn as 0, and blue 0.4. The two blue slopes meet at
        // 0.48 where heat is 0.4.
        cairo_set_source_rgb(canvas, 1.7 * heat - 0.2, 2.2 * heat - 1.2,
                             heat < 0.4 ? heat * 1.2 : 0.8 - 0.8 * heat);
        fill(canvas, x, CAPTION_HEIGHT + y, 1, 1);
    }
}

void drawSound(cairo_t* canvas, int width, const std::string& name, const Channels& sound) {
    // The picture shows the first channel only, while the loudness and peak in the caption take in
    // both.
    const WaveView wave = sound.front();
    const std::size_t step = wave.size() / width;
    for (int x = 0; x < width; ++x) {
        // Multiplies before dividing, so that the columns spread over the whole wave and rounding
        // does not pile up.
        const std::size_t from = wave.size() * x / width;
        drawColumn(canvas, x, spectrumAround(wave, from, WINDOW_LENGTH));
        const double height = peakOf(wave.subspan(from, step)) * OUTLINE_HEIGHT;
        cairo_set_source_rgb(canvas, 0.55, 1, 0.8);
        fill(canvas, x, CELL_HEIGHT - MARGIN - height, 1, height);
    }
    cairo_set_source_rgb(canvas, 1, 1, 1);
    // Ticks stand 128 / 8 = 16 pixels apart, from 8000 Hz down to 125 Hz.
    for (int octave = 1; octave < OCTAVES; ++octave)
        fill(canvas, width - 4, CAPTION_HEIGHT + octave * SPECTRUM_HEIGHT / OCTAVES, 4, 1);

    std::array<char, 64> figures{};
    std::snprintf(figures.data(), figures.size(), "%.1fs %.0f LUFS %.1f dB", secondsIn(wave.size()),
                  loudnessOf(sound), 20 * std::log10(std::max(peakOf(wave), peakOf(sound.back()))));
    cairo_move_to(canvas, 0, CAPTION_HEIGHT - 4);
    cairo_show_text(canvas, name.c_str());
    cairo_move_to(canvas, width / 2.0, CAPTION_HEIGHT + 10);
    cairo_show_text(canvas, figures.data());
}

} // namespace

void previewSounds(const std::filesystem::path& assets, const std::vector<std::string>& prefixes,
                   const std::filesystem::path& png) {
    Workspace baked({.assets = assets});
    std::vector<std::string> files = baked.listAssets("mp3", ".mp3");
    // A prefix may stop in mid-name: "sfx/do" keeps "mp3/sfx/door.mp3". With no prefixes at all
    // nothing is kept.
    std::erase_if(files, [&](const std::string& file) {
        return std::ranges::none_of(prefixes,
                                    [&](const auto& prefix) { return file.starts_with("mp3/" + prefix); });
    });
    // Also guards the divisions below, as no files would mean no columns.
    if (files.empty())
        throw Error("no baked sound has such a name");

    const int count = static_cast<int>(files.size());
    // Eight sounds take (8 + 6) / 7 = 2 columns. Fifty would take 8 but get 6, so the sheet grows
    // to 9 rows instead.
    const int columns = std::min(MOST_COLUMNS, (count + SOUNDS_PER_COLUMN - 1) / SOUNDS_PER_COLUMN);
    const int cellWidth = SHEET_WIDTH / columns;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> sheet(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, SHEET_WIDTH,
                                   (count + columns - 1) / columns * CELL_HEIGHT),
        cairo_surface_destroy);
    // Declared after the sheet, so the context is destroyed before the surface it draws on.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(sheet.get()), cairo_destroy);
    cairo_select_font_face(canvas.get(), "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas.get(), 11);
    for (int i = 0; i < count; ++i) {
        // Without the reset each translation would add to the last.
        cairo_identity_matrix(canvas.get());
        cairo_translate(canvas.get(), i % columns * cellWidth, i / columns * CELL_HEIGHT);
        drawSound(canvas.get(), cellWidth - MARGIN, std::filesystem::path(files[i]).stem(),
                  decodeMp3(baked.readAsset(files[i])));
    }
    if (cairo_surface_write_to_png(sheet.get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw Error("cannot write " + png.string());
}

} // namespace qel::bake
