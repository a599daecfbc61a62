/*
 * Implements DrawKit on one Cairo ARGB32 image surface that the kit owns together with its drawing
 * context. Path helpers only add a sub-path to the context's current path, so the caller sets a
 * colour and fills or strokes afterwards. The fill and stroke helpers build the path, set the
 * colour and paint in one call, and cairo_fill or cairo_stroke then clears the path. Word methods
 * build a Pango layout on one shared font context, measure it, derive a scale and a position, and
 * ink its outlines. paintPixels writes into the surface's memory directly, and toRgba reads the
 * finished pixels out, so it comes after all drawing.
 */
#include "tools/datagen/draw_kit.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace {

// Maps a byte channel onto Cairo's 0..1 range, e.g. 128 gives about 0.502.
double unit(uint8_t v) { return v / 255.0; }

// Rounds to the nearest integer, then clamps to 0..255, so a mix taken past either end stays a
// valid byte: 261.4 gives 255 and -3 gives 0.
uint8_t channel(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// One Pango font map for every kit, with hinting off and greyscale
// antialiasing, so the same words give the same pixels on every machine that
// has the font.
PangoContext* sharedTextContext() {
    // Built once, on the first call, as a function-local static whose initialisation C++ makes
    // thread-safe; every kit and every layout then reuses this one context.
    static PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_new();
        PangoContext* made = pango_font_map_create_context(map);
        // The context holds its own reference to the map, so dropping ours here leaves the map
        // alive for as long as the context lives.
        g_object_unref(map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        // The context takes a copy of the options, so they can be freed at once.
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(made, 72.0);  // points are pixels
        return made;
    }();
    return context;
}

}  // namespace

// Linear interpolation per channel, then rounding: mix({0,0,0}, {255,100,0}, 0.5) gives
// {128,50,0}, because 127.5 rounds away from zero.
Rgb mix(Rgb a, Rgb b, double t) {
    return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t)};
}
// Starts from TextStyle's defaults (bold, centred, fill fully opaque) and overrides only the size,
// colour and rim.
TextStyle rimmedWords(double sizePx, Rgb colour, double outlinePx, Rgb rim) {
    TextStyle style;
    style.sizePx = sizePx;
    style.colour = colour;
    style.outlinePx = outlinePx;
    style.outline = rim;
    return style;
}

// For example, lighter({100,0,0}, 0.5) gives {178,128,128}: 100 + 155 * 0.5 = 177.5, which rounds
// up.
Rgb lighter(Rgb c, double t) { return mix(c, {255, 255, 255}, t); }
// For example, darker({100,0,0}, 0.25) gives {75,0,0}.
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

// A new Cairo image surface starts fully transparent, which toRgba writes out as the key colour.
// Copying is deleted, so the surface and the context are each destroyed exactly once.
DrawKit::DrawKit(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

DrawKit::~DrawKit() {
    // The context goes first, because it holds a reference on its target surface.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

const char* DrawKit::fontFamily() { return "DejaVu Sans"; }

// The clip rectangle is given in pack coordinates because it is laid before the translate. Shapes
// drawn later at (0, 0) land on the cell's corner.
DrawKit::CellScope::CellScope(DrawKit& kit, int left, int top, int right, int bottom) : cr_(kit.cr_) {
    cairo_save(cr_);
    cairo_rectangle(cr_, left, top, right - left, bottom - top);
    cairo_clip(cr_);
    cairo_translate(cr_, left, top);
    cairo_new_path(cr_);
}

// The restore undoes the clip, the translate and any colour or line settings changed inside the
// cell. Scopes must end in the reverse order of their starts, as Cairo's save stack requires.
DrawKit::CellScope::~CellScope() { cairo_restore(cr_); }

// Cairo takes colour channels as doubles in 0..1. Alpha is passed through as given.
void DrawKit::setColour(Rgb c, double alpha) { cairo_set_source_rgba(cr_, unit(c.r), unit(c.g), unit(c.b), alpha); }

// Adds a closed ellipse as a new sub-path without touching the colour; a zero or negative radius
// adds nothing. The unit circle is drawn under a scale, and the path keeps that shape after the
// restore, which undoes only the transform.
void DrawKit::ellipsePath(double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr_);
}

void DrawKit::roundedRectPath(double x, double y, double w, double h, double radius) {
    // Caps the radius at half the shorter side and floors it at 0: with w 10, h 40 and radius 8,
    // the radius becomes 5 and the short ends come out fully round.
    radius = std::max(0.0, std::min({radius, w / 2, h / 2}));
    cairo_new_sub_path(cr_);
    // Four quarter arcs, going clockwise on the y-down page from the top-right corner. cairo_arc
    // joins each arc to the previous end with a straight line, and those lines are the straight
    // sides.
    cairo_arc(cr_, x + w - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr_, x + w - radius, y + h - radius, radius, 0, kPi / 2);
    cairo_arc(cr_, x + radius, y + h - radius, radius, kPi / 2, kPi);
    cairo_arc(cr_, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr_);
}

void DrawKit::polygonPath(const std::vector<double>& xy) {
    // Needs at least three points, that is six numbers; fewer adds nothing. A trailing odd number
    // is skipped by the i + 1 bound.
    if (xy.size() < 6) return;
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, xy[0], xy[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr_, xy[i], xy[i + 1]);
    cairo_close_path(cr_);
}

void DrawKit::clearRect(double x, double y, double w, double h) {
    cairo_save(cr_);
    // CLEAR sets the pixels to alpha 0, which toRgba turns into the key. The restore brings back
    // the previous operator.
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void DrawKit::fillEllipse(double cx, double cy, double rx, double ry, Rgb c, double alpha) {
    // cairo_fill clears the path after painting, so the next shape starts from an empty path.
    ellipsePath(cx, cy, rx, ry);
    setColour(c, alpha);
    cairo_fill(cr_);
}

void DrawKit::fillRect(double x, double y, double w, double h, Rgb c, double alpha) {
    cairo_rectangle(cr_, x, y, w, h);
    setColour(c, alpha);
    cairo_fill(cr_);
}

void DrawKit::fillRoundedRect(double x, double y, double w, double h, double radius, Rgb c, double alpha) {
    roundedRectPath(x, y, w, h, radius);
    setColour(c, alpha);
    cairo_fill(cr_);
}

// Strokes one segment with the given cap, then sets the cap back to BUTT, so a later stroke on cr_
// that sets no cap of its own gets butt ends.
void DrawKit::strokeSegment(double x0, double y0, double x1, double y1, double width, Rgb c, double alpha,
                            cairo_line_cap_t cap) {
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    cairo_set_line_width(cr_, width);
    cairo_set_line_cap(cr_, cap);
    setColour(c, alpha);
    cairo_stroke(cr_);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void DrawKit::strokeLine(double x0, double y0, double x1, double y1, double width, Rgb c, double alpha) {
    strokeSegment(x0, y0, x1, y1, width, c, alpha, CAIRO_LINE_CAP_BUTT);
}

// Round caps reach half the width past each end: a capsule 10 wide from (0,0) to (20,0) covers x
// from -5 to 25.
void DrawKit::capsule(double x0, double y0, double x1, double y1, double width, Rgb c, double alpha) {
    strokeSegment(x0, y0, x1, y1, width, c, alpha, CAIRO_LINE_CAP_ROUND);
}

void DrawKit::softGlow(double cx, double cy, double radius, Rgb c, double alpha) {
    softGlowEllipse(cx, cy, radius, radius, c, alpha);
}

// Non-positive radii draw nothing, which also keeps the scale below from being zero. Alpha falls
// from `alpha` at the centre to 60% of it at 0.35 of the radius, and reaches 0 at the rim.
void DrawKit::softGlowEllipse(double cx, double cy, double rx, double ry, Rgb c, double alpha) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, unit(c.r), unit(c.g), unit(c.b), alpha);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, unit(c.r), unit(c.g), unit(c.b), alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, unit(c.r), unit(c.g), unit(c.b), 0.0);
    cairo_set_source(cr_, glow);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr_);
    cairo_pattern_destroy(glow);
    cairo_restore(cr_);
}

void DrawKit::verticalGradient(double x, double y, double w, double h, Rgb top, Rgb bottom, double alpha) {
    // The gradient runs along y only, from the rectangle's top edge to its bottom edge, so every
    // column is the same. It is set in user space, so it follows a CellScope's translate.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(gradient, 0, unit(top.r), unit(top.g), unit(top.b), alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, unit(bottom.r), unit(bottom.g), unit(bottom.b), alpha);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_set_source(cr_, gradient);
    cairo_fill(cr_);
    cairo_pattern_destroy(gradient);
}

// Lays the words' outlines with their origin at (left, top), scaled, and
// inks them: the rim first (rimPx wide on the page), then the fill.
void DrawKit::inkWords(PangoLayout* layout, double left, double top, double scale, int originX, int originY,
                       const TextStyle& style, double rimPx) {
    // The translate and scale set up the page so that the layout, at the size it was measured at,
    // lands scaled at (left, top). Moving to minus the origin puts the chosen extents' corner
    // (logical or ink) at that point.
    cairo_save(cr_);
    cairo_translate(cr_, left, top);
    cairo_scale(cr_, scale, scale);
    // update_context brings the current transform into the shared context, and context_changed
    // makes the layout re-measure, so the outlines follow the scale.
    pango_cairo_update_context(cr_, sharedTextContext());
    pango_layout_context_changed(layout);
    cairo_move_to(cr_, -originX, -originY);
    pango_cairo_layout_path(cr_, layout);
    if (rimPx > 0) {
        setColour(style.outline);
        // The stroke is centred on the outline, so only its outer half shows past the letter.
        // Doubling rimPx makes that half rimPx wide, and dividing by the scale cancels the scale:
        // rim 2 at scale 0.5 sets width 8, which is 4 pixels on the page.
        cairo_set_line_width(cr_, 2 * rimPx / scale);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        // stroke_preserve keeps the path for the fill, which then covers the rim's inner half.
        cairo_stroke_preserve(cr_);
    }
    // A fillAlpha below 1 lets the rim's inner half show through the letters.
    setColour(style.colour, style.fillAlpha);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

namespace {

// A layout of the words in the kit's font at `sizePx`, in the style's weight
// and, when `shaped`, its cut and letter spacing.
PangoLayout* wordsLayout(const std::string& words, const TextStyle& style, double sizePx, bool shaped) {
    // Each call makes a new layout; the caller owns it and must release it with g_object_unref.
    PangoLayout* layout = pango_layout_new(sharedTextContext());
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, DrawKit::fontFamily());
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // The absolute size is in Pango units: 16 px becomes 16 * PANGO_SCALE = 16384.
    pango_font_description_set_absolute_size(font, sizePx * PANGO_SCALE);
    // Unshaped layouts keep the normal cut and spacing, whatever the style asks for.
    if (shaped && style.condensed) pango_font_description_set_stretch(font, PANGO_STRETCH_CONDENSED);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (shaped && style.letterSpacingPx != 0.0) {
        PangoAttrList* attrs = pango_attr_list_new();
        // Letter spacing in Pango units, truncated: 1.5 px gives 1536.
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(style.letterSpacingPx * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    // Length -1 means the text runs to its terminating NUL.
    pango_layout_set_text(layout, words.c_str(), -1);
    return layout;
}

}  // namespace

void DrawKit::text(const std::string& words, double x, double y, double w, double h, const TextStyle& style) {
    // Empty words, or a box with no area, draw nothing.
    if (words.empty() || w <= 0 || h <= 0) return;
    PangoLayout* layout = wordsLayout(words, style, style.sizePx, true);
    PangoRectangle ink, logical;
    // The logical extents include line height and advances, so the words are placed by their line
    // box and not by their ink.
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Too wide for the box: scale the words down to fit, never up.
    const double scale = logical.width > 0 ? std::min(1.0, w / logical.width) : 1.0;
    // A logical width of 200 in a box 150 wide gives scale 0.75 and textW 150. At width 100 the
    // scale stays 1.
    const double textW = logical.width * scale, textH = logical.height * scale;
    double left = x;
    // Left alignment keeps left at x. Centre splits the slack between both sides, and Right puts
    // all of it on the left.
    if (style.align == TextAlign::Centre) left = x + (w - textW) / 2;
    if (style.align == TextAlign::Right) left = x + w - textW;
    // Centred on the logical height, which is never scaled to fit h: taller words overflow the box
    // equally above and below.
    const double top = y + (h - textH) / 2;

    // logical.x and logical.y shift the layout so that its logical corner sits at (left, top).
    inkWords(layout, left, top, scale, logical.x, logical.y, style, style.outlinePx);
    g_object_unref(layout);
}

// Words that fill a box are measured at a large size, then scaled.
constexpr double kMeasureSize = 100.0;

void DrawKit::wordsInBox(const std::string& words, double x, double y, double w, double h, const TextStyle& style) {
    if (words.empty() || w <= 0 || h <= 0) return;
    // Scaled so the ink plus its rim fills the box.
    PangoLayout* layout = wordsLayout(words, style, kMeasureSize, false);
    PangoRectangle ink, logical;
    // Ink extents, not logical ones: the letters' marks alone fill the box, so line spacing and
    // side bearings take no room.
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    const double rim = std::max(0.0, style.outlinePx);
    // One scale for both axes, the smaller fit, keeps the letters' shape, with the rim kept clear
    // on every side. Ink 400x100 in a box 210x60 with rim 5 gives min(200/400, 50/100) = 0.5.
    // std::max(1, ...) keeps an empty ink box from dividing by zero.
    const double scale = std::min((w - 2 * rim) / std::max(1, ink.width), (h - 2 * rim) / std::max(1, ink.height));
    // A box no wider or taller than twice the rim gives a scale of 0 or less, and nothing is
    // drawn.
    if (scale > 0) {
        // Centred on the scaled ink: in the example above, ink 200 wide in a box 210 wide gives
        // left = x + 5.
        const double left = x + (w - ink.width * scale) / 2, top = y + (h - ink.height * scale) / 2;
        inkWords(layout, left, top, scale, ink.x, ink.y, style, rim);
    }
    g_object_unref(layout);
}

void DrawKit::wordsFillingBox(const std::string& words, double x, double y, double w, double h,
                              const TextStyle& style) {
    // The box must leave room inside the rim on both axes, or nothing is drawn.
    const double rim = std::max(0.0, style.outlinePx);
    if (words.empty() || w <= 2 * rim || h <= 2 * rim) return;
    PangoLayout* layout = wordsLayout(words, style, kMeasureSize, true);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // The outlines are laid at the size they were measured at, then
    // stretched point by point (laid under a stretched page, the letters
    // would be spaced for it); the rim is stroked on the page, so it keeps
    // its width both ways.
    cairo_save(cr_);
    // The origin moves inside the rim, so the stretched ink spans from (x + rim, y + rim) to (x +
    // w - rim, y + h - rim).
    cairo_translate(cr_, x + rim, y + rim);
    pango_cairo_update_context(cr_, sharedTextContext());
    pango_layout_context_changed(layout);
    cairo_new_path(cr_);
    // Starting at minus the ink corner puts the ink's top-left at the new origin before the
    // stretch.
    cairo_move_to(cr_, -ink.x, -ink.y);
    pango_cairo_layout_path(cr_, layout);
    // cairo_copy_path gives the points in user space, relative to the translated origin, which is
    // what the per-point scaling needs.
    cairo_path_t* path = cairo_copy_path(cr_);
    // Separate factors for each axis: ink 400x100 in a box 410x210 with rim 5 gives sx 1 and sy 2,
    // so the letters come out twice as tall.
    const double sx = (w - 2 * rim) / std::max(1, ink.width), sy = (h - 2 * rim) / std::max(1, ink.height);
    // Each path element is a header followed by header.length - 1 points, and a close-path has
    // none. The loop steps from header to header and scales only the points.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length)
        for (int p = 1; p < path->data[i].header.length; ++p) {
            path->data[i + p].point.x *= sx;
            path->data[i + p].point.y *= sy;
        }
    // The path is appended while the page is still translated, so the points land inside the rim.
    // The restore then goes back to page space, so the rim's stroke width is not stretched.
    cairo_new_path(cr_);
    cairo_append_path(cr_, path);
    cairo_path_destroy(path);
    cairo_restore(cr_);
    if (rim > 0) {
        setColour(style.outline);
        // Twice the rim: the visible outer half is rim wide and reaches the box's edge exactly.
        cairo_set_line_width(cr_, 2 * rim);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr_);
    }
    setColour(style.colour);
    cairo_fill(cr_);
    g_object_unref(layout);
}

void DrawKit::paintPixels(int left, int top, int right, int bottom,
                          const std::function<bool(int x, int y, Rgb& colour)>& shade) {
    // The rectangle is clipped to the surface, with right and bottom exclusive. If nothing is
    // left, the function returns before touching the surface.
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, width_), bottom = std::min(bottom, height_);
    if (left >= right || top >= bottom) return;
    // The flush makes Cairo finish pending drawing before its bytes are read and written directly.
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = top; y < bottom; ++y) {
        // Rows start stride bytes apart, which can be more than width * 4.
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = left; x < right; ++x) {
            Rgb c{};
            // ARGB32 pixels are native-endian 32-bit words with alpha in the top byte. With alpha
            // 0xFF, premultiplied and straight colour are the same, so c goes in as it is. A pixel
            // that shade declines keeps what was there.
            if (shade(x, y, c)) row[x] = 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        }
    }
    // Tells Cairo that the bytes changed outside its own drawing, so later drawing does not rely
    // on stale cached data.
    cairo_surface_mark_dirty_rectangle(surface_, left, top, right - left, bottom - top);
}

std::vector<uint8_t> DrawKit::toRgba() {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // Packed tightly, width * height * 4 bytes with no row padding, while the source rows may be
    // padded.
    std::vector<uint8_t> rgba(static_cast<size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const uint32_t argb = row[x];
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width_ + x) * 4];
            const uint32_t a = argb >> 24;
            if (a == 0) {  // nothing painted: the colour key
                p[0] = 0x00, p[1] = 0xFF, p[2] = 0x00, p[3] = 0xFF;
                continue;
            }
            // Cairo keeps colour premultiplied by alpha; packs hold it straight.
            const auto straight = [a](uint32_t v) { return static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
            // straight() undoes the premultiply with rounding and caps the result at 255: alpha
            // 128 with a stored 64 gives (64 * 255 + 64) / 128 = 128.
            p[0] = straight((argb >> 16) & 0xFF);
            p[1] = straight((argb >> 8) & 0xFF);
            p[2] = straight(argb & 0xFF);
            p[3] = static_cast<uint8_t>(a);
            // Painted pure green must not turn transparent.
            if (p[0] == 0x00 && p[1] == 0xFF && p[2] == 0x00 && p[3] == 0xFF) p[1] = 0xFE;
        }
    }
    return rgba;
}
