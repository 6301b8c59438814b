// Writes the demo's background picture (PNG and BMP) and its two map files into a folder;
// with --preview FOLDER it also writes check images of the maps over the picture there.
#include "park.h"

#include <stdio.h>
#include <string.h>

static int WriteAll(const char* folder, cairo_surface_t* picture) {
    char path[1024];
    snprintf(path, sizeof path, "%s/park.png", folder);
    int ok = cairo_surface_write_to_png(picture, path) == CAIRO_STATUS_SUCCESS;
    snprintf(path, sizeof path, "%s/park.bmp", folder);
    ok = WriteBmp(path, picture) && ok;
    for (int i = 0; i < kMapFileCount; i++) {
        snprintf(path, sizeof path, "%s/%s", folder, kMapFiles[i].name);
        ok = WriteMapFile(path, &kMapFiles[i]) && ok;
    }
    return ok;
}

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && strcmp(argv[2], "--preview") == 0)) {
        fprintf(stderr, "usage: %s OUTPUT-FOLDER [--preview FOLDER]\n", argv[0]);
        return 2;
    }
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth, kPictureHeight);
    cairo_t* cr = cairo_create(picture);
    DrawPark(cr);
    cairo_destroy(cr);
    int ok = cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS && WriteAll(argv[1], picture);
    if (ok && argc == 4) ok = WritePreviews(picture, argv[3]);
    cairo_surface_destroy(picture);
    if (!ok) fprintf(stderr, "make-demo-data: failed\n");
    return ok ? 0 : 1;
}
