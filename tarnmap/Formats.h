#pragma once
// Maps in other formats, made from the elements the control holds:
//   SVG       each element a shape in its colours with its caption, in map pixels
//   HTML      an image map over the map's picture, one area per element
//   GeoJSON   one feature per element: its outline as a polygon in map pixels and its
//             kind, caption, item data, rectangle and colours as properties
// and back from GeoJSON: polygons and rectangles (ellipses and rounded rectangles too,
// when their kind says so), so a map written as GeoJSON reads back as it was.
#include "control/ElementRecord.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnmap {

[[nodiscard]] std::string ToSvg(std::span<const rgn::ElementRecord> records);
// picture is the image the map is laid over, as the page refers to it.
[[nodiscard]] std::string ToHtml(std::span<const rgn::ElementRecord> records, std::string_view picture);
[[nodiscard]] std::string ToGeoJson(std::span<const rgn::ElementRecord> records);

// A text that is no map: what is wrong and the line it is on (0 when it is not one place).
struct FormatError : std::runtime_error {
    FormatError(size_t line, const std::string& what) : std::runtime_error(what), line(line) {}
    size_t line;
};

[[nodiscard]] std::vector<rgn::ElementRecord> FromGeoJson(std::string_view text);

} // namespace tarnmap
