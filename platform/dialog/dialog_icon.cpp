#include "platform/dialog/dialog_icon.h"

#include <cmath>

namespace platform {

namespace {

// One icon image: an orange disc with a dark rim and a pale highlight on a
// transparent ground, drawn per pixel so no image file has to ship.
GdkPixbuf* drawDisc(int size) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, size, size);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    const double centre = (size - 1) / 2.0;
    const double radius = size / 2.0 - 0.5;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            guchar* p = pixels + y * stride + x * 4;
            const double d = std::hypot(x - centre, y - centre) / radius;
            const double h = std::hypot(x - centre * 0.7, y - centre * 0.7) / radius;
            guchar r = 0, g = 0, b = 0, a = 0;
            if (d <= 1.0) {
                a = 255;
                if (d > 0.82) {
                    r = 90, g = 40, b = 10;  // rim
                } else if (h < 0.28) {
                    r = 255, g = 236, b = 190;  // highlight
                } else if (std::abs(d - 0.55) < 0.06) {
                    r = 200, g = 90, b = 20;  // groove
                } else {
                    r = 245, g = 140, b = 40;
                }
            }
            p[0] = r, p[1] = g, p[2] = b, p[3] = a;
        }
    }
    return pixbuf;
}

}  // namespace

GList* makeDialogIcons() {
    GList* icons = nullptr;
    icons = g_list_append(icons, drawDisc(32));
    icons = g_list_append(icons, drawDisc(16));
    return icons;
}

}  // namespace platform
