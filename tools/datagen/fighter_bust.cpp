// The fighter's bust: shoulders in its shirt, the head turned towards the
// right with its hair or headgear, large enough to read across the screen.
#include "tools/datagen/figure_rig.h"
#include "tools/datagen/shared_pictures.h"

void drawFighterBust(DrawKit& kit, int kind, int side, double x, double y, double w, double h, bool silhouette) {
    FigureLook look = fighterLook(kind, side);
    if (silhouette) {
        const Rgb locked{24, 24, 32};
        look.skin = look.hair = look.shirt = look.trim = look.trousers = look.shoes = locked;
    }
    const double unit = std::min(w, h * 0.8);
    const double cx = x + w * 0.5, bottom = y + h;
    const double headR = unit * 0.22 * look.headSize;
    const double headY = bottom - h * 0.58;
    // Shoulders: a broad rounded block rising from the bottom edge.
    const double shoulderHalf = unit * 0.42 * std::min(1.15, look.bulk);
    const double shoulderTop = headY + headR * 1.25;
    cairo_t* cr = kit.cr();
    const auto shoulders = [&](double grow) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - shoulderHalf - grow, bottom + 1);
        cairo_curve_to(cr, cx - shoulderHalf - grow, shoulderTop - grow, cx - shoulderHalf * 0.5, shoulderTop - grow,
                       cx, shoulderTop - grow);
        cairo_curve_to(cr, cx + shoulderHalf * 0.5, shoulderTop - grow, cx + shoulderHalf + grow, shoulderTop - grow,
                       cx + shoulderHalf + grow, bottom + 1);
        cairo_close_path(cr);
    };
    shoulders(unit * 0.012);
    kit.setColour(darker(look.shirt, 0.7));
    cairo_fill(cr);
    shoulders(0);
    cairo_pattern_t* shade = cairo_pattern_create_linear(cx - shoulderHalf, 0, cx + shoulderHalf, 0);
    const Rgb lit = lighter(look.shirt, 0.3), dark = darker(look.shirt, 0.25);
    cairo_pattern_add_color_stop_rgb(shade, 0, dark.r / 255.0, dark.g / 255.0, dark.b / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 0.7, lit.r / 255.0, lit.g / 255.0, lit.b / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 1, look.shirt.r / 255.0, look.shirt.g / 255.0, look.shirt.b / 255.0);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // The collar's trim and the neck.
    kit.capsule(cx - headR * 0.6, shoulderTop + headR * 0.15, cx + headR * 0.6, shoulderTop + headR * 0.15,
                headR * 0.3, look.trim);
    kit.capsule(cx, headY, cx, shoulderTop + headR * 0.1, headR * 0.75, darker(look.skin, 0.15));
    drawHead(kit, look, cx, headY, headR, 0.0);
}
