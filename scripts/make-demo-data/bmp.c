// An uncompressed 24-bit bottom-up BMP (file header and 40-byte info header) from a cairo image.
#include "park.h"

#include <stdio.h>
#include <stdlib.h>

static void PutLe(unsigned char* at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++)
        at[i] = (unsigned char)(value >> (8 * i));
}

int WriteBmp(const char* path, cairo_surface_t* image) {
    cairo_surface_flush(image);
    int width = cairo_image_surface_get_width(image);
    int height = cairo_image_surface_get_height(image);
    int stride = cairo_image_surface_get_stride(image);
    const unsigned char* pixels = cairo_image_surface_get_data(image);
    uint32_t rowBytes = ((uint32_t)width * 3 + 3) & ~3u;
    uint32_t imageBytes = rowBytes * (uint32_t)height;

    unsigned char header[54] = {'B', 'M'};
    PutLe(header + 2, 54 + imageBytes, 4); // file size
    PutLe(header + 10, 54, 4);             // offset of the pixels
    PutLe(header + 14, 40, 4);             // info header size
    PutLe(header + 18, (uint32_t)width, 4);
    PutLe(header + 22, (uint32_t)height, 4); // positive: bottom row first
    PutLe(header + 26, 1, 2);                // planes
    PutLe(header + 28, 24, 2);               // bits per pixel
    PutLe(header + 34, imageBytes, 4);       // compression 0 (none) stays at offset 30
    PutLe(header + 38, 2835, 4);             // 72 dots per inch
    PutLe(header + 42, 2835, 4);

    FILE* f = fopen(path, "wb");
    if (!f) {
        perror(path);
        return 0;
    }
    unsigned char* row = calloc(rowBytes, 1);
    int ok = row && fwrite(header, sizeof header, 1, f) == 1;
    for (int y = height - 1; y >= 0 && ok; y--) {
        // cairo keeps opaque pixels as native 32-bit 0x00RRGGBB.
        const uint32_t* src = (const uint32_t*)(pixels + (size_t)y * stride);
        for (int x = 0; x < width; x++)
            PutLe(row + 3 * x, src[x] & 0xFFFFFFu, 3); // blue, green, red
        ok = fwrite(row, rowBytes, 1, f) == 1;
    }
    free(row);
    if (fclose(f) != 0) ok = 0;
    return ok;
}
