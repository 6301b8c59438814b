#pragma once
// Between the element objects a host sees and the plain records the map rules work on.
#include "control/ElementRecord.h"
#include "control/MapRecord.h"
#include "control/Shape.h"
#include "model/clElements.h"
#include "platform/ole/Variant.h"

#include <optional>
#include <span>
#include <vector>

class Element;

namespace rgn {

// An element's RegData as its points. Empty is an element without points; anything else
// must be an array of POINTAPI starting at index 0 (error 13, or 9 for another lower bound).
[[nodiscard]] std::vector<POINTAPI> PointsOf(const ole::Variant& regData);
// The same points where the variant keeps them, valid while it is unchanged.
[[nodiscard]] std::span<const POINTAPI> PointsIn(const ole::Variant& regData);

// The optional points a host hands to AddElement: missing or empty means none; anything
// else must be an array of POINTAPI (error 13).
[[nodiscard]] std::optional<GivenPoints> GivenPointsOf(const ole::Variant& data);

[[nodiscard]] ole::Variant PointsVariant(std::vector<POINTAPI> points);

// The element's fields as it keeps them, valid while it is unchanged.
[[nodiscard]] RecordFields FieldsOf(const Element& element);

// What FieldsOf reads lies apart on the heap, in steps each found through the one before:
// the element, then its caption's text and its points' array, then the points. Asks the
// memory for one step ahead of reading it; the step before must have arrived for this one
// to find its addresses.
enum class FieldsStep { Element, CaptionAndArray, Points };
void PrefetchFields(const Element& element, FieldsStep step) noexcept;

// Appends the record as a new element without a region, under key unless it is empty;
// a key in use is error 457 and nothing is appended.
ole::Ref<_Element> AddRecordTo(clElements& elements, ElementRecord record, std::u16string key = {});

} // namespace rgn
