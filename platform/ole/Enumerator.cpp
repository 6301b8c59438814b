/*
 * Hands out items from a private snapshot by advancing one position, which stays between 0 and the
 * item count.
 */
#include "platform/ole/Enumerator.h"

#include "platform/core/RuntimeError.h"

namespace ole {

bool Enumerator::Next(Variant& item) {
    if (m_position >= m_items.size()) return false;
    item = m_items[m_position++];
    return true;
}

bool Enumerator::Skip(size_t count) noexcept {
    // Comparing with what is left avoids overflow in the addition. With 5 items at position 3,
    // Skip(4) stops at 5 and returns false; Skip(2) also reaches 5 but returns true.
    size_t left = m_items.size() - m_position;
    m_position += count < left ? count : left;
    return count <= left;
}

Ref<Enumerator> Enumerator::Clone() const {
    auto copy = MakeRef<Enumerator>(m_items);
    copy->m_position = m_position;
    return copy;
}

void ForEach(Dispatch* collection, const std::function<void(const Variant&)>& visit) {
    Variant result = CallMember(collection, DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET);
    Ref<Enumerator> enumerator = RefCast<Enumerator>(result.ToObject());
    if (!enumerator) core::Raise(core::kErrNotSupported);
    Variant item;
    while (enumerator->Next(item))
        visit(item);
}

} // namespace ole
