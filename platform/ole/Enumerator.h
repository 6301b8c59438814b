#pragma once
// The enumerator a collection's NewEnum (DISPID_NEWENUM) returns for a for-each loop.
// It walks a copy of the items taken when it was made, so changing the collection
// during the loop cannot invalidate it.
#include "platform/ole/Dispatch.h"
#include "platform/ole/Variant.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace ole {

class Enumerator : public Dispatch {
public:
    explicit Enumerator(std::vector<Variant> items) : m_items(std::move(items)) {}

    // The next item, or false at the end.
    bool Next(Variant& item);
    void Reset() noexcept { m_position = 0; }
    // False when fewer than count items were left.
    bool Skip(size_t count) noexcept;
    [[nodiscard]] Ref<Enumerator> Clone() const;

private:
    std::vector<Variant> m_items;
    size_t m_position = 0;
};

// A for-each over any object with a NewEnum member; errors are thrown as core::RuntimeError.
void ForEach(Dispatch* collection, const std::function<void(const Variant&)>& visit);

} // namespace ole
