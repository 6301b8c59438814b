// The background picture: a park seen from above, soft colours, no text.
#include "park.h"

#include <math.h>
#include <stddef.h>

// These three shapes belong to the picture alone, so they are static here and absent from park.h.
// TreeFits lists them too, which keeps trees off them.
static const Shape kEntrance = {kRectangle, 2, {{400, 470}, {470, 516}}};
static const Shape kDrive = {kRectangle, 2, {{100, 498}, {140, 524}}};
static const Shape kTerrace = {kRectangle, 2, {{566, 100}, {654, 122}}};
// The entrance ends at y 516, on the pavement's top edge, while the drive runs on to 524 and so
// crosses the pavement to the road. Change these together.
enum { kPavementTop = 516, kRoadTop = 524 };

// A fixed sequence, so every run draws the same picture.
static uint32_t gSeed = 20240611u;
// A xorshift step on the shared seed, which must not be zero, as zero would only yield zeros. The
// low 24 bits divided by 2^24 give a value from 0 up to but not including 1, so (int)(Random01() *
// 4) stays within 0 to 3. Each call moves the sequence on, so one more or one fewer call changes
// what is drawn after it.
static double Random01(void) {
    gSeed ^= gSeed << 13;
    gSeed ^= gSeed >> 17;
    gSeed ^= gSeed << 5;
    return (gSeed & 0xFFFFFFu) / (double)0x1000000;
}
static double RandomIn(double low, double high) {
    return low + (high - low) * Random01();
}

// cairo_fill also empties the current path, so the next shape starts from nothing.
static void FillShape(cairo_t* cr, const Shape* shape, int r, int g, int b) {
    ShapePath(cr, shape);
    SetRgb(cr, r, g, b);
    cairo_fill(cr);
}

// Takes a corner and a size, unlike a Shape, which holds two corners; callers with corners must
// subtract first.
static void FillBox(cairo_t* cr, double x, double y, double w, double h, int r, int g, int b) {
    SetRgb(cr, r, g, b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// Equal boxes side by side, `step` apart.
static void FillRow(cairo_t* cr, int count, double x, double y, double w, double h, double step, int r, int g,
                    int b) {
    // The step runs from left edge to left edge, not from gap to gap: the swing seats, 7 wide with
    // step 14 from 277, start at 277, 291 and 305.
    for (int i = 0; i < count; i++)
        FillBox(cr, x + step * i, y, w, h, r, g, b);
}

// Cairo wants channels from 0 to 1, so the 0 to 255 values are divided by 255.
static void AddStop(cairo_pattern_t* pattern, double offset, int r, int g, int b) {
    cairo_pattern_add_color_stop_rgb(pattern, offset, r / 255.0, g / 255.0, b / 255.0);
}

// Fills the shape with the pattern and lets the pattern go.
static void FillWith(cairo_t* cr, const Shape* shape, cairo_pattern_t* pattern) {
    // The context takes its own reference to the pattern in cairo_set_source, so the caller's can
    // be dropped here. Callers must not use the pattern afterwards.
    ShapePath(cr, shape);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

// The line is centred on the outline, so half the width falls outside the shape. Callers that want
// only one half visible clip first or paint over the other half.
static void StrokeShape(cairo_t* cr, const Shape* shape, double width, int r, int g, int b, double alpha) {
    ShapePath(cr, shape);
    SetRgba(cr, r, g, b, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The middle and half the size of an ellipse's box.
static void EllipseBox(const Shape* ellipse, double* cx, double* cy, double* rx, double* ry) {
    // Expects the top left corner first; swapped corners would give negative radii. Dividing by
    // 2.0 keeps half pixels: a box from 10 to 25 has its centre at 17.5 and a radius of 7.5.
    const Point* p = ellipse->points;
    *cx = (p[0].x + p[1].x) / 2.0;
    *cy = (p[0].y + p[1].y) / 2.0;
    *rx = (p[1].x - p[0].x) / 2.0;
    *ry = (p[1].y - p[0].y) / 2.0;
}

// Only adds to the path; the caller strokes or fills. The new sub-path keeps cairo from drawing a
// line from the previous point to the arc, so several discs can be gathered into one path.
static void Disc(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * kPi);
}

// The offset applies only while the path is built. Cairo keeps the path through cairo_restore,
// already placed, so the fill lands at the shifted spot. Call this before drawing the body, or the
// shadow darkens it.
static void Shadow(cairo_t* cr, const Shape* shape, double dx, double dy) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    ShapePath(cr, shape);
    cairo_restore(cr);
    SetRgba(cr, 40, 60, 30, 0.22);
    cairo_fill(cr);
}

// Paints the whole surface, so it has to come before everything else. The 700 faint discs, light
// or dark with even odds, overlap into a mottled lawn.
static void DrawGrass(cairo_t* cr) {
    SetRgb(cr, 192, 219, 158);
    cairo_paint(cr);
    for (int i = 0; i < 700; i++) {
        double x = RandomIn(0, kPictureWidth), y = RandomIn(0, kPictureHeight);
        int light = Random01() < 0.5;
        Disc(cr, x, y, RandomIn(6, 22));
        SetRgba(cr, light ? 206 : 176, light ? 229 : 206, light ? 170 : 144, 0.22);
        cairo_fill(cr);
    }
}

// The pavement takes the 8 pixels from 516 to 524 and the road the rest, down to the picture's
// lower edge.
static void DrawRoad(cairo_t* cr) {
    FillBox(cr, 0, kPavementTop, kPictureWidth, kRoadTop - kPavementTop, 216, 212, 204);
    FillBox(cr, 0, kRoadTop, kPictureWidth, kPictureHeight - kRoadTop, 148, 151, 158);
    FillBox(cr, 0, kRoadTop, kPictureWidth, 1.5, 186, 184, 178);
    double dash[] = {18, 14};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2);
    SetRgba(cr, 244, 242, 230, 0.9);
    cairo_move_to(cr, 0, 543);
    cairo_line_to(cr, kPictureWidth, 543);
    cairo_stroke(cr);
    // The dash pattern is part of the context's state. Left on, it would break up every later
    // outline and also the cairo_in_stroke tests in TreeFits.
    cairo_set_dash(cr, NULL, 0, 0);
    // A zebra crossing in front of the entrance.
    SetRgba(cr, 244, 242, 230, 0.9);
    // Stripes start at 410, 419 and so on to 455, six in all, the last ending at 460, within the
    // entrance's span of 400 to 470.
    for (double x = 410; x < 462; x += 9)
        cairo_rectangle(cr, x, 527, 5, 30);
    cairo_fill(cr);
}

static void DrawCar(cairo_t* cr, double x, double y, int r, int g, int b) {
    // A Shape holds whole numbers, so the body drops any fraction of x and y while the windows
    // below keep it. DrawCarPark passes whole values, which keeps the two aligned. The third point
    // is the corner ellipse's size, not a position.
    const Shape body = {kRoundRect, 3, {{(int)x, (int)y}, {(int)x + 12, (int)y + 24}, {6, 8}}};
    Shadow(cr, &body, 1.5, 1.5);
    FillShape(cr, &body, r, g, b);
    SetRgba(cr, 60, 70, 90, 0.75);
    cairo_rectangle(cr, x + 2, y + 6, 8, 5);
    cairo_rectangle(cr, x + 2, y + 17, 8, 3);
    cairo_fill(cr);
}

// Runs after DrawRoad, because the drive lies over the pavement. The drive is filled before the
// car park, so the car park's pale border stays unbroken where they meet.
static void DrawCarPark(cairo_t* cr) {
    FillShape(cr, &kDrive, 160, 162, 168);
    FillShape(cr, &kCarPark, 160, 162, 168);
    StrokeShape(cr, &kCarPark, 2, 214, 212, 204, 1);
    int x0 = kCarPark.points[0].x, y0 = kCarPark.points[0].y;
    int x1 = kCarPark.points[1].x, y1 = kCarPark.points[1].y;
    SetRgba(cr, 246, 246, 240, 0.85);
    cairo_set_line_width(cr, 1.2);
    // Bay lines stand 20 apart, 32 long, in one row along the top edge and one along the bottom.
    // The first is 8 in from the left and none comes closer than 8 to the right edge.
    for (int x = x0 + 8; x <= x1 - 8; x += 20) {
        cairo_move_to(cr, x, y0 + 2);
        cairo_line_to(cr, x, y0 + 34);
        cairo_move_to(cr, x, y1 - 2);
        cairo_line_to(cr, x, y1 - 34);
    }
    cairo_stroke(cr);
    // Each entry is the bay number from the left, the row (0 top, 1 bottom) and the car's red,
    // green and blue.
    static const int kCars[][5] = {{0, 0, 214, 96, 88},   {2, 0, 102, 140, 200}, {3, 0, 240, 240, 236},
                                   {6, 0, 232, 196, 92},  {1, 1, 120, 120, 126}, {4, 1, 150, 196, 150},
                                   {5, 1, 240, 240, 236}, {7, 1, 196, 120, 170}};
    for (unsigned i = 0; i < sizeof kCars / sizeof kCars[0]; i++) {
        const int* c = kCars[i];
        // The extra 4 centres a 12 wide car in a 20 wide bay: bay 2 gives x0 + 8 + 40 + 4 = x0 +
        // 52, with 4 free on either side. In both rows the 24 long car ends 6 from the car park's
        // edge.
        double x = x0 + 8 + 20 * c[0] + 4, y = c[1] ? y1 - 30 : y0 + 6;
        DrawCar(cr, x, y, c[2], c[3], c[4]);
    }
}

// The round cap set here stays on for later strokes, including the stroke tests in TreeFits, so
// the clearance around a walk's end is round as well.
static void DrawWalks(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Edges first for every walk, then the surfaces, so that crossings join cleanly.
    for (int pass = 0; pass < 2; pass++) {
        // Three more in width leaves a rim of 1.5 on each side once the second pass has covered
        // the middle.
        double extra = pass == 0 ? 3 : 0;
        if (pass == 0)
            SetRgb(cr, 204, 190, 152);
        else
            SetRgb(cr, 238, 228, 200);
        PondLoopPath(cr);
        cairo_set_line_width(cr, kPondLoopWidth + extra);
        cairo_stroke(cr);
        for (int i = 0; i < kWalkCount; i++) {
            WalkPath(cr, &kWalks[i]);
            cairo_set_line_width(cr, kWalks[i].width + extra);
            cairo_stroke(cr);
        }
        ShapePath(cr, &kEntrance);
        ShapePath(cr, &kFountainSquare);
        // The entrance and the square have areas rather than widths: their edge is a line of 3 on
        // the outline, and the later fill hides its inner half. That leaves the same 1.5 rim as on
        // the walks.
        if (pass == 0) {
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
    }
    // Paving rings on the square.
    double cx, cy, rx, ry;
    EllipseBox(&kFountainSquare, &cx, &cy, &rx, &ry);
    SetRgba(cr, 206, 194, 166, 0.8);
    cairo_set_line_width(cr, 1);
    // Gives rings at rx - 20, rx - 14, rx - 8 and rx - 2. They are circles, so the square's box
    // should be as wide as it is high.
    for (double radius = rx - 20; radius < rx; radius += 6)
        Disc(cr, cx, cy, radius);
    cairo_stroke(cr);
}

// The clip holds the paint and the stripes to the lawn. It is lifted before the outline is
// stroked, so the outline shows at its full width.
static void DrawLawn(cairo_t* cr, const Shape* lawn) {
    cairo_save(cr);
    ShapePath(cr, lawn);
    cairo_clip(cr);
    SetRgb(cr, 180, 214, 138);
    cairo_paint(cr);
    SetRgba(cr, 196, 226, 156, 0.7);
    // Each stripe is 11 wide and leans right by 0.6 of the picture's height, 336 pixels, on its
    // way down. Starting at -560 therefore still covers the lower left corner. Stripes are laid
    // from the picture's origin, not the lawn's, so they line up across both lawns.
    for (double x = -kPictureHeight; x < kPictureWidth; x += 22) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 11, 0);
        cairo_line_to(cr, x + 11 + kPictureHeight * 0.6, kPictureHeight);
        cairo_line_to(cr, x + kPictureHeight * 0.6, kPictureHeight);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    StrokeShape(cr, lawn, 1.5, 120, 160, 90, 0.5);
}

static void DrawPond(cairo_t* cr) {
    double cx, cy, rx, ry;
    EllipseBox(&kPond, &cx, &cy, &rx, &ry);
    // Reeds and a sandy shore around the water.
    cairo_save(cr);
    // Scaling a unit circle makes the ellipse, 7 wider than the water on every side. The scale is
    // undone before the fill, as the finished path no longer depends on it.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx + 7, ry + 7);
    Disc(cr, 0, 0, 1);
    cairo_restore(cr);
    SetRgb(cr, 206, 204, 160);
    cairo_fill(cr);
    // The light inner circle sits up and to the left of the middle, so the water looks lit from
    // the top left, matching shadows that fall down and right.
    cairo_pattern_t* water = cairo_pattern_create_radial(cx - 30, cy - 20, 10, cx, cy, rx);
    AddStop(water, 0, 160, 204, 232);
    AddStop(water, 1, 110, 164, 208);
    FillWith(cr, &kPond, water);
    // Ripples.
    SetRgba(cr, 255, 255, 255, 0.35);
    cairo_set_line_width(cr, 1.2);
    static const double kRipples[][3] = {{160, 200, 14}, {204, 184, 12}, {180, 270, 10}, {290, 190, 9}};
    for (int i = 0; i < 4; i++) {
        // Without a new sub-path, straight lines would join the ripples. With y pointing down,
        // angles from 1.1 to 1.7 pi trace the upper part of each circle.
        cairo_new_sub_path(cr);
        cairo_arc(cr, kRipples[i][0], kRipples[i][1], kRipples[i][2], kPi * 1.1, kPi * 1.7);
    }
    cairo_stroke(cr);
    // Water lilies near the western shore.
    static const double kLilies[][3] = {{132, 232, 5}, {140, 246, 4}, {128, 216, 3.5}, {150, 262, 4.5}};
    for (int i = 0; i < 4; i++) {
        // Starting at the centre and leaving out the first 0.4 radians, about 23 degrees, cuts the
        // notch out of the leaf.
        cairo_move_to(cr, kLilies[i][0], kLilies[i][1]);
        cairo_arc(cr, kLilies[i][0], kLilies[i][1], kLilies[i][2], 0.4, 2 * kPi);
        cairo_close_path(cr);
    }
    SetRgb(cr, 112, 168, 100);
    cairo_fill(cr);
    SetRgb(cr, 246, 200, 220);
    // The flower sits at the centre of the second leaf, so both must move together.
    Disc(cr, 140, 246, 1.5);
    cairo_fill(cr);
    // The island.
    FillShape(cr, &kIsland, 176, 204, 136);
    StrokeShape(cr, &kIsland, 3, 206, 204, 160, 1);
}

static void DrawRoseGarden(cairo_t* cr) {
    FillShape(cr, &kRoseGarden, 236, 228, 208);
    // Half of this 6 wide hedge lies inside the outline, which leaves 7 of path before the beds,
    // as they start 10 in.
    StrokeShape(cr, &kRoseGarden, 6, 98, 142, 82, 1);
    int x0 = kRoseGarden.points[0].x, y0 = kRoseGarden.points[0].y;
    int x1 = kRoseGarden.points[1].x, y1 = kRoseGarden.points[1].y;
    double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    // Four beds around a round centre bed.
    static const int kBeds[][4] = {{10, 10, -6, -6}, {6, 10, -10, -6}, {10, 6, -6, -10}, {6, 6, -10, -10}};
    for (int i = 0; i < 4; i++) {
        // The low bit of i picks the column and the high bit the row. Bed 1 is the upper right
        // one: from cx + 6 to x1 - 10 across and from y0 + 10 to cy - 6 down. The 6 on either side
        // of the centre lines makes paths 12 wide.
        double left = i % 2 ? cx + kBeds[i][0] : x0 + kBeds[i][0];
        double top = i / 2 ? cy + kBeds[i][1] : y0 + kBeds[i][1];
        double right = i % 2 ? x1 + kBeds[i][2] : cx + kBeds[i][2];
        double bottom = i / 2 ? y1 + kBeds[i][3] : cy + kBeds[i][3];
        FillBox(cr, left, top, right - left, bottom - top, 124, 164, 96);
        for (double y = top + 4; y < bottom - 2; y += 6)
            for (double x = left + 4; x < right - 2; x += 6) {
                // Random01 stays below 1, so pick is 0, 1 or 2. Each rose uses one number of the
                // shared sequence, so changing the beds or their spacing also changes the
                // pergola's roses and the woods.
                int pick = (int)(Random01() * 3);
                SetRgb(cr,
                       pick == 0   ? 226
                       : pick == 1 ? 240
                                   : 200,
                       pick == 0   ? 92
                       : pick == 1 ? 170
                                   : 60,
                       pick == 0   ? 120
                       : pick == 1 ? 190
                                   : 80);
                Disc(cr, x, y, 1.8);
                cairo_fill(cr);
            }
    }
    // This path-coloured disc trims the beds' inner corners, which lie about 8.5 from the centre,
    // well within its radius of 13. It must follow the beds and precede the centre bed.
    SetRgb(cr, 236, 228, 208);
    Disc(cr, cx, cy, 13);
    cairo_fill(cr);
    SetRgb(cr, 124, 164, 96);
    Disc(cr, cx, cy, 9);
    cairo_fill(cr);
    SetRgb(cr, 240, 170, 190);
    Disc(cr, cx, cy, 4);
    cairo_fill(cr);
}

// Only the ground and its border come from kPlayground. The equipment has fixed picture
// coordinates and must be moved by hand if the shape moves.
static void DrawPlayground(cairo_t* cr) {
    FillShape(cr, &kPlayground, 238, 220, 170);
    StrokeShape(cr, &kPlayground, 2, 196, 168, 112, 1);
    // Sandpit.
    FillBox(cr, 266, 428, 34, 30, 226, 200, 140);
    SetRgb(cr, 176, 134, 92);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, 266, 428, 34, 30);
    cairo_stroke(cr);
    // Swings: a frame with three seats.
    cairo_set_line_width(cr, 2.5);
    SetRgb(cr, 120, 132, 150);
    cairo_move_to(cr, 270, 398);
    cairo_line_to(cr, 318, 398);
    cairo_stroke(cr);
    FillRow(cr, 3, 277, 404, 7, 4, 14, 214, 96, 88);
    // Slide and its ladder.
    FillBox(cr, 336, 396, 10, 34, 96, 150, 210);
    SetRgb(cr, 120, 132, 150);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 335, 430, 12, 12);
    cairo_stroke(cr);
    // Roundabout.
    SetRgb(cr, 232, 196, 92);
    Disc(cr, 334, 456, 9);
    cairo_fill(cr);
    SetRgb(cr, 176, 134, 92);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 4; i++) {
        cairo_move_to(cr, 334, 456);
        // Four spokes a quarter turn apart, all turned by 0.3 radians so that they don't stand
        // upright.
        cairo_line_to(cr, 334 + 9 * cos(i * kPi / 2 + 0.3), 456 + 9 * sin(i * kPi / 2 + 0.3));
    }
    cairo_stroke(cr);
}

static void DrawCourt(cairo_t* cr, double x0, double y0, double x1, double y1) {
    FillBox(cr, x0, y0, x1 - x0, y1 - y0, 198, 120, 92);
    double inset = 5, alley = 5;
    double l = x0 + inset, r = x1 - inset, t = y0 + inset, b = y1 - inset;
    // For the upper court, 258 to 343, the lines run from 263 to 338. So mid is 300.5 and service
    // 20.25, which puts the service lines at 280.25 and 320.75.
    double mid = (t + b) / 2, service = (b - t) * 0.27;
    SetRgb(cr, 250, 248, 240);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, l, t, r - l, b - t);
    cairo_move_to(cr, l + alley, t);
    cairo_line_to(cr, l + alley, b);
    cairo_move_to(cr, r - alley, t);
    cairo_line_to(cr, r - alley, b);
    cairo_move_to(cr, l + alley, mid - service);
    cairo_line_to(cr, r - alley, mid - service);
    cairo_move_to(cr, l + alley, mid + service);
    cairo_line_to(cr, r - alley, mid + service);
    cairo_move_to(cr, (l + r) / 2, mid - service);
    cairo_line_to(cr, (l + r) / 2, mid + service);
    cairo_stroke(cr);
    SetRgb(cr, 60, 60, 60);
    cairo_set_line_width(cr, 1.5);
    // The net comes last, over the white lines, and reaches 2 past them on each side.
    cairo_move_to(cr, l - 2, mid);
    cairo_line_to(cr, r + 2, mid);
    cairo_stroke(cr);
}

static void DrawTennis(cairo_t* cr) {
    FillShape(cr, &kTennisCourts, 104, 150, 104);
    StrokeShape(cr, &kTennisCourts, 1.5, 70, 96, 70, 1);
    // Fixed coordinates with a gap of 4 between the courts; they don't follow kTennisCourts when
    // it changes.
    DrawCourt(cr, 668, 258, 724, 343);
    DrawCourt(cr, 668, 347, 724, 432);
}

static void DrawFountain(cairo_t* cr) {
    // The rim is stroked before the water, which then covers its inner half and leaves 2.5 showing
    // outside.
    StrokeShape(cr, &kFountain, 5, 196, 192, 182, 1);
    double cx, cy, rx, ry;
    EllipseBox(&kFountain, &cx, &cy, &rx, &ry);
    cairo_pattern_t* water = cairo_pattern_create_radial(cx, cy, 2, cx, cy, rx);
    AddStop(water, 0, 220, 240, 250);
    AddStop(water, 1, 130, 186, 226);
    FillWith(cr, &kFountain, water);
    SetRgb(cr, 196, 192, 182);
    Disc(cr, cx, cy, 5);
    cairo_fill(cr);
    SetRgba(cr, 255, 255, 255, 0.6);
    cairo_set_line_width(cr, 1);
    Disc(cr, cx, cy, 10);
    Disc(cr, cx, cy, 15);
    cairo_stroke(cr);
}

// The terrace comes before the shadow, so that the tea house casts its shadow on it. The tables
// are placed from the tea house's corners, the terrace from its own, so moving one means moving
// the other.
static void DrawTeaHouse(cairo_t* cr) {
    int x0 = kTeaHouse.points[0].x, y0 = kTeaHouse.points[0].y;
    int x1 = kTeaHouse.points[1].x, y1 = kTeaHouse.points[1].y;
    // The terrace in front, with little tables.
    FillShape(cr, &kTerrace, 230, 220, 196);
    StrokeShape(cr, &kTerrace, 1, 204, 190, 152, 1);
    for (int i = 0; i < 4; i++) {
        SetRgb(cr, 250, 250, 246);
        Disc(cr, x0 + 10 + 20 * i, y1 + 11, 4);
        cairo_fill(cr);
    }
    Shadow(cr, &kTeaHouse, 4, 4);
    // A hipped roof: four faces meeting on a ridge.
    double half = (y1 - y0) / 2.0, cy = y0 + half;
    // The ridge ends lie half the depth in from each side, which makes the hips run at 45 degrees:
    // a roof 80 by 40 has its ridge from x0 + 20 to x0 + 60. The house must be wider than deep, or
    // the ridge ends cross. The two end faces are triangles that repeat their last point, so one
    // loop can draw all four.
    double faces[4][8] = {{x0, y0, x1, y0, x1 - half, cy, x0 + half, cy},
                          {x1, y0, x1, y1, x1 - half, cy, x1 - half, cy},
                          {x1, y1, x0, y1, x0 + half, cy, x1 - half, cy},
                          {x0, y1, x0, y0, x0 + half, cy, x0 + half, cy}};
    static const int kTones[4][3] = {{222, 150, 118}, {200, 126, 98}, {190, 116, 90}, {212, 140, 110}};
    for (int i = 0; i < 4; i++) {
        cairo_move_to(cr, faces[i][0], faces[i][1]);
        for (int k = 2; k < 8; k += 2)
            cairo_line_to(cr, faces[i][k], faces[i][k + 1]);
        cairo_close_path(cr);
        SetRgb(cr, kTones[i][0], kTones[i][1], kTones[i][2]);
        cairo_fill(cr);
    }
    SetRgba(cr, 150, 86, 64, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x0 + half, cy);
    cairo_line_to(cr, x1 - half, cy);
    cairo_stroke(cr);
}

static void DrawGreenhouse(cairo_t* cr) {
    int x0 = kGreenhouse.points[0].x, y0 = kGreenhouse.points[0].y;
    int x1 = kGreenhouse.points[1].x, y1 = kGreenhouse.points[1].y;
    Shadow(cr, &kGreenhouse, 4, 4);
    // Only x changes along this gradient, so the glass is brightest down the middle line, where
    // the ridge is drawn.
    cairo_pattern_t* glass = cairo_pattern_create_linear(x0, 0, x1, 0);
    AddStop(glass, 0, 216, 240, 236);
    AddStop(glass, 0.5, 236, 250, 246);
    AddStop(glass, 1, 190, 220, 214);
    FillWith(cr, &kGreenhouse, glass);
    SetRgba(cr, 150, 190, 184, 0.9);
    cairo_set_line_width(cr, 1);
    for (int y = y0 + 8; y < y1; y += 8) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    cairo_move_to(cr, (x0 + x1) / 2.0, y0);
    cairo_line_to(cr, (x0 + x1) / 2.0, y1);
    cairo_stroke(cr);
    // Drawn last, to cover the ends of the glazing bars.
    StrokeShape(cr, &kGreenhouse, 1.5, 120, 170, 160, 1);
}

static void DrawVisitorCentre(cairo_t* cr) {
    Shadow(cr, &kVisitorCentre, 4, 4);
    FillShape(cr, &kVisitorCentre, 226, 220, 212);
    // A parapet just inside the roof's edge.
    cairo_save(cr);
    // With the clip on, only the inner half of the 6 wide line shows, a band of 3.
    ShapePath(cr, &kVisitorCentre);
    cairo_clip(cr);
    StrokeShape(cr, &kVisitorCentre, 6, 196, 188, 178, 1);
    cairo_restore(cr);
    FillRow(cr, 3, 496, 422, 12, 20, 16, 150, 170, 196);
    FillBox(cr, 568, 424, 26, 14, 180, 176, 170);
    // Solar panels on the low wing.
    FillRow(cr, 4, 492, 468, 14, 18, 17, 84, 100, 140);
    SetRgba(cr, 200, 210, 230, 0.6);
    cairo_set_line_width(cr, 0.6);
    for (int i = 0; i < 4; i++) {
        // The same start, step and width as the panels above: 492 to 506 for the first, then 17
        // further each time, at half their height.
        cairo_move_to(cr, 492 + 17 * i, 477);
        cairo_line_to(cr, 506 + 17 * i, 477);
    }
    cairo_stroke(cr);
}

// The jetty starts at a fixed x of 300 and ends at the boathouse's left wall, so that wall must
// stay to the right of 300. It also needs the pond to be painted already.
static void DrawBoathouse(cairo_t* cr) {
    int x0 = kBoathouse.points[0].x, y0 = kBoathouse.points[0].y;
    int x1 = kBoathouse.points[1].x, y1 = kBoathouse.points[1].y;
    // The jetty reaches into the water.
    FillBox(cr, 300, 193, x0 - 300, 12, 196, 166, 124);
    SetRgba(cr, 150, 120, 84, 0.8);
    cairo_set_line_width(cr, 0.8);
    for (int x = 303; x < x0; x += 4) {
        cairo_move_to(cr, x, 193);
        cairo_line_to(cr, x, 205);
    }
    cairo_stroke(cr);
    Shadow(cr, &kBoathouse, 3, 3);
    double cy = (y0 + y1) / 2.0;
    // Two tones split at the middle line suggest a pitched roof, with the upper half lit.
    FillBox(cr, x0, y0, x1 - x0, cy - y0, 176, 124, 88);
    FillBox(cr, x0, cy, x1 - x0, y1 - cy, 156, 106, 74);
    SetRgba(cr, 120, 80, 50, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x0, cy);
    cairo_line_to(cr, x1, cy);
    cairo_stroke(cr);
}

static void DrawKiosk(cairo_t* cr) {
    int x0 = kKiosk.points[0].x, y0 = kKiosk.points[0].y;
    int x1 = kKiosk.points[1].x, y1 = kKiosk.points[1].y;
    Shadow(cr, &kKiosk, 3, 3);
    // A striped awning.
    FillBox(cr, x0, y0, x1 - x0, y1 - y0, 250, 250, 244);
    // Six coloured, six white. The last stripe is cut at the edge: on a kiosk 40 wide the stripes
    // start at 0, 12, 24 and 36, and the last is only 4 wide.
    for (int x = x0; x < x1; x += 12)
        FillBox(cr, x, y0, x + 6 > x1 ? x1 - x : 6, y1 - y0, 236, 150, 130);
    StrokeShape(cr, &kKiosk, 1, 176, 110, 96, 1);
}

// Only the beams are painted, so the shaded ground shows between them; the shadow covers the whole
// footprint.
static void DrawPergola(cairo_t* cr) {
    int x0 = kPergola.points[0].x, y0 = kPergola.points[0].y;
    int x1 = kPergola.points[1].x, y1 = kPergola.points[1].y;
    SetRgba(cr, 40, 60, 30, 0.18);
    cairo_rectangle(cr, x0 + 3, y0 + 3, x1 - x0, y1 - y0);
    cairo_fill(cr);
    SetRgb(cr, 150, 112, 76);
    cairo_rectangle(cr, x0, y0, 4, y1 - y0);
    cairo_rectangle(cr, x1 - 4, y0, 4, y1 - y0);
    // Crossbeams are 3 thick, 9 apart and stick out 2 on both sides. The condition drops a beam
    // that would pass the lower edge.
    for (int y = y0; y + 3 <= y1; y += 9)
        cairo_rectangle(cr, x0 - 2, y, x1 - x0 + 4, 3);
    cairo_fill(cr);
    // Climbing roses along the beams.
    for (int y = y0 + 4; y < y1; y += 7) {
        for (int side = 0; side < 2; side++) {
            double x = side ? x1 - 2 : x0 + 2;
            SetRgba(cr, 96, 150, 84, 0.9);
            Disc(cr, x + RandomIn(-1.5, 1.5), y + RandomIn(-2, 2), RandomIn(2.5, 4));
            cairo_fill(cr);
            // About four clumps in ten get a blossom. A blossom takes a further random number, so
            // this outcome also shifts the numbers that DrawWoods receives.
            if (Random01() < 0.4) {
                SetRgb(cr, 234, 120, 150);
                Disc(cr, x + RandomIn(-2, 2), y, 1.3);
                cairo_fill(cr);
            }
        }
    }
}

// Benches on the inner side of the pond's footpath, facing the water.
static const double kBenchAngles[] = {-70, -140, 150, 125, 60, 45};
enum { kBenchCount = sizeof kBenchAngles / sizeof kBenchAngles[0] };

// Angles are in degrees and y points down, so negative ones lie on the upper side of the pond. The
// inset, half the path's width plus 5, puts the bench just off the path towards the water. The
// turn is the direction of the ellipse at that angle, so the bench lies along the path; at 90
// degrees it is pi. DrawBenches and TreeFits both call this, so the clearance matches the drawn
// benches.
static void BenchPlace(int i, double* x, double* y, double* turn) {
    double a = kBenchAngles[i] * kPi / 180, inset = kPondLoopWidth / 2 + 5;
    *x = kPondLoop[0] + (kPondLoop[2] - inset) * cos(a);
    *y = kPondLoop[1] + (kPondLoop[3] - inset) * sin(a);
    *turn = atan2(kPondLoop[3] * cos(a), -kPondLoop[2] * sin(a));
}

static void DrawBenches(cairo_t* cr) {
    for (int i = 0; i < kBenchCount; i++) {
        double x, y, turn;
        BenchPlace(i, &x, &y, &turn);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, turn);
        SetRgba(cr, 40, 60, 30, 0.2);
        cairo_rectangle(cr, -5, -1, 11, 4.5);
        cairo_fill(cr);
        // The bench is drawn around the origin, in the moved and turned frame, so its shadow's
        // offset turns with it.
        FillBox(cr, -6, -2, 11, 4, 160, 118, 80);
        cairo_restore(cr);
    }
}

static void DrawEntrance(cairo_t* cr) {
    int x0 = kEntrance.points[0].x, y0 = kEntrance.points[0].y;
    int x1 = kEntrance.points[1].x, y1 = kEntrance.points[1].y;
    SetRgb(cr, 150, 146, 140);
    cairo_rectangle(cr, x0 - 2, y1 - 6, 6, 6);
    cairo_rectangle(cr, x1 - 4, y1 - 6, 6, 6);
    cairo_fill(cr);
    double tubs[2] = {x0 + 8, x1 - 8};
    for (int i = 0; i < 2; i++) {
        SetRgb(cr, 196, 120, 92);
        Disc(cr, tubs[i], y0 + 9, 6);
        cairo_fill(cr);
        SetRgb(cr, 110, 160, 90);
        Disc(cr, tubs[i], y0 + 9, 4.5);
        cairo_fill(cr);
        for (int k = 0; k < 5; k++) {
            // Steps of 1.3 radians spread five flowers almost evenly around the tub, with the two
            // colours alternating.
            SetRgb(cr, k % 2 ? 240 : 250, k % 2 ? 200 : 120, k % 2 ? 90 : 140);
            Disc(cr, tubs[i] + 3 * cos(k * 1.3), y0 + 9 + 3 * sin(k * 1.3), 1.3);
            cairo_fill(cr);
        }
    }
}

// Trees keep clear of the walks, the buildings and every open feature.
static int TreeFits(cairo_t* cr, double x, double y, double radius) {
    if (y + radius > kPavementTop - 2) return 0;
    int fits = 1;
    // Rather than measure distances, this widens the line by the tree's diameter plus 4 and asks
    // whether the centre falls on it. With a path 8 wide and a radius of 10 the line is 32 wide,
    // so a centre within 16 of the middle is refused: 4 of path, 10 of crown and 2 to spare.
    cairo_set_line_width(cr, kPondLoopWidth + 2 * radius + 4);
    PondLoopPath(cr);
    if (cairo_in_stroke(cr, x, y)) fits = 0;
    // The stroke and fill tests leave the path in place, so it has to be cleared before the next
    // one is built.
    cairo_new_path(cr);
    for (int i = 0; i < kWalkCount && fits; i++) {
        cairo_set_line_width(cr, kWalks[i].width + 2 * radius + 4);
        WalkPath(cr, &kWalks[i]);
        if (cairo_in_stroke(cr, x, y)) fits = 0;
        cairo_new_path(cr);
    }
    // A new feature must be added here by hand, or trees may be drawn over it.
    const Shape* features[] = {&kNorthMeadow,    &kSunLawn, &kPond,       &kTeaHouse,     &kGreenhouse,
                               &kFountainSquare, &kKiosk,   &kPergola,    &kTennisCourts, &kPlayground,
                               &kVisitorCentre,  &kCarPark, &kRoseGarden, &kEntrance,     &kDrive,
                               &kBoathouse,      &kTerrace};
    cairo_set_line_width(cr, 2 * radius + 10);
    for (unsigned i = 0; i < sizeof features / sizeof features[0] && fits; i++) {
        ShapePath(cr, features[i]);
        // Both tests are needed: the stroke catches crowns within 5 of the outline, and the fill
        // catches centres deep inside a large feature, far from its edge.
        if (cairo_in_fill(cr, x, y) || cairo_in_stroke(cr, x, y)) fits = 0;
        cairo_new_path(cr);
    }
    for (int i = 0; i < kBenchCount && fits; i++) {
        double bx, by, turn;
        BenchPlace(i, &bx, &by, &turn);
        // Compares squares, which avoids a square root.
        if ((x - bx) * (x - bx) + (y - by) * (y - by) < (radius + 8) * (radius + 8)) fits = 0;
    }
    return fits;
}

// The tone is an index into the four colours in DrawTrees and must stay within 0 to 3.
typedef struct {
    double x, y, radius;
    int tone;
} Tree;

// All shadows go down before the first crown, so no tree darkens its neighbour's leaves. Each
// crown's light spot is up and to the left, opposite its shadow.
static void DrawTrees(cairo_t* cr, const Tree* trees, int count) {
    static const int kTones[][3] = {{104, 156, 86}, {88, 140, 78}, {122, 170, 96}, {76, 126, 84}};
    for (int i = 0; i < count; i++) {
        Disc(cr, trees[i].x + trees[i].radius * 0.35, trees[i].y + trees[i].radius * 0.35, trees[i].radius);
        SetRgba(cr, 40, 60, 30, 0.2);
        cairo_fill(cr);
    }
    for (int i = 0; i < count; i++) {
        const Tree* t = &trees[i];
        const int* c = kTones[t->tone];
        cairo_pattern_t* leaf = cairo_pattern_create_radial(t->x - t->radius * 0.35, t->y - t->radius * 0.35,
                                                            t->radius * 0.1, t->x, t->y, t->radius);
        AddStop(leaf, 0, c[0] + 40, c[1] + 36, c[2] + 30);
        AddStop(leaf, 1, c[0], c[1], c[2]);
        Disc(cr, t->x, t->y, t->radius);
        cairo_set_source(cr, leaf);
        cairo_fill(cr);
        cairo_pattern_destroy(leaf);
    }
}

// Throws random trees and keeps those that fit, until 400 stand or 6000 tries are used up, so
// there may be fewer than 400. Centres may lie slightly beyond the left, top and right edges,
// which lets the picture's border cut through crowns.
static void DrawWoods(cairo_t* cr) {
    enum { kMaxTrees = 400 };
    static Tree trees[kMaxTrees];
    int count = 0;
    for (int attempt = 0; attempt < 6000 && count < kMaxTrees; attempt++) {
        Tree t = {RandomIn(-4, kPictureWidth + 4), RandomIn(-4, kPictureHeight), RandomIn(6, 14),
                  (int)(Random01() * 4)};
        int clear = TreeFits(cr, t.x, t.y, t.radius);
        for (int i = 0; i < count && clear; i++) {
            // Crowns may overlap a little: two trees of radius 10 need centres at least 16 apart,
            // not 20.
            double dx = t.x - trees[i].x, dy = t.y - trees[i].y, reach = 0.8 * (t.radius + trees[i].radius);
            if (dx * dx + dy * dy < reach * reach) clear = 0;
        }
        if (clear) trees[count++] = t;
    }
    // Two small trees on the island.
    static const Tree kIslandTrees[] = {{276, 258, 8, 1}, {294, 264, 6, 2}};
    // Placed by hand, since TreeFits refuses any spot inside the pond.
    DrawTrees(cr, kIslandTrees, 2);
    DrawTrees(cr, trees, count);
}

// Later calls paint over earlier ones, so the order matters: the square lies under the fountain,
// the water under the jetty, and the woods come last. The grass, roses, pergola and woods also
// draw on one random sequence in this order, so swapping them changes the picture even where they
// don't overlap.
void DrawPark(cairo_t* cr) {
    DrawGrass(cr);
    DrawRoad(cr);
    DrawCarPark(cr);
    DrawLawn(cr, &kNorthMeadow);
    DrawLawn(cr, &kSunLawn);
    DrawWalks(cr);
    DrawPond(cr);
    DrawRoseGarden(cr);
    DrawPlayground(cr);
    DrawTennis(cr);
    DrawFountain(cr);
    DrawTeaHouse(cr);
    DrawGreenhouse(cr);
    DrawVisitorCentre(cr);
    DrawBoathouse(cr);
    DrawKiosk(cr);
    DrawPergola(cr);
    DrawEntrance(cr);
    DrawBenches(cr);
    DrawWoods(cr);
}
