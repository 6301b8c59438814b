// Map files byte for byte: one line per element, CR LF after every line, text in Windows-1251.
#include "park.h"

#include <stdio.h>
#include <string.h>

// Reads one UTF-8 sequence; returns its length, 0 for a malformed one.
static int NextCodePoint(const unsigned char* s, unsigned* cp) {
    if (s[0] < 0x80) {
        *cp = s[0];
        return 1;
    }
    if ((s[0] & 0xE0) == 0xC0 && (s[1] & 0xC0) == 0x80) {
        *cp = ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu);
        return 2;
    }
    return 0;
}

// Windows-1251 for ASCII and the Russian letters; -1 for anything else, which the data must
// not hold.
static int Cp1251Byte(unsigned cp) {
    if (cp < 0x80) return (int)cp;
    if (cp >= 0x410 && cp <= 0x44F) return 0xC0 + (int)(cp - 0x410);
    if (cp == 0x401) return 0xA8;
    if (cp == 0x451) return 0xB8;
    return -1;
}

static int PutCp1251(FILE* f, const char* utf8) {
    const unsigned char* s = (const unsigned char*)utf8;
    while (*s) {
        unsigned cp;
        int n = NextCodePoint(s, &cp);
        int byte = n ? Cp1251Byte(cp) : -1;
        if (byte < 0) {
            fprintf(stderr, "not in Windows-1251: \"%s\"\n", utf8);
            return 0;
        }
        fputc(byte, f);
        s += n;
    }
    return 1;
}

// The box of the points that make the shape; a rounded rectangle's third point is a size.
static void Bounds(const Shape* shape, int box[4]) {
    int used = shape->kind == kPolygon ? shape->count : 2;
    box[0] = box[2] = shape->points[0].x;
    box[1] = box[3] = shape->points[0].y;
    for (int i = 1; i < used; i++) {
        const Point* p = &shape->points[i];
        if (p->x < box[0]) box[0] = p->x;
        if (p->x > box[2]) box[2] = p->x;
        if (p->y < box[1]) box[1] = p->y;
        if (p->y > box[3]) box[3] = p->y;
    }
}

// The line has no escapes, and the one-string form of a map finds its records by the marker
// letters, so a caption holds neither the separators nor those letters.
static int CaptionFits(const char* caption) {
    if (strpbrk(caption, "|\r\n") || strstr(caption, "Е") || strstr(caption, "В")) {
        fprintf(stderr, "caption cannot be stored: \"%s\"\n", caption);
        return 0;
    }
    return 1;
}

static int PutElement(FILE* f, const MapElement* e) {
    const Shape* shape = e->shape;
    fprintf(f, "%d|", (int)shape->kind);
    for (int i = 0; i < shape->count; i++)
        fprintf(f, i ? ",%d" : "%d", shape->points[i].x / kDemoZoom);
    fputc('/', f);
    for (int i = 0; i < shape->count; i++)
        fprintf(f, i ? ",%d" : "%d", shape->points[i].y / kDemoZoom);
    fputc('|', f);
    if (!CaptionFits(e->caption) || !PutCp1251(f, e->caption)) return 0;
    int box[4];
    Bounds(shape, box);
    // Colours are the signed value of the 32-bit OLE colour: system colours come out negative.
    fprintf(f, "|%d|%d,%d,%d,%d|%d|%d|%d|", e->itemData, box[0] / kDemoZoom, box[1] / kDemoZoom,
            box[2] / kDemoZoom, box[3] / kDemoZoom, (int32_t)e->back,
            (int32_t)e->fore, (int32_t)e->border);
    if (!PutCp1251(f, "ЕВ")) return 0;
    fputs("\r\n", f);
    return 1;
}

int WriteMapFile(const char* path, const MapFile* map) {
    FILE* f = fopen(path, "wb");
    if (!f) {
        perror(path);
        return 0;
    }
    int ok = 1;
    for (int i = 0; i < map->count && ok; i++)
        ok = PutElement(f, &map->elements[i]);
    if (fclose(f) != 0) ok = 0;
    return ok;
}
