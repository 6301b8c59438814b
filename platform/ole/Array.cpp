/*
 * Holds either points or Variants in one array and checks access to them. The element accessors
 * pass through Points or Variants, which raise on the other element type, and through Offset,
 * which turns a caller's index into a position.
 */
#include "platform/ole/Array.h"

#include "platform/core/RuntimeError.h"

namespace ole {

Array Array::OfPoints(std::vector<POINTAPI> points, int32_t lowerBound) {
    Array a;
    a.m_items = std::move(points);
    a.m_lowerBound = lowerBound;
    return a;
}

Array Array::OfVariants(std::vector<Variant> items, int32_t lowerBound) {
    Array a;
    a.m_items = std::move(items);
    a.m_lowerBound = lowerBound;
    return a;
}

size_t Array::Count() const noexcept {
    return std::visit([](const auto& items) { return items.size(); }, m_items);
}

std::vector<POINTAPI>& Array::Points() {
    if (!HoldsPoints()) core::Raise(core::kErrTypeMismatch);
    return std::get<1>(m_items);
}

const std::vector<POINTAPI>& Array::Points() const {
    // The non-const overload only tests the type and returns a reference, so both share one check.
    return const_cast<Array*>(this)->Points();
}

std::vector<Variant>& Array::Variants() {
    if (HoldsPoints()) core::Raise(core::kErrTypeMismatch);
    return std::get<0>(m_items);
}

const std::vector<Variant>& Array::Variants() const {
    return const_cast<Array*>(this)->Variants();
}

size_t Array::Offset(int32_t index) const {
    // Widened before subtracting, so far-apart bounds can't overflow. With lower bound 1 and 3
    // elements, indexes 1 to 3 give 0 to 2; 0 and 4 raise.
    int64_t offset = int64_t(index) - m_lowerBound;
    if (offset < 0 || offset >= int64_t(Count())) core::Raise(core::kErrSubscript);
    return size_t(offset);
}

POINTAPI& Array::PointAt(int32_t index) {
    return Points()[Offset(index)];
}

Variant& Array::VariantAt(int32_t index) {
    return Variants()[Offset(index)];
}

} // namespace ole
