#pragma once
// A one-dimensional automation array with a lower bound: of POINTAPI records or of
// Variants. Inside a Variant it has value semantics (copying the Variant copies it).
#include "platform/core/Geometry.h"
#include "platform/ole/Variant.h"

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

namespace ole {

class Array {
public:
    Array() = default; // no elements: bounds 0 .. -1
    [[nodiscard]] static Array OfPoints(std::vector<POINTAPI> points, int32_t lowerBound = 0);
    [[nodiscard]] static Array OfVariants(std::vector<Variant> items, int32_t lowerBound = 0);

    [[nodiscard]] bool HoldsPoints() const noexcept { return m_items.index() == 1; }
    [[nodiscard]] size_t Count() const noexcept;
    [[nodiscard]] int32_t LowerBound() const noexcept { return m_lowerBound; }
    // Computed in 64 bits: a bound near the end of the range must not overflow.
    [[nodiscard]] int32_t UpperBound() const noexcept {
        return int32_t(int64_t(m_lowerBound) + int64_t(Count()) - 1);
    }

    // The whole storage; error 13 when the array holds the other element type.
    [[nodiscard]] std::vector<POINTAPI>& Points();
    [[nodiscard]] const std::vector<POINTAPI>& Points() const;
    [[nodiscard]] std::vector<Variant>& Variants();
    [[nodiscard]] const std::vector<Variant>& Variants() const;

    // One element by its index between the bounds (error 9 outside them).
    [[nodiscard]] POINTAPI& PointAt(int32_t index);
    [[nodiscard]] Variant& VariantAt(int32_t index);

private:
    [[nodiscard]] size_t Offset(int32_t index) const;

    std::variant<std::vector<Variant>, std::vector<POINTAPI>> m_items;
    int32_t m_lowerBound = 0;
};

} // namespace ole
