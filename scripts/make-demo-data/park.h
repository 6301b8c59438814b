#ifndef PARK_H
#define PARK_H
// The demo park: one set of numbers for the background picture and the two map files, so the
// map's elements lie exactly on the features they name.
#include <cairo.h>
#include <stdint.h>

enum { kPictureWidth = 760, kPictureHeight = 560 };
// The demo shows its map at zoom 2 over the picture at its natural size (the control does not
// scale the picture with the zoom), so the map files hold picture pixels divided by this.
enum { kDemoZoom = 2 };
#define kPi 3.14159265358979323846

// The map file's shape kinds, with their numbers.
typedef enum { kPolygon = 1, kEllipse = 2, kRectangle = 3, kRoundRect = 4 } ShapeKind;

typedef struct {
    int x, y;
} Point;

// Points as the map file keeps them: polygon vertices; two corners for an ellipse or a
// rectangle; two corners and the corner ellipse's width and height for a rounded rectangle.
typedef struct {
    ShapeKind kind;
    int count;
    Point points[16];
} Shape;

// OLE colours: 0x00bbggrr, or 0x80000000 + index for a system colour.
#define OLE_RGB(r, g, b) ((uint32_t)(r) | ((uint32_t)(g) << 8) | ((uint32_t)(b) << 16))
enum { kSysWindow = 0x80000005u, kSysWindowText = 0x80000008u };

typedef struct {
    const char* caption; // UTF-8; written in Windows-1251
    int itemData;
    uint32_t back, fore, border;
    const Shape* shape;
} MapElement;

typedef struct {
    const char* name;
    const MapElement* elements;
    int count;
} MapFile;

// Walkways: a start point and cubic segments (two control points and an end point each).
typedef struct {
    double width;
    int segments;
    double start[2];
    double curves[6][6];
} Walk;

extern const Shape kNorthMeadow, kSunLawn, kPond, kIsland, kBoathouse, kTeaHouse, kGreenhouse, kFountain,
    kFountainSquare, kKiosk, kPergola, kTennisCourts, kPlayground, kVisitorCentre, kCarPark, kRoseGarden;
extern const Walk kWalks[];
extern const int kWalkCount;
// The pond's footpath, an ellipse around the water.
extern const double kPondLoop[4]; // centre x, centre y, radius x, radius y
extern const double kPondLoopWidth;
extern const MapFile kMapFiles[];
extern const int kMapFileCount;

// Shared path builders: every picture feature and every preview outline goes through them.
void ShapePath(cairo_t* cr, const Shape* shape);
void WalkPath(cairo_t* cr, const Walk* walk);
void PondLoopPath(cairo_t* cr);
void SetRgb(cairo_t* cr, int r, int g, int b);
void SetRgba(cairo_t* cr, int r, int g, int b, double alpha);

void DrawPark(cairo_t* cr);
int WriteMapFile(const char* path, const MapFile* map);
int WriteBmp(const char* path, cairo_surface_t* image);
int WritePreviews(cairo_surface_t* picture, const char* folder);

#endif
