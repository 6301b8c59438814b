/*
 * Takes snapshots of an element's values, puts them back, and gathers a run of edits into one
 * step. Changes are appended as they happen; a Modify entry stays open, with only its "before"
 * filled in, until the element is read again when an insertion, a removal or the end of the step
 * comes. m_settled divides the closed entries from the open ones. Opens nest, and the outermost
 * Close cuts the step, dropping whatever came to nothing.
 */
#include "edit/UndoStep.h"

#include "platform/ole/Array.h"

#include <algorithm>

namespace rgn {

ElementState StateOf(const _Element& element) {
    return {element.GetItemType(),  element.GetRegData(),   element.GetCaption(),
            element.GetItemData(),  element.GetRectangle(), element.GetBackColor(),
            element.GetForeColor(), element.GetBorderColor()};
}

namespace {

bool SameRegData(const ole::Variant& a, const ole::Variant& b) {
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() && b.IsEmpty();
    if (!a.IsArray() || !b.IsArray()) return false;
    const ole::Array &x = a.ToArray(), &y = b.ToArray();
    // The lower bound counts as well: the same points in an array from 0 and in one from 1 are a
    // change worth keeping.
    return x.HoldsPoints() && y.HoldsPoints() && x.LowerBound() == y.LowerBound() && x.Points() == y.Points();
}

} // namespace

bool SameState(const ElementState& a, const ElementState& b) {
    return a.kind == b.kind && a.caption == b.caption && a.itemData == b.itemData &&
           a.rectangle == b.rectangle && a.backColor == b.backColor && a.foreColor == b.foreColor &&
           a.borderColor == b.borderColor && SameRegData(a.regData, b.regData);
}

void ApplyState(_Element& element, const ElementState& state) {
    element.PutItemType(state.kind);
    if (state.regData.IsObject())
        element.PutRefRegData(state.regData);
    else
        element.PutRegData(state.regData);
    element.PutCaption(state.caption);
    element.PutItemData(state.itemData);
    element.PutRectangle(state.rectangle);
    element.PutBackColor(state.backColor);
    element.PutForeColor(state.foreColor);
    element.PutBorderColor(state.borderColor);
}

// Only the seam can merge, the last change here with the first one there; the rest are appended in
// their order, so a replay still meets them as they happened.
void UndoStep::Absorb(UndoStep&& later) {
    auto next = later.changes.begin();
    if (!changes.empty() && next != later.changes.end()) {
        ElementChange& last = changes.back();
        // A run of changes to one element keeps one entry: its first "before", its last "after".
        if (last.kind == ElementChange::Kind::Modify && next->kind == ElementChange::Kind::Modify &&
            last.element == next->element) {
            // A caption going from A to B and then from B to C leaves one entry, A to C.
            last.after = std::move(next->after);
            ++next;
        }
    }
    changes.insert(changes.end(), std::make_move_iterator(next), std::make_move_iterator(later.changes.end()));
    if (later.orderChanged) {
        // If this step left the order alone, the later step's starting order is also this one's;
        // otherwise the earlier start stays.
        if (!orderChanged) orderBefore = std::move(later.orderBefore);
        orderAfter = std::move(later.orderAfter);
        // Two moves that cancel out, 1 2 3 to 2 1 3 and back, leave no order change, and both
        // lists are emptied.
        orderChanged = orderBefore != orderAfter;
        if (!orderChanged) {
            orderBefore.clear();
            orderAfter.clear();
        }
    }
    selectedAfter = std::move(later.selectedAfter);
}

void UndoRecorder::Start(ole::Ref<_Element> selected) {
    m_step = {};
    m_step.selectedBefore = std::move(selected);
    m_settled = 0;
    m_orderTaken = false;
}

void UndoRecorder::Open(ole::Ref<_Element> selected, std::optional<MergeKey> key) {
    // A nested Open only counts: its selection and its key are ignored.
    if (m_depth++ > 0) return;
    Start(std::move(selected));
    m_key = key;
}

std::optional<UndoStep> UndoRecorder::Close(std::span<const int32_t> order, ole::Ref<_Element> selected) {
    // A Close without an Open leaves the depth at 0 rather than taking it below.
    if (m_depth == 0 || --m_depth > 0) return std::nullopt;
    return Cut(order, std::move(selected));
}

std::optional<UndoStep> UndoRecorder::Cut(std::span<const int32_t> order, ole::Ref<_Element> selected) {
    // Must run before m_step is moved out, as it fills in the entries there.
    SettleModifies();
    UndoStep step = std::exchange(m_step, {});
    // Only a Modify can come to nothing; an Insert or a Remove stays whatever its values are.
    std::erase_if(step.changes, [](const ElementChange& c) {
        return c.kind == ElementChange::Kind::Modify && SameState(c.before, c.after);
    });
    step.orderChanged = m_orderTaken && !std::ranges::equal(step.orderBefore, order);
    if (step.orderChanged)
        step.orderAfter.assign(order.begin(), order.end());
    else
        step.orderBefore.clear();
    step.selectedAfter = selected;
    // Still open only when Cut was called from outside Close: recording goes on with an empty
    // step, even if this one turns out to hold nothing. m_key stays as it was.
    if (m_depth > 0) Start(std::move(selected));
    if (step.changes.empty() && !step.orderChanged) return std::nullopt;
    return step;
}

void UndoRecorder::OrderChanging(std::span<const int32_t> order) {
    // Only the first call in a step copies the order; by a later one it may already have been
    // altered.
    if (std::exchange(m_orderTaken, true)) return;
    m_step.orderBefore.assign(order.begin(), order.end());
}

void UndoRecorder::Modifying(_Element& element) {
    // An element with an open entry keeps its first "before". Settled entries are not searched, so
    // a change after an insertion or a removal gets an entry of its own at that point in the
    // sequence.
    for (size_t i = m_settled; i < m_step.changes.size(); ++i)
        if (m_step.changes[i].element.Get() == &element) return;
    const ElementState before = StateOf(element);
    m_step.changes.push_back({ElementChange::Kind::Modify, ole::Ref<_Element>(&element), 0, std::nullopt, before, {}});
}

// Called with the element's inserted values in place, since they are read here as "after".
void UndoRecorder::Inserted(const ole::Ref<_Element>& element, int32_t index, std::optional<std::u16string> key) {
    SettleModifies();
    m_step.changes.push_back({ElementChange::Kind::Insert, element, index, std::move(key), {}, StateOf(*element)});
    m_settled = m_step.changes.size();
}

void UndoRecorder::Removing(const ole::Ref<_Element>& element, int32_t index, std::optional<std::u16string> key) {
    SettleModifies();
    m_step.changes.push_back({ElementChange::Kind::Remove, element, index, std::move(key), StateOf(*element), {}});
    // Counts the new entry as settled, so that a later Modifying of the same element does not take
    // it for an open Modify.
    m_settled = m_step.changes.size();
}

void UndoRecorder::SettleModifies() {
    for (size_t i = m_settled; i < m_step.changes.size(); ++i)
        if (m_step.changes[i].kind == ElementChange::Kind::Modify)
            m_step.changes[i].after = StateOf(*m_step.changes[i].element);
    m_settled = m_step.changes.size();
}

} // namespace rgn
