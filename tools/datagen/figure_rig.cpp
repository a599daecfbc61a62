#include "tools/datagen/figure_rig.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace {

double radians(double degrees) { return degrees * kPi / 180.0; }

// Proportions in figure heights (feet to the top of the head).
constexpr double kThigh = 0.245, kShin = 0.235;
constexpr double kTorso = 0.30, kNeck = 0.035;
constexpr double kUpperArm = 0.15, kForearm = 0.15;
constexpr double kHeadRadius = 0.085;
constexpr double kShoulderDrop = 0.045;  // shoulders sit a little below the neck
// From above and in front the far side of the body lies a little up the
// screen and behind.
constexpr double kFarOffsetX = -0.025, kFarOffsetY = 0.02;

struct Point {
    double x, y;  // figure units, y up, x towards the facing
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point along(double degreesFromDown, double length) {
    const double a = radians(degreesFromDown);
    return {std::sin(a) * length, -std::cos(a) * length};
}
Point rotated(Point p, double degreesForward) {
    // Forward tilt turns the up direction towards +x.
    const double a = radians(degreesForward);
    return {p.x * std::cos(a) + p.y * std::sin(a), -p.x * std::sin(a) + p.y * std::cos(a)};
}

struct Skeleton {
    Point hip, neck, headCentre, shoulder, farShoulder;
    Point nearElbow, nearHand, farElbow, farHand;
    Point nearKnee, nearFoot, farKnee, farFoot;
    Point farHip;
};

Skeleton pose(const FigurePose& p, double headSize) {
    Skeleton s{};
    s.hip = {0, 0};
    s.farHip = {kFarOffsetX, kFarOffsetY};
    s.neck = along(180.0 - p.lean, kTorso);
    s.shoulder = along(180.0 - p.lean, kTorso - kShoulderDrop);
    s.farShoulder = s.shoulder + Point{kFarOffsetX, kFarOffsetY};
    s.headCentre = s.neck + along(180.0 - p.lean - p.headTilt, kNeck + kHeadRadius * headSize);
    s.nearElbow = s.shoulder + along(p.nearArm.upper, kUpperArm);
    s.nearHand = s.nearElbow + along(p.nearArm.upper + p.nearArm.lower, kForearm);
    s.farElbow = s.farShoulder + along(p.farArm.upper, kUpperArm);
    s.farHand = s.farElbow + along(p.farArm.upper + p.farArm.lower, kForearm);
    s.nearKnee = s.hip + along(p.nearLeg.upper, kThigh);
    s.nearFoot = s.nearKnee + along(p.nearLeg.upper + p.nearLeg.lower, kShin);
    s.farKnee = s.farHip + along(p.farLeg.upper, kThigh);
    s.farFoot = s.farKnee + along(p.farLeg.upper + p.farLeg.lower, kShin);
    for (Point* q : {&s.hip, &s.neck, &s.headCentre, &s.shoulder, &s.farShoulder, &s.nearElbow, &s.nearHand,
                     &s.farElbow, &s.farHand, &s.nearKnee, &s.nearFoot, &s.farKnee, &s.farFoot, &s.farHip})
        *q = rotated(*q, p.tilt);
    return s;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }
LimbAngles lerp(LimbAngles a, LimbAngles b, double t) { return {lerp(a.upper, b.upper, t), lerp(a.lower, b.lower, t)}; }

// Hair or a cap's dome: the half of the head round its up direction `up`
// (radians), from `backTrim` short of the back to `frontTrim` past the front.
void fillCrown(DrawKit& kit, double cx, double cy, double radius, double up, double backTrim, double frontTrim,
               Rgb colour) {
    cairo_t* cr = kit.cr();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, up - kPi / 2 + backTrim, up + kPi / 2 + frontTrim);
    cairo_close_path(cr);
    kit.setColour(colour);
    cairo_fill(cr);
}

}  // namespace

FigurePose blendPoses(const FigurePose& a, const FigurePose& b, double t) {
    FigurePose p;
    p.lean = lerp(a.lean, b.lean, t);
    p.nearArm = lerp(a.nearArm, b.nearArm, t);
    p.farArm = lerp(a.farArm, b.farArm, t);
    p.nearLeg = lerp(a.nearLeg, b.nearLeg, t);
    p.farLeg = lerp(a.farLeg, b.farLeg, t);
    p.tilt = lerp(a.tilt, b.tilt, t);
    p.lift = lerp(a.lift, b.lift, t);
    p.headTilt = lerp(a.headTilt, b.headTilt, t);
    p.disc = t < 0.5 ? a.disc : b.disc;
    return p;
}

void drawHead(DrawKit& kit, const FigureLook& look, double cx, double cy, double r, double faceDegrees) {
    {
        const Point c{cx, cy};
        const double face = radians(faceDegrees);
        const double fx = std::cos(face), fy = std::sin(face);  // forward on screen
        const double ux = -std::sin(face), uy = -std::cos(face);  // the head's up on screen
        kit.fillEllipse(c.x, c.y, r * 1.08, r * 1.08, darker(look.skin, 0.6));
        kit.fillEllipse(c.x, c.y, r, r, look.skin);
        cairo_t* cr = kit.cr();
        switch (look.head) {
        case HeadStyle::SpikyHair: {
            // Spikes swept back from the brow.
            cairo_new_path(cr);
            for (int i = 0; i <= 6; ++i) {
                const double a = radians(-20.0 - i * 30.0);  // from the brow over the top to the nape
                const double inner = r * 0.9, outer = r * (i % 2 == 0 ? 1.15 : 1.55);
                const double dx = std::cos(a) * fx - std::sin(a) * ux, dy = std::cos(a) * fy - std::sin(a) * uy;
                const double rr = i == 0 || i == 6 ? inner : outer;
                if (i == 0) cairo_move_to(cr, c.x + dx * rr, c.y + dy * rr);
                else cairo_line_to(cr, c.x + dx * rr - fx * r * 0.15 * (i % 2), c.y + dy * rr - fy * r * 0.15 * (i % 2));
            }
            cairo_line_to(cr, c.x - fx * r * 0.3, c.y - fy * r * 0.3);
            cairo_close_path(cr);
            kit.setColour(look.hair);
            cairo_fill_preserve(cr);
            kit.setColour(darker(look.hair, 0.5));
            cairo_set_line_width(cr, std::max(0.6, r * 0.08));
            cairo_stroke(cr);
            break;
        }
        case HeadStyle::Cap: {
            // A cap: a dome over the top and a brim reaching forward.
            fillCrown(kit, c.x, c.y, r * 1.06, std::atan2(uy, ux), 0.1, 0.1, look.hair);
            kit.capsule(c.x + ux * r * 0.2, c.y + uy * r * 0.2, c.x + fx * r * 1.5 + ux * r * 0.15,
                        c.y + fy * r * 1.5 + uy * r * 0.15, r * 0.28, darker(look.hair, 0.35));
            kit.fillEllipse(c.x + ux * r * 0.75, c.y + uy * r * 0.75, r * 0.22, r * 0.22, look.trim);
            break;
        }
        case HeadStyle::Headband: {
            // Close-cropped hair, a headband and its tails flying behind.
            fillCrown(kit, c.x, c.y, r * 1.04, std::atan2(uy, ux), 0.6, 0.4, look.hair);
            const double bx = c.x + ux * r * 0.35, by = c.y + uy * r * 0.35;
            kit.capsule(bx + fx * r * 0.95, by + fy * r * 0.95, bx - fx * r * 0.95, by - fy * r * 0.95, r * 0.3,
                        look.trim);
            kit.capsule(bx - fx * r * 0.95, by - fy * r * 0.95, bx - fx * r * 1.7 - ux * r * 0.2,
                        by - fy * r * 1.7 - uy * r * 0.2 + r * 0.25, r * 0.2, look.trim);
            kit.capsule(bx - fx * r * 0.95, by - fy * r * 0.95, bx - fx * r * 1.6 - ux * r * 0.6,
                        by - fy * r * 1.6 - uy * r * 0.6 + r * 0.45, r * 0.18, darker(look.trim, 0.2));
            break;
        }
        }
        // The face on the forward side, over the hair's edge: eyes (the near
        // one larger), brows and a mouth.
        const auto facePoint = [&](double forward, double down) {
            return std::pair<double, double>{c.x + fx * r * forward - ux * r * down, c.y + fy * r * forward - uy * r * down};
        };
        const Rgb ink{30, 24, 30};
        for (const auto& [forward, size] : {std::pair{0.58, 1.0}, std::pair{0.22, 0.85}}) {
            const auto [ex, ey] = facePoint(forward, 0.12);
            kit.fillEllipse(ex, ey, r * 0.11 * size, r * 0.15 * size, ink);
            const auto [b0x, b0y] = facePoint(forward - 0.14, -0.08);
            const auto [b1x, b1y] = facePoint(forward + 0.14, -0.03);
            kit.strokeLine(b0x, b0y, b1x, b1y, std::max(0.5, r * 0.07), darker(look.hair, 0.2));
        }
        const auto [m0x, m0y] = facePoint(0.3, 0.5);
        const auto [m1x, m1y] = facePoint(0.68, 0.42);
        kit.strokeLine(m0x, m0y, m1x, m1y, std::max(0.5, r * 0.06), darker(look.skin, 0.55));
    }
}

void drawFigure(DrawKit& kit, const FigureLook& look, const FigurePose& figurePose, const FigurePlacement& place,
                bool glow) {
    const Skeleton s = pose(figurePose, look.headSize);
    const double headR = kHeadRadius * look.headSize;
    // The figure's extent around the hips, for fitting it into the box.
    std::vector<Point> extent{s.nearHand, s.farHand, s.nearFoot, s.farFoot, s.nearKnee, s.farKnee,
                              s.nearElbow, s.farElbow, s.hip,
                              s.headCentre + Point{0, headR}, s.headCentre + Point{0, -headR},
                              s.headCentre + Point{headR, 0}, s.headCentre + Point{-headR, 0}};
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Point& p : extent) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const double pad = 0.04;  // limbs' thickness beyond the joints
    minX -= pad, maxX += pad, maxY += pad;
    // Facing left, the figure reaches as far left as it reached right.
    if (place.facesLeft) std::tie(minX, maxX) = std::pair{-maxX, -minX};
    const double lowest = minY - 0.015;
    // The figure keeps its size where it can: when it pokes out of the box it
    // slides in, off its ground point by no more than it takes (a raised arm
    // lets the feet sink a little), and it shrinks only when it is wider or
    // taller than the box itself.
    const double scale = std::min({place.height, (place.boxRight - place.boxLeft) / (maxX - minX),
                                   (place.boxBottom - place.boxTop) / (maxY - lowest)});
    double groundX = place.groundX;
    groundX += std::max(0.0, place.boxLeft - (groundX + minX * scale));
    groundX -= std::max(0.0, groundX + maxX * scale - place.boxRight);
    double groundY = std::min(place.groundY - figurePose.lift * scale, place.boxBottom);
    groundY += std::max(0.0, place.boxTop - (groundY + (lowest - maxY) * scale));
    const double originY = groundY + lowest * scale;
    const auto at = [&](Point p) { return Point{groundX + p.x * scale, originY - p.y * scale}; };
    cairo_t* mirror = kit.cr();
    cairo_save(mirror);
    if (place.facesLeft) {
        cairo_translate(mirror, groundX * 2, 0);
        cairo_scale(mirror, -1, 1);
    }
    const double limb = 0.068 * look.bulk * scale;

    if (glow) {
        const Point c = at({(s.hip.x + s.neck.x) / 2, (s.hip.y + s.neck.y) / 2});
        // Kept inside the box, so it fades out before the cell's edge.
        const double rx = std::min({0.42 * scale, c.x - place.boxLeft, place.boxRight - c.x});
        const double ry = std::min({0.55 * scale, c.y - place.boxTop, place.boxBottom - c.y});
        kit.softGlowEllipse(c.x, c.y, rx, ry, look.special, 0.85);
        kit.softGlowEllipse(c.x, c.y, rx * 0.5, ry * 0.5, lighter(look.special, 0.5), 0.6);
    }
    const Rgb outline = darker(look.shirt, 0.7);
    const auto segment = [&](Point a, Point b, double width, Rgb colour) {
        const Point p = at(a), q = at(b);
        kit.capsule(p.x, p.y, q.x, q.y, width + 0.35 * limb, outline);
        kit.capsule(p.x, p.y, q.x, q.y, width, colour);
    };
    const auto leg = [&](Point hip, Point knee, Point foot, bool far) {
        const double k = far ? 0.8 : 1.0;
        const Rgb trousers = far ? darker(look.trousers, 0.25) : look.trousers;
        segment(hip, knee, limb * 1.25, trousers);
        segment(knee, foot, limb * 1.05, trousers);
        // The shoe points forward along the ground.
        const Point f = at(foot);
        const Rgb shoes = far ? darker(look.shoes, 0.25) : look.shoes;
        kit.capsule(f.x - 0.01 * scale, f.y, f.x + 0.055 * scale * k, f.y + 0.005 * scale, limb * 1.1,
                    darker(shoes, 0.5));
        kit.capsule(f.x - 0.01 * scale, f.y, f.x + 0.055 * scale * k, f.y + 0.005 * scale, limb * 0.8, shoes);
    };
    const auto arm = [&](Point shoulder, Point elbow, Point hand, bool far) {
        const Rgb sleeve = far ? darker(look.shirt, 0.25) : look.shirt;
        const Rgb skin = far ? darker(look.skin, 0.2) : look.skin;
        segment(shoulder, elbow, limb * 1.05, sleeve);
        segment(elbow, hand, limb * 0.85, skin);
        const Point h = at(hand);
        kit.fillEllipse(h.x, h.y, limb * 0.6, limb * 0.6, skin);
    };

    // Far limbs first, then the body, then the near limbs over it.
    arm(s.farShoulder, s.farElbow, s.farHand, true);
    leg(s.farHip, s.farKnee, s.farFoot, true);
    leg(s.hip, s.nearKnee, s.nearFoot, false);

    // The torso: a tapered shape from the hips to the shoulders.
    {
        cairo_t* cr = kit.cr();
        const Point hip = at(s.hip), sh = at(s.shoulder), neck = at(s.neck);
        const double dx = sh.x - hip.x, dy = sh.y - hip.y;
        const double len = std::max(1e-6, std::hypot(dx, dy));
        const double nx = -dy / len, ny = dx / len;
        const double hipHalf = 0.075 * look.bulk * scale, shoulderHalf = 0.095 * look.bulk * scale;
        const auto shape = [&](double grow) {
            cairo_new_path(cr);
            cairo_move_to(cr, hip.x + nx * (hipHalf + grow), hip.y + ny * (hipHalf + grow));
            cairo_line_to(cr, sh.x + nx * (shoulderHalf + grow), sh.y + ny * (shoulderHalf + grow));
            cairo_curve_to(cr, neck.x + nx * shoulderHalf * 0.5, neck.y + ny * shoulderHalf * 0.5 - grow,
                           neck.x - nx * shoulderHalf * 0.5, neck.y - ny * shoulderHalf * 0.5 - grow,
                           sh.x - nx * (shoulderHalf + grow), sh.y - ny * (shoulderHalf + grow));
            cairo_line_to(cr, hip.x - nx * (hipHalf + grow), hip.y - ny * (hipHalf + grow));
            cairo_close_path(cr);
        };
        shape(limb * 0.2);
        kit.setColour(outline);
        cairo_fill(cr);
        shape(0);
        cairo_pattern_t* shade = cairo_pattern_create_linear(sh.x + nx * shoulderHalf, sh.y + ny * shoulderHalf,
                                                             sh.x - nx * shoulderHalf, sh.y - ny * shoulderHalf);
        const Rgb lit = lighter(look.shirt, 0.25), dark = darker(look.shirt, 0.15);
        cairo_pattern_add_color_stop_rgb(shade, 0, lit.r / 255.0, lit.g / 255.0, lit.b / 255.0);
        cairo_pattern_add_color_stop_rgb(shade, 1, dark.r / 255.0, dark.g / 255.0, dark.b / 255.0);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
        if (look.stripes) {
            // Stripes along the body, clipped to the shirt.
            cairo_save(cr);
            shape(0);
            cairo_clip(cr);
            for (int i = -4; i <= 4; i += 2) {
                const double o = i * shoulderHalf / 4.5;
                kit.strokeLine(hip.x + nx * o - dx * 0.2, hip.y + ny * o - dy * 0.2, sh.x + nx * o + dx * 0.3,
                               sh.y + ny * o + dy * 0.3, shoulderHalf / 4.5, look.trim);
            }
            cairo_restore(cr);
        }
        // A stripe of the trim colour down the shirt, and a belt.
        const Point mid = at({(s.hip.x * 0.4 + s.shoulder.x * 0.6), (s.hip.y * 0.4 + s.shoulder.y * 0.6)});
        kit.strokeLine(hip.x + (mid.x - hip.x) * 0.15, hip.y + (mid.y - hip.y) * 0.15, sh.x, sh.y, limb * 0.45,
                       look.trim);
        kit.capsule(hip.x + nx * hipHalf, hip.y + ny * hipHalf, hip.x - nx * hipHalf, hip.y - ny * hipHalf,
                    limb * 0.6, darker(look.trousers, 0.4));
    }

    // The neck joins the head to the shoulders, so the head never floats.
    {
        const Point neck = at(s.neck), head = at(s.headCentre);
        kit.capsule(neck.x, neck.y, head.x, head.y, limb * 1.1, darker(look.skin, 0.6));
        kit.capsule(neck.x, neck.y, head.x, head.y, limb * 0.8, look.skin);
    }
    drawHead(kit, look, at(s.headCentre).x, at(s.headCentre).y, headR * scale,
             figurePose.tilt + figurePose.lean * 0.5 + figurePose.headTilt);

    arm(s.shoulder, s.nearElbow, s.nearHand, false);
    if (figurePose.disc == HeldDisc::InHand) {
        const Point h = at(s.nearHand);
        const double r = 0.07 * scale;
        kit.fillEllipse(h.x, h.y, r * 1.1, r * 0.75, {60, 60, 70});
        kit.fillEllipse(h.x, h.y, r, r * 0.65, {236, 236, 244});
        kit.fillEllipse(h.x, h.y, r * 0.5, r * 0.32, {200, 60, 60});
    }
    cairo_restore(mirror);
}
