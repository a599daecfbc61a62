// Writes the whole screen of the X display in $DISPLAY as a PNG file:
// vorn_screenshot OUT.png. The README's pictures are taken with it.
// Before Xlib, whose macro None would clash with the image fault names.
#include "platform/image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <vector>


namespace {

// The share of a pixel that a channel's mask selects, as 0..255.
uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    const unsigned long top = mask >> shift;
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / top);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorn_screenshot OUT.png\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "vorn_screenshot: no X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "vorn_screenshot: cannot read the screen\n");
        XCloseDisplay(display);
        return 1;
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(image->width) * image->height * 4);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            uint8_t* out = &rgba[(static_cast<size_t>(y) * image->width + x) * 4];
            out[0] = channel(pixel, image->red_mask);
            out[1] = channel(pixel, image->green_mask);
            out[2] = channel(pixel, image->blue_mask);
            out[3] = 255;
        }
    const int width = image->width, height = image->height;
    XDestroyImage(image);
    XCloseDisplay(display);
    std::vector<uint8_t> png;
    std::FILE* file = nullptr;
    const bool ok = platform::encodePng(rgba.data(), width, height, png) &&
                    (file = std::fopen(argv[1], "wb")) != nullptr &&
                    std::fwrite(png.data(), 1, png.size(), file) == png.size();
    if (file && std::fclose(file) != 0) return 1;
    if (!ok) std::fprintf(stderr, "vorn_screenshot: cannot write %s\n", argv[1]);
    return ok ? 0 : 1;
}
