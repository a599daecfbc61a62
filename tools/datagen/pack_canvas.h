#pragma once
// An RGBA8 picture for the demo packs: opaque pure green (the transparent
// colour) everywhere a cell does not paint.
#include <cstdint>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
};

class PackCanvas {
public:
    PackCanvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& rgba() const { return rgba_; }

    // A placeholder cell: a filled ellipse with a dark outline and the label
    // in the middle; the rest of the cell stays transparent.
    // A hollow one keeps only a wide rim, so what lies under it stays in view.
    void paintPlaceholder(int left, int top, int right, int bottom, Rgb fill, int label,
                          bool hollow = false);
    // A soft ellipse, white in the middle fading to black at its rim: drawn
    // with the darkening blend it darkens the floor most under its centre.
    void paintSoftShadow(int left, int top, int right, int bottom);

private:
    void put(int x, int y, Rgb colour);
    void paintNumber(int centreX, int centreY, int scale, int number, Rgb colour);

    int width_, height_;
    std::vector<uint8_t> rgba_;
};
