// Outlines as the map control builds its regions: an ellipse inside its box, a rectangle from
// corner to corner, a rounded rectangle whose corners are quarters of the given ellipse.
#include "park.h"

#include <math.h>

// Adds part of an ellipse to the path by drawing an arc of the unit circle under a moved and
// stretched matrix. Points are transformed as they enter the path, so restoring the matrix keeps
// the outline and leaves a later stroke's pen unstretched.
static void EllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

void ShapePath(cairo_t* cr, const Shape* shape) {
    const Point* p = shape->points;
    double x0 = p[0].x, y0 = p[0].y;
    double x1 = shape->count > 1 ? p[1].x : x0, y1 = shape->count > 1 ? p[1].y : y0;
    switch (shape->kind) {
    case kPolygon:
        cairo_move_to(cr, x0, y0);
        for (int i = 1; i < shape->count; i++)
            cairo_line_to(cr, p[i].x, p[i].y);
        break;
    case kEllipse:
        // Forgets the current point; otherwise cairo_arc would draw a line from it to the arc's
        // start.
        cairo_new_sub_path(cr);
        EllipseArc(cr, (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, 0, 2 * kPi);
        break;
    case kRectangle:
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        break;
    case kRoundRect: {
        // The third point is the corner ellipse's full width and height: 20 x 10 gives radii 10
        // and 5.
        double rx = p[2].x / 2.0, ry = p[2].y / 2.0;
        cairo_new_sub_path(cr);
        // Clockwise on screen from the top right corner. cairo_arc joins each arc to the last
        // one's end, which draws three sides; closing the path draws the top.
        EllipseArc(cr, x1 - rx, y0 + ry, rx, ry, -kPi / 2, 0);
        EllipseArc(cr, x1 - rx, y1 - ry, rx, ry, 0, kPi / 2);
        EllipseArc(cr, x0 + rx, y1 - ry, rx, ry, kPi / 2, kPi);
        EllipseArc(cr, x0 + rx, y0 + ry, rx, ry, kPi, 3 * kPi / 2);
        break;
    }
    }
    cairo_close_path(cr);
}

void WalkPath(cairo_t* cr, const Walk* walk) {
    cairo_move_to(cr, walk->start[0], walk->start[1]);
    for (int i = 0; i < walk->segments; i++) {
        const double* c = walk->curves[i];
        cairo_curve_to(cr, c[0], c[1], c[2], c[3], c[4], c[5]);
    }
}

void PondLoopPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    EllipseArc(cr, kPondLoop[0], kPondLoop[1], kPondLoop[2], kPondLoop[3], 0, 2 * kPi);
    cairo_close_path(cr);
}

void SetRgb(cairo_t* cr, int r, int g, int b) {
    cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0);
}

void SetRgba(cairo_t* cr, int r, int g, int b, double alpha) {
    cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, alpha);
}
