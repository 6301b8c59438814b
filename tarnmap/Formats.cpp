/*
 * Writes element records out as SVG, as an HTML image map or as GeoJSON, and builds records again
 * from GeoJSON text. The writers go through the records in order and append to one string, and
 * take each element's outline from the geometry helpers. An element is known by its place in the
 * list counted from 1, and elements left out for want of points still count, so the ids in the SVG
 * and the links in the HTML agree. Reading parses the whole text first, then turns features into
 * records one by one; whatever goes wrong in a feature leaves as a FormatError that names it.
 */
#include "tarnmap/Formats.h"

#include "platform/core/CodePage.h"
#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"
#include "tarnmap/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace tarnmap {

namespace {

// Properties keep the order they are written in, so a feature reads as a map line does.
using json = nlohmann::ordered_json;

// Goes byte by byte over the UTF-8 text, which cannot split a character: the bytes of a multi-byte
// character are all 0x80 or above and match none of the four cases. An apostrophe is left as it
// is, so the result belongs in element text or in attributes in double quotes.
std::string Escaped(std::u16string_view text) {
    std::string out;
    for (const char c : core::WideToUtf8(text)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The separator stands between points only; X and Y are parted by a comma either way. The points
// 1,2 and 3,4 give "1,2 3,4" with a space, as SVG wants them, and "1,2,3,4" with a comma, as an
// image map does.
std::string PointList(std::span<const POINTAPI> points, const char* between) {
    std::string out;
    for (const POINTAPI& p : points) {
        if (!out.empty()) out += between;
        out += std::to_string(p.X) + "," + std::to_string(p.Y);
    }
    return out;
}

// std::to_string writes six decimals, so trimming zeros stops at the decimal point at the latest:
// 12.5 goes from "12.500000" to "12.5", and 100 from "100.000000" to "100." and then "100".
// Without those decimals the trimming would eat the zeros of 100 itself.
std::string Number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// The shape of one element as an SVG element with its fill and border.
std::string SvgShape(const rgn::ElementRecord& r) {
    const std::span<const POINTAPI> points = ShapePoints(r);
    // The box is taken without a test, so the element must have one; ToSvg passes over those that
    // have none before it calls this.
    const RECT box = *BoxOf(points);
    const std::string paint =
        " fill=\"" + CssColour(r.backColor) + "\" stroke=\"" + CssColour(r.borderColor) + "\"";
    const std::string w = std::to_string(box.Right - box.Left), h = std::to_string(box.Bottom - box.Top);
    const std::string x = std::to_string(box.Left), y = std::to_string(box.Top);
    switch (r.kind) {
    case plgNormal:
        return "<polygon points=\"" + PointList(points, " ") + "\"" + paint + "/>";
    // Dividing by 2.0 keeps the halves: a box from 10 to 25 has its centre at 17.5 and a radius of
    // 7.5.
    case plgElliptic:
        return "<ellipse cx=\"" + Number((box.Left + box.Right) / 2.0) + "\" cy=\"" +
               Number((box.Top + box.Bottom) / 2.0) + "\" rx=\"" + Number((box.Right - box.Left) / 2.0) +
               "\" ry=\"" + Number((box.Bottom - box.Top) / 2.0) + "\"" + paint + "/>";
    // SVG takes radii where the record holds full width and height, so a third point of 20,30
    // gives rx 10 and ry 15. Its sign does not matter.
    case plgRoundRectangle:
        // The third point is the size of the ellipse that rounds the corners.
        return "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"" + w + "\" height=\"" + h + "\" rx=\"" +
               Number(std::abs(r.points[2].X) / 2.0) + "\" ry=\"" + Number(std::abs(r.points[2].Y) / 2.0) +
               "\"" + paint + "/>";
    // Plain rectangles come here, and so does a kind that no case names: it is drawn as its
    // bounding box.
    default:
        return "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"" + w + "\" height=\"" + h + "\"" + paint +
               "/>";
    }
}

// The map from its origin to its farthest shape, and to any shape left of or above the origin.
RECT MapBox(std::span<const rgn::ElementRecord> records) {
    // Starting from zeros keeps the origin inside the box: a single shape from 50,40 to 90,80
    // gives 0,0,90,80, and one that begins at -5 moves Left to -5. No shapes at all give an empty
    // box at the origin.
    RECT all{0, 0, 0, 0};
    for (const rgn::ElementRecord& r : records)
        if (const auto box = BoxOf(ShapePoints(r)))
            all = {std::min(all.Left, box->Left), std::min(all.Top, box->Top),
                   std::max(all.Right, box->Right), std::max(all.Bottom, box->Bottom)};
    return all;
}

// An outline of so many points round the ellipse in the box, for an image map's polygon area.
std::vector<POINTAPI> EllipseOutline(const RECT& box) {
    constexpr int kSteps = 32;
    std::vector<POINTAPI> points;
    const double cx = (box.Left + box.Right) / 2.0, cy = (box.Top + box.Bottom) / 2.0;
    const double rx = (box.Right - box.Left) / 2.0, ry = (box.Bottom - box.Top) / 2.0;
    // Starts at the rightmost point and goes round in equal angles. For a box 0,0,100,60 step 0
    // gives 100,30 and step 8, a quarter turn, gives 50,60. The first point is not repeated at the
    // end, since a polygon area closes itself.
    for (int i = 0; i < kSteps; ++i) {
        const double a = 2 * std::numbers::pi * i / kSteps;
        points.push_back(
            {int32_t(std::lround(cx + rx * std::cos(a))), int32_t(std::lround(cy + ry * std::sin(a)))});
    }
    return points;
}

// Takes whole and fractional numbers alike and rounds them to a pixel; text, null or a nested
// array is refused.
int32_t Coordinate(const json& value) {
    if (!value.is_number()) throw std::runtime_error("a position holds something other than numbers");
    return core::RoundToInt32(value.get<double>());
}

// The element of one feature; what makes it no element is thrown as text.
rgn::ElementRecord FeatureRecord(const json& feature) {
    // A missing member makes at throw, and the library's exceptions derive from std::exception, so
    // FromGeoJson reports them like the errors thrown here by hand.
    const json& geometry = feature.at("geometry");
    if (!geometry.is_object()) throw std::runtime_error("it has no geometry");
    const std::string type = geometry.value("type", "");
    if (type != "Polygon") throw std::runtime_error("its geometry is a " + type + ", not a Polygon");
    const json& rings = geometry.at("coordinates");
    // The first ring of a polygon is its outline and further ones are holes, which an element has
    // no place for, so exactly one ring is accepted.
    if (!rings.is_array() || rings.size() != 1 || !rings[0].is_array())
        throw std::runtime_error("its polygon has holes or no outline");

    // Properties that are missing take defaults here and below, so a bare polygon from another
    // program still makes an element, with no caption and zeros for its numbers.
    const json properties = feature.value("properties", json::object());
    rgn::ElementRecord r;
    const std::string kindName = properties.value("kind", "polygon");
    const std::optional<PLG_TYPE> kind = KindOfName(kindName);
    if (!kind) throw std::runtime_error("its kind \"" + kindName + "\" is no shape");
    r.kind = *kind;
    std::vector<POINTAPI> ring;
    for (const json& position : rings[0]) {
        // A position may hold more than two numbers, such as a height; what follows the second is
        // ignored.
        if (!position.is_array() || position.size() < 2) throw std::runtime_error("a position is not a pair");
        ring.push_back({Coordinate(position[0]), Coordinate(position[1])});
    }
    // GeoJSON closes a ring by repeating its first position, which a record does not need: 0,0
    // 10,0 10,5 0,5 0,0 becomes four points. The size test keeps a ring of one point, whose front
    // and back are the same element, from being emptied.
    if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
    if (r.kind == plgNormal) {
        r.points = std::move(ring);
    } else {
        // Counted after the closing position is gone, so a closed ring of five positions passes.
        if (ring.size() != 4)
            throw std::runtime_error("its " + kindName + " is not an outline of four corners");
        // Opposite corners are enough for the box: 0,0 10,0 10,5 0,5 keeps 0,0 and 10,5. The two
        // corners between them are not looked at.
        r.points = {ring[0], ring[2]};
        if (r.kind == plgRoundRectangle) {
            // The rounding goes third, after the two corners, where SvgShape and ToGeoJson look
            // for it. Without the property it is 20 by 30.
            const json rounding = properties.value("rounding", json::array({20, 30}));
            r.points.push_back({Coordinate(rounding.at(0)), Coordinate(rounding.at(1))});
        }
    }
    r.caption = core::Utf8ToWide(properties.value("caption", ""));
    r.itemData = properties.value("itemData", 0);
    r.backColor = properties.value("backColor", 0u);
    r.foreColor = properties.value("foreColor", 0u);
    r.borderColor = properties.value("borderColor", 0u);
    const json rectangle = properties.value("rectangle", json::array({0, 0, 0, 0}));
    // at throws on an array of fewer than four numbers, so a short rectangle fails the feature
    // instead of being filled up.
    r.rectangle = {rectangle.at(0), rectangle.at(1), rectangle.at(2), rectangle.at(3)};
    return r;
}

size_t LineAt(std::string_view text, size_t byte) {
    return size_t(std::count(text.begin(), text.begin() + std::min(byte, text.size()), '\n')) + 1;
}

} // namespace

std::string ToSvg(std::span<const rgn::ElementRecord> records) {
    const RECT box = MapBox(records);
    // The pixels at Right and Bottom belong to the map, hence the 1: a box from 0 to 90 is 91
    // wide, and a map without shapes is 1 by 1.
    const std::string w = std::to_string(box.Right - box.Left + 1),
                      h = std::to_string(box.Bottom - box.Top + 1);
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                      "\" viewBox=\"" + std::to_string(box.Left) + " " + std::to_string(box.Top) + " " + w +
                      " " + h + "\" font-family=\"sans-serif\" font-size=\"11\">\n";
    for (size_t i = 0; i < records.size(); ++i) {
        const rgn::ElementRecord& r = records[i];
        const auto shapeBox = BoxOf(ShapePoints(r));
        // This also guards SvgShape, which needs a box. The index moves on regardless, so later
        // ids do not shift.
        if (!shapeBox) continue;
        out += "  <g id=\"element" + std::to_string(i + 1) + "\"><title>" + Escaped(r.caption) + "</title>" +
               SvgShape(r) + "<text x=\"" + Number((shapeBox->Left + shapeBox->Right) / 2.0) + "\" y=\"" +
               Number((shapeBox->Top + shapeBox->Bottom) / 2.0) +
               "\" text-anchor=\"middle\" dominant-baseline=\"middle\" fill=\"" + CssColour(r.foreColor) +
               "\">" + Escaped(r.caption) + "</text></g>\n";
    }
    return out + "</svg>\n";
}

std::string ToHtml(std::span<const rgn::ElementRecord> records, std::string_view picture) {
    std::string out = "<!DOCTYPE html>\n<html>\n<body>\n<img src=\"" + std::string(picture) +
                      "\" usemap=\"#map\" alt=\"map\">\n<map name=\"map\">\n";
    for (size_t i = 0; i < records.size(); ++i) {
        const rgn::ElementRecord& r = records[i];
        const std::span<const POINTAPI> points = ShapePoints(r);
        // Tested before the box below is dereferenced.
        if (points.empty()) continue;
        const RECT box = *BoxOf(points);
        // Image maps know no ellipse, so one becomes a polygon of points round it. A rounded
        // rectangle becomes a plain one, its cut corners included.
        std::string area;
        if (r.kind == plgNormal)
            area = "shape=\"poly\" coords=\"" + PointList(points, ",") + "\"";
        else if (r.kind == plgElliptic)
            area = "shape=\"poly\" coords=\"" + PointList(EllipseOutline(box), ",") + "\"";
        else
            area = "shape=\"rect\" coords=\"" +
                   PointList(std::vector<POINTAPI>{{box.Left, box.Top}, {box.Right, box.Bottom}}, ",") + "\"";
        out += "  <area " + area + " href=\"#element" + std::to_string(i + 1) + "\" alt=\"" +
               Escaped(r.caption) + "\" title=\"" + Escaped(r.caption) + "\">\n";
    }
    return out + "</map>\n</body>\n</html>\n";
}

std::string ToGeoJson(std::span<const rgn::ElementRecord> records) {
    std::string out = "{\"type\": \"FeatureCollection\", \"features\": [";
    // The outer object is put together by hand so that features can stand on lines of their own;
    // the comma goes before every feature but the first.
    const char* between = "\n";
    for (const rgn::ElementRecord& r : records) {
        json positions = json::array();
        for (const POINTAPI& p : Ring(r))
            positions.push_back({p.X, p.Y});
        // The null only takes first place for kind: the properties keep their order of insertion,
        // and the assignment below fills the same entry.
        json properties = {
            {"kind", nullptr},
            {"caption", core::WideToUtf8(r.caption)},
            {"itemData", r.itemData},
            {"rectangle", {r.rectangle.Left, r.rectangle.Top, r.rectangle.Right, r.rectangle.Bottom}},
            {"backColor", r.backColor},
            {"foreColor", r.foreColor},
            {"borderColor", r.borderColor},
        };
        const std::string_view kind = KindName(r.kind);
        // A kind without a name is written as its number.
        properties["kind"] = kind.empty() ? json(int32_t(r.kind)) : json(kind);
        if (r.kind == plgRoundRectangle && r.points.size() > 2)
            properties["rounding"] = {r.points[2].X, r.points[2].Y};
        // The braces round positions make the array of rings, here with one ring. An element
        // without points gets a null geometry.
        json geometry =
            positions.empty() ? json(nullptr) : json{{"type", "Polygon"}, {"coordinates", {positions}}};
        // One feature a line.
        out += between + json{{"type", "Feature"}, {"properties", properties}, {"geometry", geometry}}.dump();
        between = ",\n";
    }
    return out + "\n]}\n";
}

std::vector<rgn::ElementRecord> FromGeoJson(std::string_view text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        throw FormatError(LineAt(text, e.byte), "this is not JSON");
    }
    // The object test comes first because value throws on anything else.
    if (!document.is_object() || document.value("type", "") != "FeatureCollection" ||
        !document.contains("features") || !document["features"].is_array())
        throw FormatError(0, "this is not a GeoJSON feature collection");
    std::vector<rgn::ElementRecord> records;
    for (const json& feature : document["features"]) {
        // Every feature before this one has added a record, so the size gives its number.
        const size_t number = records.size() + 1;
        std::string name = "feature " + std::to_string(number);
        try {
            // Asked step by step because [] on a const object needs the key to be there. A caption
            // that is not text throws here, and the error then names the feature by number alone.
            if (feature.contains("properties") && feature["properties"].is_object() &&
                feature["properties"].contains("caption"))
                name += " (\"" + feature["properties"]["caption"].get<std::string>() + "\")";
            records.push_back(FeatureRecord(feature));
        } catch (const std::exception& e) {
            throw FormatError(0, name + " cannot be read: " + e.what());
        }
    }
    return records;
}

} // namespace tarnmap
