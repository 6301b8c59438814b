/*
 * Copies a rectangle of the X root window into 32-bit pixels. A ScreenReader holds one connection
 * from construction to destruction, so repeated reads share it, while ReadScreen opens one for a
 * single read. A failed connection is not thrown: it stays as a null display, which Connected and
 * Read check.
 */
#include "tests/support/XScreenshot.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace support {

struct ScreenReader::Connection {
    Display* display = nullptr;
};

ScreenReader::ScreenReader() : m_connection(std::make_unique<Connection>()) {
    m_connection->display = XOpenDisplay(nullptr);
}

ScreenReader::~ScreenReader() {
    if (m_connection->display) XCloseDisplay(m_connection->display);
}

bool ScreenReader::Connected() const {
    return m_connection->display != nullptr;
}

bool ScreenReader::Read(int x, int y, int width, int height, std::vector<uint32_t>& pixels) {
    Display* display = m_connection->display;
    if (!display) return false;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, unsigned(width), unsigned(height),
                              AllPlanes, ZPixmap);
    if (!image) return false;
    pixels.resize(size_t(width) * size_t(height));
    // A 24-bit screen comes as 32 bits a pixel: rows are read whole, without XGetPixel.
    const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
    for (int row = 0; row < height; ++row) {
        // Rows are stepped by bytes_per_line, since X may pad a row beyond its pixels.
        const auto* line =
            reinterpret_cast<const uint32_t*>(image->data + ptrdiff_t(row) * image->bytes_per_line);
        for (int column = 0; column < width; ++column)
            pixels[size_t(row) * size_t(width) + size_t(column)] =
                (direct ? line[column] : uint32_t(XGetPixel(image, column, row))) & 0xFFFFFF;
    }
    // The image from XGetImage belongs to the caller, and this frees its pixel data too.
    XDestroyImage(image);
    return true;
}

bool ReadScreen(int x, int y, int width, int height, std::vector<uint32_t>& pixels) {
    ScreenReader reader;
    return reader.Read(x, y, width, height, pixels);
}

} // namespace support
