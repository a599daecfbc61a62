// One court scene in screen pixels: the arena behind, the court with its
// lines and goal zones, the barrier, the goal ends and the scoreboard.
#include "tools/datagen/court_scene.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "stage/stage_passes.h"

namespace {

// clang-format off
constexpr double kStandsTop = -230;      // the tiers rise from behind the top wall to here
constexpr double kStandRowHeight = 18;
constexpr double kSeatPitch = 15;
constexpr double kAisleEvery = 240;
constexpr double kBannersTop = -330, kBannerLength = 90, kBannerWidth = 34, kBannerPitch = 92;
constexpr double kLightsY = -430, kLightPitch = 120;
constexpr double kLineWidth = 3, kThinLine = 2;
constexpr double kZoneInside = 26, kZoneOutside = 30;  // goal zone band on each side of the goal line
constexpr double kPostHeight = 80, kPostWidth = 8, kCrossbarWidth = 6, kNetDepth = 28, kNetMesh = 10;
constexpr double kEndStandGap = 40;                      // the end stand starts this far behind the goal line
constexpr double kGoalLightInside = 30, kGoalLightBelowTop = 14;
constexpr double kEdgeClear = 2;
// clang-format on

double goalLine(const CourtPlan& plan, GoalEnd end) { return end == GoalEnd::Left ? plan.court.left : plan.court.right; }
// Positive away from the court: left of the left goal line, right of the right one.
double outward(GoalEnd end) { return end == GoalEnd::Left ? -1.0 : 1.0; }

void drawLights(DrawKit& kit, const CourtPlan& plan, const LayerQuad& a) {
    const CourtColours& c = plan.colours;
    for (double x = a.left + kLightPitch / 2; x < a.right; x += kLightPitch) {
        kit.softGlow(x, kLightsY + 10, 70, lighter(c.skyLow, 0.5), 0.35);
        kit.fillRoundedRect(x - 26, kLightsY - 8, 52, 22, 4, {40, 42, 52});
        for (int i = 0; i < 3; ++i) kit.fillEllipse(x - 16 + 16 * i, kLightsY + 3, 6, 6, {255, 250, 226});
        kit.strokeLine(x, kLightsY - 8, x, a.top, 3, {40, 42, 52});
    }
}

void drawBanners(DrawKit& kit, const CourtPlan& plan, const LayerQuad& a) {
    const CourtColours& c = plan.colours;
    int i = 0;
    for (double x = a.left + 20; x + kBannerWidth < a.right; x += kBannerPitch, ++i) {
        const Rgb colour = c.banners[i % 4];
        cairo_t* cr = kit.cr();
        cairo_move_to(cr, x, kBannersTop);
        cairo_line_to(cr, x + kBannerWidth, kBannersTop);
        cairo_line_to(cr, x + kBannerWidth, kBannersTop + kBannerLength);
        cairo_line_to(cr, x + kBannerWidth / 2, kBannersTop + kBannerLength - 14);
        cairo_line_to(cr, x, kBannersTop + kBannerLength);
        cairo_close_path(cr);
        kit.setColour(colour);
        cairo_fill(cr);
        kit.fillRect(x, kBannersTop + 12, kBannerWidth, 6, lighter(colour, 0.5));
        kit.fillEllipse(x + kBannerWidth / 2, kBannersTop + 42, 9, 9, darker(colour, 0.35));
        kit.strokeLine(x - 4, kBannersTop, x + kBannerWidth + 4, kBannersTop, 3, {60, 60, 70});
    }
}

void drawStands(DrawKit& kit, const CourtPlan& plan, const LayerQuad& a, double bottom) {
    const CourtColours& c = plan.colours;
    kit.verticalGradient(a.left, kStandsTop, a.right - a.left, bottom - kStandsTop, darker(c.stand, 0.35), c.stand);
    int row = 0;
    for (double y = kStandsTop + 6; y < bottom; y += kStandRowHeight, ++row) {
        const double depth = (bottom - y) / (bottom - kStandsTop);  // 1 at the back row
        const Rgb seat = darker(c.standRow, 0.45 * depth);
        kit.fillRect(a.left, y + kStandRowHeight - 5, a.right - a.left, 3, darker(c.stand, 0.5));
        const double offset = (row % 2) * kSeatPitch / 2;
        for (double x = a.left + offset; x < a.right; x += kSeatPitch)
            kit.fillRoundedRect(x + 2, y + 2, kSeatPitch - 4, kStandRowHeight - 8, 2, seat);
    }
    // Stairs between the blocks of seats.
    for (double x = a.left + kAisleEvery / 2; x < a.right; x += kAisleEvery) {
        kit.fillRect(x - 9, kStandsTop, 18, bottom - kStandsTop, darker(c.stand, 0.2));
        for (double y = kStandsTop + 6; y < bottom; y += kStandRowHeight / 2)
            kit.strokeLine(x - 9, y, x + 9, y, 1, lighter(c.stand, 0.2), 0.6);
    }
}

void drawZoneBand(DrawKit& kit, const CourtPlan& plan, GoalEnd end) {
    const double g = goalLine(plan, end), out = outward(end);
    const double inner = g - out * kZoneInside, outer = g + out * kZoneOutside;
    const double x = std::min(inner, outer), w = std::fabs(outer - inner);
    TextStyle numeral;
    numeral.sizePx = 17;
    numeral.colour = {255, 255, 255};
    numeral.outlinePx = 1.5;
    for (const GoalZone& z : plan.zones) {
        kit.fillRect(x, z.top, w, z.bottom - z.top, zoneColour(z.points), 0.85);
        // Stripes across the zone, brighter in the five-point ones.
        for (double y = z.top + 6; y < z.bottom; y += 12)
            kit.strokeLine(x, y, x + w, y, 1, lighter(zoneColour(z.points), 0.4), 0.5);
        const double mid = (z.top + z.bottom) / 2;
        kit.text(std::to_string(z.points), std::min(inner, g), mid - 12, kZoneInside, 24, numeral);
    }
    for (size_t i = 1; i < plan.zones.size(); ++i)
        kit.strokeLine(x, plan.zones[i].top, x + w, plan.zones[i].top, kThinLine, plan.colours.line);
}

void drawPost(DrawKit& kit, const CourtPlan& plan, double x, double footY) {
    const Rgb frame = plan.colours.frame;
    kit.fillEllipse(x, footY, kPostWidth, 3, {0, 0, 0}, 0.35);
    kit.fillRoundedRect(x - kPostWidth / 2, footY - kPostHeight, kPostWidth, kPostHeight, 3, frame);
    kit.fillRect(x - kPostWidth / 2, footY - kPostHeight, kPostWidth / 3, kPostHeight, lighter(frame, 0.5));
    kit.fillRect(x + kPostWidth / 6, footY - kPostHeight, kPostWidth / 3, kPostHeight, darker(frame, 0.35));
}

}  // namespace

void drawArena(DrawKit& kit, const CourtPlan& plan, const LayerQuad& a) {
    const CourtColours& c = plan.colours;
    const double standsBottom = plan.court.top + 5;
    kit.verticalGradient(a.left, a.top, a.right - a.left, kStandsTop - a.top, c.sky, c.skyLow);
    drawLights(kit, plan, a);
    drawBanners(kit, plan, a);
    drawStands(kit, plan, a, standsBottom);
    kit.fillRect(a.left, standsBottom - 8, a.right - a.left, a.bottom - standsBottom + 8, c.surround);
    // Boards along the floor's far edge below the court, where the referee stands.
    kit.verticalGradient(a.left, plan.court.bottom + 30, a.right - a.left, a.bottom - plan.court.bottom - 30,
                         c.surround, darker(c.surround, 0.4));
}

void drawCourtFloor(DrawKit& kit, const CourtPlan& plan) {
    const CourtBounds& b = plan.court;
    const CourtColours& c = plan.colours;
    const double w = b.right - b.left, h = b.bottom - b.top;
    kit.verticalGradient(b.left, b.top, w, h, c.floorLight, c.floor);
    // The strip round the centre line that neither fighter may enter.
    kit.fillRect(b.leftHalfMaxX, b.top, b.rightHalfMinX - b.leftHalfMaxX, h, c.neutral, 0.8);
    for (double y = b.top - 40; y < b.bottom; y += 14)
        kit.strokeLine(b.leftHalfMaxX, y + 40, b.rightHalfMinX, y, 2, darker(c.neutral, 0.3), 0.6);
    drawZoneBand(kit, plan, GoalEnd::Left);
    drawZoneBand(kit, plan, GoalEnd::Right);
    // A ring at the centre and the start marks, for a sense of the court.
    const double midY = b.top + h / 2;
    kit.cr();
    cairo_t* cr = kit.cr();
    kit.setColour(c.line, 0.5);
    cairo_set_line_width(cr, kThinLine);
    cairo_arc(cr, b.centreX, midY, 46, 0, 2 * kPi);
    cairo_stroke(cr);
    // The lines: the court's edge, the goal lines, both half limits, the centre.
    kit.setColour(c.line);
    cairo_set_line_width(cr, kLineWidth);
    cairo_rectangle(cr, b.left, b.top, w, h);
    cairo_stroke(cr);
    for (const double x : {static_cast<double>(b.leftHalfMaxX), static_cast<double>(b.rightHalfMinX)})
        kit.strokeLine(x, b.top, x, b.bottom, kThinLine, c.line, 0.8);
    kit.strokeLine(b.centreX, b.top, b.centreX, b.bottom, kThinLine, c.line);
    for (const double x : {static_cast<double>(b.left), static_cast<double>(b.right)})
        kit.strokeLine(x, b.top - 2, x, b.bottom + 2, kLineWidth + 1, c.line);
}

void drawCentreBarrier(DrawKit& kit, const CourtPlan& plan, const LayerQuad& s) {
    const CourtColours& c = plan.colours;
    const double w = s.right - s.left, h = s.bottom - s.top;
    if (w < 12) {
        // A slim bar lit along its middle.
        kit.fillRoundedRect(s.left, s.top, w, h, w / 2, c.barrier);
        kit.fillRect(s.left + w / 2 - 1, s.top + 3, 2, h - 6, c.barrierGlow);
        for (double y = s.top + 10; y < s.bottom - 4; y += 40) kit.fillRect(s.left, y, w, 3, darker(c.barrier, 0.4));
        return;
    }
    // A glass fence between two lit rails.
    kit.fillRect(s.left + 2, s.top, w - 4, h, c.barrier, 0.35);
    for (double y = s.top + 12; y < s.bottom; y += 24) kit.strokeLine(s.left + 3, y, s.right - 3, y, 1.5, c.barrierGlow, 0.6);
    for (const double x : {s.left + 2.5, s.right - 2.5}) {
        kit.capsule(x, s.top + 2, x, s.bottom - 2, 4, c.barrierGlow);
        kit.capsule(x, s.top + 2, x, s.bottom - 2, 1.5, {255, 255, 255});
    }
}

void drawGoalEnd(DrawKit& kit, const CourtPlan& plan, GoalEnd end, GoalPart part, const LayerQuad& a,
                 bool inFrontHasRearPost) {
    const CourtBounds& b = plan.court;
    const CourtColours& c = plan.colours;
    const double g = goalLine(plan, end), out = outward(end);
    // The end stand: a block beyond the goal, lit in the zones' colours.
    const double standEdge = g + out * kEndStandGap;
    const double standX = end == GoalEnd::Left ? a.left : standEdge;
    const double standW = end == GoalEnd::Left ? standEdge - a.left : a.right - standEdge;
    if (standW > 0) {
        // Clear of the cell's top rows: the walls above them on the sheet
        // would pick them up at their own edge.
        kit.fillRect(standX, a.top + kEdgeClear, standW, a.bottom - a.top - 2 * kEdgeClear, darker(c.stand, 0.3));
        for (const GoalZone& z : plan.zones)
            kit.fillRect(standEdge + out * 8 - 3, z.top - kPostHeight, 6, z.bottom - z.top, zoneColour(z.points));
        kit.strokeLine(standEdge, a.top + kEdgeClear, standEdge, a.bottom - kEdgeClear, 3, c.frame);
    }
    const double rearTop = b.top - kPostHeight;
    if (part == GoalPart::Behind) {
        // The goal light on its pole just inside the far corner, behind the top wall.
        const double lampX = g - out * kGoalLightInside, lampY = a.top + kGoalLightBelowTop;
        kit.fillRect(lampX - 2, lampY, 4, std::min<double>(b.top, a.bottom) - lampY, c.frame);
        kit.softGlow(lampX, lampY, 14, {255, 200, 80}, 0.8);
        kit.fillEllipse(lampX, lampY, 6, 6, {255, 236, 160});
        if (!inFrontHasRearPost) drawPost(kit, plan, g, b.top);
        return;
    }
    // The net: from the crossbar back down to the floor behind the line.
    cairo_t* cr = kit.cr();
    kit.setColour({255, 255, 255}, 0.35);
    cairo_set_line_width(cr, 1);
    for (double y = b.top; y <= b.bottom + 0.5; y += kNetMesh) {
        cairo_move_to(cr, g, y - kPostHeight);
        cairo_line_to(cr, g + out * kNetDepth, y);
    }
    for (double t = 1.0 / 3; t < 1; t += 1.0 / 3) {
        cairo_move_to(cr, g + out * kNetDepth * t, b.top - kPostHeight * (1 - t));
        cairo_line_to(cr, g + out * kNetDepth * t, b.bottom - kPostHeight * (1 - t));
    }
    cairo_stroke(cr);
    if (inFrontHasRearPost) drawPost(kit, plan, g, b.top);
    // The crossbar runs along the goal line at the posts' height.
    kit.fillRoundedRect(g - kCrossbarWidth / 2, rearTop, kCrossbarWidth, b.bottom - b.top, 3, c.frame);
    kit.fillRect(g - kCrossbarWidth / 2, rearTop, kCrossbarWidth / 3, b.bottom - b.top, lighter(c.frame, 0.5));
    drawPost(kit, plan, g, b.bottom);
}

namespace {

// The lamps' boxes about their points: the first court's small turned lamp
// around its point, the second court's from its point as top-left corner.
struct LampBox {
    double left, top, right, bottom;
};
constexpr LampBox kLampBoxes[2] = {{-9, -10, 9, 5}, {0, 0, 46, 35}};

struct PanelLook {
    const char* name;  // the arena's name along the header
    Rgb window;        // under the digits: dark where they are printed over it, light where they darken it
    Rgb label;         // the words over the panel
};
constexpr PanelLook kPanelLooks[2] = {
    {"OPEN ARENA", {10, 12, 20}, {236, 240, 255}},
    {"PILLAR ARENA", {252, 246, 228}, {255, 226, 150}},
};
constexpr Rgb kSideColours[2] = {{70, 150, 255}, {255, 90, 80}};
constexpr double kHeaderMost = 40, kHeaderTopOnScreen = 2;

struct Span {
    double left, top, right, bottom;
};
Span digitsSpan(ScoreboardPoint first, ScoreboardPoint last, const DigitSprite& d) {
    return {first.dx + d.left, first.dy + d.top, last.dx + d.right, last.dy + d.bottom};
}

void window(DrawKit& kit, const Span& s, double margin, Rgb rim, Rgb fill) {
    const double x0 = s.left - margin, y0 = s.top - margin, w = s.right - s.left + 2 * margin, h = s.bottom - s.top + 2 * margin;
    kit.fillRoundedRect(x0 - 2, y0 - 2, w + 4, h + 4, 5, rim);
    kit.fillRoundedRect(x0, y0, w, h, 4, fill);
}

// A side's name on a plate in its colour.
void sidePlate(DrawKit& kit, const char* name, double x, double y, double w, double h, Rgb colour) {
    kit.fillRoundedRect(x, y, w, h, h / 3, darker(colour, 0.35));
    kit.fillRoundedRect(x + 1.5, y + 1.5, w - 3, h - 3, h / 3 - 1, colour);
    kit.text(name, x, y, w, h, rimmedWords(h * 0.78, {255, 255, 255}, 1.2, darker(colour, 0.6)));
}

// Bulbs along the header, as a marquee has them.
void bulbRow(DrawKit& kit, double left, double right, double y, Rgb colour) {
    for (double x = left; x <= right; x += 14) {
        kit.fillEllipse(x, y, 3.2, 3.2, darker(colour, 0.5));
        kit.fillEllipse(x, y, 2.2, 2.2, colour);
        kit.fillEllipse(x - 0.7, y - 0.7, 0.9, 0.9, {255, 255, 255});
    }
}

}  // namespace

void drawScoreboardPanel(DrawKit& kit, const CourtPlan& plan, const LayerQuad& a) {
    const CourtColours& c = plan.colours;
    const int stage = plan.stage == 1 ? 1 : 0;
    const PanelLook& look = kPanelLooks[stage];
    const double w = a.right - a.left, h = a.bottom - a.top;
    kit.fillRoundedRect(a.left + 2, a.top + 2, w - 4, h - 4, 10, c.panelRim);
    kit.verticalGradient(a.left + 6, a.top + 6, w - 12, h - 12, lighter(c.panel, 0.12), darker(c.panel, 0.25));
    const ScoreboardLayout& s = scoreboardLayout(plan.stage);
    const DigitSprite& score = digitSprite(plan.stage, DigitKind::Score);
    const DigitSprite& clock = digitSprite(plan.stage, DigitKind::Clock);
    const Span left = digitsSpan(s.leftTens, s.leftUnits, score), right = digitsSpan(s.rightTens, s.rightUnits, score);
    const Span time = digitsSpan(s.clockHundreds, s.clockUnits, clock);
    const Rgb rim = darker(c.panelRim, 0.3);
    // The windows under the digits. Where the clock stands close between the
    // scores (the first court) the three share one display, parted by thin
    // rules, with the clock's label inside it over the shorter clock digits.
    const bool shared = time.left - left.right < 12;
    double labelsBottom;
    if (shared) {
        const Span all{left.left, std::min(left.top, time.top), right.right, std::max(left.bottom, time.bottom)};
        window(kit, all, 3, rim, look.window);
        for (const double x : {(left.right + time.left) / 2, (time.right + right.left) / 2})
            kit.fillRect(x - 0.75, all.top - 1, 1.5, all.bottom - all.top + 2, darker(c.panelRim, 0.1));
        kit.text("TIME", time.left - 2, all.top - 1, time.right - time.left + 4, time.top - all.top, rimmedWords(9, {130, 232, 255}, 0, rim));
        labelsBottom = all.top - 6;
    } else {
        for (const Span& d : {left, right}) window(kit, d, 3, rim, look.window);
        window(kit, time, 3, rim, look.window);
        kit.text("TIME", time.left - 10, time.top - 22, time.right - time.left + 20, 16, rimmedWords(13, look.label, 1.2, darker(c.panel, 0.5)));
        labelsBottom = left.top - 6;
    }
    // The sides' names over their scores.
    const double plateH = stage == 1 ? 17 : 15;
    sidePlate(kit, "1P", left.left + 4, labelsBottom - plateH, left.right - left.left - 8, plateH, kSideColours[0]);
    sidePlate(kit, "2P", right.left + 4, labelsBottom - plateH, right.right - right.left - 8, plateH, kSideColours[1]);
    // The header: the arena's name between two rows of bulbs, in the panel's
    // upper half, whole on the screen with the view level.
    const double lampsTop = std::min(s.leftOuterLamp.dy, s.leftInnerLamp.dy) + kLampBoxes[stage].top;
    const double headerBottom = std::min(labelsBottom - plateH - 6, lampsTop - 18);
    const double headerTop = std::max({static_cast<double>(a.top) + 10, headerBottom - kHeaderMost, kHeaderTopOnScreen});
    const double headerH = headerBottom - headerTop;
    kit.fillRoundedRect(a.left + 16, headerTop, w - 32, headerH, 6, darker(c.panel, 0.45));
    kit.text(look.name, a.left + 30, headerTop + headerH * 0.18, w - 60, headerH * 0.64,
             rimmedWords(headerH * 0.5, look.label, 1.5, darker(c.panel, 0.6)));
    bulbRow(kit, a.left + 24, a.right - 24, headerTop + 4, {255, 214, 120});
    bulbRow(kit, a.left + 24, a.right - 24, headerBottom - 4, {255, 214, 120});
    // Unlit set lamps, the lit ones drawn over them, with their label.
    const LampBox& lamp = kLampBoxes[stage];
    const auto socket = [&](ScoreboardPoint p) {
        const double x = p.dx + (lamp.left + lamp.right) / 2, y = p.dy + (lamp.top + lamp.bottom) / 2;
        const double rx = (lamp.right - lamp.left) / 2 - 1, ry = (lamp.bottom - lamp.top) / 2 - 1;
        kit.fillEllipse(x, y, rx + 2, ry + 2, darker(c.panelRim, 0.4));
        // The second court's lamps add their light, so their sockets are dark.
        kit.fillEllipse(x, y, rx, ry, stage == 1 ? Rgb{20, 16, 28} : Rgb{58, 54, 66});
        kit.fillEllipse(x - rx / 3, y - ry / 3, rx / 3, ry / 4, stage == 1 ? Rgb{44, 38, 56} : Rgb{90, 86, 96});
    };
    for (const ScoreboardPoint p : {s.leftInnerLamp, s.leftOuterLamp, s.rightInnerLamp, s.rightOuterLamp}) socket(p);
    const auto setsLabel = [&](ScoreboardPoint inner, ScoreboardPoint outer) {
        const double x0 = std::min(inner.dx, outer.dx) + lamp.left, x1 = std::max(inner.dx, outer.dx) + lamp.right;
        const double top = std::min(inner.dy, outer.dy) + lamp.top;
        kit.text("SETS", x0, top - 15, x1 - x0, 13, rimmedWords(10, look.label, 1, darker(c.panel, 0.5)));
    };
    setsLabel(s.leftInnerLamp, s.leftOuterLamp);
    setsLabel(s.rightInnerLamp, s.rightOuterLamp);
}

void shadeBarrier(DrawKit& kit, ShadePaint how, const CourtPlan& plan, const LayerQuad& a) {
    const CourtBounds& b = plan.court;
    const double foot = b.barrier.left;
    paintShadeRamp(kit, how, {a.left, b.top, a.right - a.left, a.bottom - b.top, a.left, 0, 0.0, foot + 2, 0, 0.5});
}

void shadeRightGoalEnd(DrawKit& kit, ShadePaint how, const CourtPlan& plan, const LayerQuad& a) {
    const CourtBounds& b = plan.court;
    paintShadeRamp(kit, how,
                   {a.left, b.top - 10, a.right - a.left, b.bottom - b.top + 35, b.right - 8, 0, 0.0, b.right + 40, 0, 0.3});
}
