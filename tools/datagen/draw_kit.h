#pragma once
// The generator's drawing kit: one pack image drawn with Cairo (antialiased
// shapes, gradients, soft glows) and Pango (words in the kit's font). Where
// nothing is painted the image ends as opaque pure green, the colour key;
// nothing painted ever comes out as that colour by accident.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

// Pango's layout, as its own header declares it.
typedef struct _PangoLayout PangoLayout;

// Half a turn, for the pictures' arcs and angles.
inline constexpr double kPi = std::numbers::pi;

struct Rgb {
    uint8_t r, g, b;
};

// Mixes two colours: 0 gives `a`, 1 gives `b`.
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);  // towards white
Rgb darker(Rgb c, double t);   // towards black

enum class TextAlign : uint8_t { Left, Centre, Right };

struct TextStyle {
    double sizePx = 16.0;  // the font's em size in pixels
    Rgb colour{255, 255, 255};
    TextAlign align = TextAlign::Centre;
    bool bold = true;
    double outlinePx = 0.0;  // a dark rim round each letter, for words over pictures
    Rgb outline{16, 16, 24};
    double letterSpacingPx = 0.0;
    bool condensed = false;  // the font's narrow cut, for words in a tight box
    double fillAlpha = 1.0;  // the letters inside their rim: 0 leaves them hollow, a ring of rim
};

// Bold words of a size and colour with a rim of `outlinePx` in `rim`.
TextStyle rimmedWords(double sizePx, Rgb colour, double outlinePx, Rgb rim);

class DrawKit {
public:
    DrawKit(int width, int height);
    ~DrawKit();
    DrawKit(const DrawKit&) = delete;
    DrawKit& operator=(const DrawKit&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() { return cr_; }

    // Drawing inside one cell: the origin moves to its top-left corner and
    // nothing lands outside it, until the scope ends.
    class CellScope {
    public:
        CellScope(DrawKit& kit, int left, int top, int right, int bottom);
        ~CellScope();
        CellScope(const CellScope&) = delete;
        CellScope& operator=(const CellScope&) = delete;

    private:
        cairo_t* cr_;
    };

    // --- Shapes (current path helpers, then fill or stroke) ---------------
    void setColour(Rgb c, double alpha = 1.0);
    void ellipsePath(double cx, double cy, double rx, double ry);
    void roundedRectPath(double x, double y, double w, double h, double radius);
    // A closed outline through the points, in order.
    void polygonPath(const std::vector<double>& xy);
    // Wipes a rectangle back to nothing painted (the key), so a picture laid
    // over cells painted before it starts from a clean surround.
    void clearRect(double x, double y, double w, double h);
    void fillEllipse(double cx, double cy, double rx, double ry, Rgb c, double alpha = 1.0);
    void fillRect(double x, double y, double w, double h, Rgb c, double alpha = 1.0);
    void fillRoundedRect(double x, double y, double w, double h, double radius, Rgb c, double alpha = 1.0);
    void strokeLine(double x0, double y0, double x1, double y1, double width, Rgb c, double alpha = 1.0);
    // A limb or stroke with round ends.
    void capsule(double x0, double y0, double x1, double y1, double width, Rgb c, double alpha = 1.0);
    // A glow: `c` at full strength in the middle fading to nothing at `radius`.
    void softGlow(double cx, double cy, double radius, Rgb c, double alpha = 1.0);
    // A soft elliptical glow.
    void softGlowEllipse(double cx, double cy, double rx, double ry, Rgb c, double alpha = 1.0);
    // A top-to-bottom linear gradient over a rectangle.
    void verticalGradient(double x, double y, double w, double h, Rgb top, Rgb bottom, double alpha = 1.0);

    // --- Words -----------------------------------------------------------
    // Sets `words` in the kit's font inside the box (x, y, w, h), vertically
    // centred, shrunk to fit the box's width when they would overflow it.
    void text(const std::string& words, double x, double y, double w, double h, const TextStyle& style);
    // The same for a cell's words, which may be null (no words).
    void text(const char* words, double x, double y, double w, double h, const TextStyle& style) {
        if (words) text(std::string(words), x, y, w, h, style);
    }
    // Sets `words` as large as they go with their letters' ink, rim included,
    // inside the box (x, y, w, h), centred both ways: for words that must stay
    // clear of other pictures that land beside them. The style's size is
    // ignored.
    void wordsInBox(const std::string& words, double x, double y, double w, double h, const TextStyle& style);
    // The same, but stretched to fill the box both ways, in the style's cut
    // and letter spacing: a heading's tall poster letters.
    void wordsFillingBox(const std::string& words, double x, double y, double w, double h, const TextStyle& style);

    // --- Pixels ----------------------------------------------------------
    // Per-pixel painting over a rectangle in pack coordinates: `shade` gives
    // a pixel's opaque colour, or false to leave the pixel as it is.
    void paintPixels(int left, int top, int right, int bottom,
                     const std::function<bool(int x, int y, Rgb& colour)>& shade);

    // The finished image as RGBA8: opaque key green where nothing was painted
    // (alpha 0), straight (not premultiplied) colour elsewhere.
    std::vector<uint8_t> toRgba();

    // The family the kit sets words in.
    static const char* fontFamily();

private:
    void inkWords(PangoLayout* layout, double left, double top, double scale, int originX, int originY,
                  const TextStyle& style, double rimPx);
    void strokeSegment(double x0, double y0, double x1, double y1, double width, Rgb c, double alpha,
                       cairo_line_cap_t cap);

    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};
