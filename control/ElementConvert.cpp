/*
 * Carries map data between element objects with their variants and plain records. Reading borrows:
 * FieldsOf hands out views into the element, with its points checked by PointsIn, so they last
 * only while the element stays unchanged. The other way, AddRecordTo takes a record by value and
 * gives its points away to the new element.
 */
#include "control/ElementConvert.h"

#include "model/Element.h"
#include "platform/core/RuntimeError.h"
#include "platform/ole/Array.h"

namespace rgn {

std::span<const POINTAPI> PointsIn(const ole::Variant& regData) {
    // Empty has to be settled before ToPoints, which expects an array; the type is then checked
    // ahead of the lower bound, so a wrong type is the error reported when both are wrong.
    if (regData.IsEmpty()) return {};
    const std::vector<POINTAPI>& points = regData.ToPoints();
    if (regData.ToArray().LowerBound() != 0) core::Raise(core::kErrSubscript);
    return points;
}

std::vector<POINTAPI> PointsOf(const ole::Variant& regData) {
    const std::span<const POINTAPI> points = PointsIn(regData);
    return {points.begin(), points.end()};
}

std::optional<GivenPoints> GivenPointsOf(const ole::Variant& data) {
    // Unlike PointsIn, an array starting at 1 is not refused here: its lower bound travels with
    // the points.
    if (data.IsMissing() || data.IsEmpty()) return std::nullopt;
    return GivenPoints{data.ToArray().LowerBound(), data.ToPoints()};
}

ole::Variant PointsVariant(std::vector<POINTAPI> points) {
    return ole::Variant(ole::Array::OfPoints(std::move(points)));
}

RecordFields FieldsOf(const Element& element) {
    return {element.GetItemType(),  PointsIn(element.RegData()), element.Caption(),
            element.GetItemData(),  element.GetRectangle(),      element.GetBackColor(),
            element.GetForeColor(), element.GetBorderColor()};
}

namespace {

void PrefetchBytes(const void* at, size_t size) noexcept {
    constexpr uintptr_t kLine = 64;
    const auto start = reinterpret_cast<uintptr_t>(at);
    for (uintptr_t line = start & ~(kLine - 1); line < start + size; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

const ole::Array* ArrayIf(const ole::Variant& regData) noexcept {
    // PrefetchFields is noexcept, so an element without points must give null here instead of
    // reaching ToArray.
    return regData.IsArray() ? &regData.ToArray() : nullptr;
}

} // namespace

void PrefetchFields(const Element& element, FieldsStep step) noexcept {
    switch (step) {
    case FieldsStep::Element:
        PrefetchBytes(&element, sizeof(Element));
        break;
    case FieldsStep::CaptionAndArray:
        PrefetchBytes(element.Caption().data(), element.Caption().size() * sizeof(char16_t));
        if (const ole::Array* array = ArrayIf(element.RegData())) PrefetchBytes(array, sizeof(ole::Array));
        break;
    case FieldsStep::Points:
        if (const ole::Array* array = ArrayIf(element.RegData()); array && array->HoldsPoints())
            PrefetchBytes(array->Points().data(), array->Points().size() * sizeof(POINTAPI));
        break;
    }
}

ole::Ref<_Element> AddRecordTo(clElements& elements, ElementRecord record, std::u16string key) {
    OLE_COLOR back = record.backColor, fore = record.foreColor, border = record.borderColor;
    RECT rectangle = record.rectangle;
    int32_t handle = 0, itemData = record.itemData;
    PLG_TYPE kind = record.kind;
    ole::Variant noPoints;
    // Added without points first: if Add raises for a key in use, the points have not been moved
    // anywhere yet.
    ole::Ref<_Element> element =
        elements.Add(back, record.caption, fore, border, rectangle, handle, itemData, kind, noPoints, key);
    // NOTE: handed over rather than copied: a map of millions of points holds them once.
    ole::RefCast<Element>(element)->TakeRegData(PointsVariant(std::move(record.points)));
    return element;
}

} // namespace rgn
