// Check images, not shipped: each map's outlines over the picture, and the map roughly as the
// demo shows it (zoom 2, filled elements, captions turned upward in boxes taller than wide).
#include "park.h"

#include <math.h>
#include <stdio.h>

// Red is in the lowest byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33. Only the two
// system colours named in park.h are translated; another one would be read as plain colour bytes.
static void SetOle(cairo_t* cr, uint32_t colour) {
    // The classic scheme: window background white, window text black.
    if (colour == kSysWindow) colour = OLE_RGB(255, 255, 255);
    if (colour == kSysWindowText) colour = OLE_RGB(0, 0, 0);
    SetRgb(cr, colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Returns a scaled copy, so the shared map data stays as it is. A rounded rectangle's corner size
// is one of the points and grows too.
static Shape Zoomed(const Shape* shape, double zoom) {
    Shape result = *shape;
    for (int i = 0; i < result.count; i++) {
        result.points[i].x = (int)nearbyint(shape->points[i].x * zoom);
        result.points[i].y = (int)nearbyint(shape->points[i].y * zoom);
    }
    return result;
}

// The caller must have set the font on the context. The caption is centred in the shape's box and
// cut off at its edges.
static void Caption(cairo_t* cr, const MapElement* e, const Shape* shape, int opaque) {
    double x0, y0, x1, y1;
    ShapePath(cr, shape);
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    double w = x1 - x0, h = y1 - y0;
    // The box must be taller than wide by more than 1: 20 by 30 turns the text, 20 by 21 does not.
    int upward = w < h - 1;
    cairo_text_extents_t text;
    cairo_font_extents_t font;
    cairo_text_extents(cr, e->caption, &text);
    cairo_font_extents(cr, &font);
    double along = text.x_advance, across = font.height;
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, w, h);
    cairo_clip(cr);
    cairo_translate(cr, (x0 + x1) / 2, (y0 + y1) / 2);
    if (upward) cairo_rotate(cr, -kPi / 2);
    if (opaque) {
        SetOle(cr, e->back);
        cairo_rectangle(cr, -along / 2, -across / 2, along, across);
        cairo_fill(cr);
    }
    SetOle(cr, e->fore);
    // Text is placed by its baseline, so the ascent is added to the top of the centred line.
    cairo_move_to(cr, -along / 2, -across / 2 + font.ascent);
    cairo_show_text(cr, e->caption);
    cairo_restore(cr);
}

static int Save(cairo_surface_t* surface, const char* folder, const char* name, const char* suffix) {
    char path[1024];
    snprintf(path, sizeof path, "%s/%s-%s.png", folder, name, suffix);
    int ok = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
    if (ok) printf("preview %s\n", path);
    return ok;
}

// Draws on its own copy, so the picture stays clean for the next map.
static int OutlinePreview(cairo_surface_t* picture, const MapFile* map, const char* folder) {
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth, kPictureHeight);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 9);
    for (int i = 0; i < map->count; i++) {
        const MapElement* e = &map->elements[i];
        ShapePath(cr, e->shape);
        cairo_set_source_rgba(cr, 0.85, 0, 0.6, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        Caption(cr, e, e->shape, 0);
    }
    cairo_destroy(cr);
    int ok = Save(out, folder, map->name, "outline");
    cairo_surface_destroy(out);
    return ok;
}

static int ZoomPreview(cairo_surface_t* picture, const MapFile* map, const char* folder) {
    const double zoom = 2;
    cairo_surface_t* out =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth * (int)zoom, kPictureHeight * (int)zoom);
    cairo_t* cr = cairo_create(out);
    cairo_save(cr);
    cairo_scale(cr, zoom, zoom);
    cairo_set_source_surface(cr, picture, 0, 0);
    // Nearest keeps each picture pixel a sharp 2 by 2 block instead of blurring it.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    for (int i = 0; i < map->count; i++) {
        const MapElement* e = &map->elements[i];
        Shape shape = Zoomed(e->shape, zoom);
        ShapePath(cr, &shape);
        SetOle(cr, e->back);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        // With the clip on, only the inner half of the 2 wide border shows, one pixel inside the
        // shape. The path is kept through both the fill and the clip for the stroke to use.
        cairo_clip_preserve(cr);
        SetOle(cr, e->border);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
        Caption(cr, e, &shape, 1);
    }
    cairo_destroy(cr);
    int ok = Save(out, folder, map->name, "zoom2");
    cairo_surface_destroy(out);
    return ok;
}

// The earlier result is tested last, so a failure on one map doesn't stop the following maps from
// being written. Within a map, a failed outline image skips the zoomed one. The result is 1 only
// if every image was saved.
int WritePreviews(cairo_surface_t* picture, const char* folder) {
    int ok = 1;
    for (int i = 0; i < kMapFileCount; i++)
        ok = OutlinePreview(picture, &kMapFiles[i], folder) && ZoomPreview(picture, &kMapFiles[i], folder) &&
             ok;
    return ok;
}
