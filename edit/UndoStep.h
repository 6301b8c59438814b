#pragma once
// One undo step of the region control: the elements it touched with their values before
// and after, in the order the changes happened, and the stacking order and selection on
// either side. Undo replays the changes backwards to their "before" values, redo forwards
// to their "after" values; both leave untouched elements alone.
#include "edit/UndoHistory.h"
#include "model/ElementInterface.h"
#include "model/PlgType.h"
#include "platform/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rgn {

// What a map file record holds of an element; RegData as stored, so even points a host
// set that no record could hold come back as they were.
struct ElementState {
    PLG_TYPE kind = plgNothing;
    ole::Variant regData;
    std::u16string caption;
    int32_t itemData = 0;
    RECT rectangle{};
    OLE_COLOR backColor = 0;
    OLE_COLOR foreColor = 0;
    OLE_COLOR borderColor = 0;
};

[[nodiscard]] ElementState StateOf(const _Element& element);
// False when anything may differ (RegData that is not an array of points never compares equal).
[[nodiscard]] bool SameState(const ElementState& a, const ElementState& b);
// Through the element's setters, which tell its watcher unless the caller holds it off.
void ApplyState(_Element& element, const ElementState& state);

struct ElementChange {
    enum class Kind { Modify, Insert, Remove };
    Kind kind = Kind::Modify;
    ole::Ref<_Element> element;
    int32_t index = 0;                // Insert and Remove: the position from 1
    std::optional<std::u16string> key; // Insert and Remove: its key in the collection
    ElementState before;              // Modify and Remove
    ElementState after;               // Modify and Insert
};

struct UndoStep {
    std::vector<ElementChange> changes;
    bool orderChanged = false;
    std::vector<int32_t> orderBefore, orderAfter; // DrawOrder, kept only when it changed
    ole::Ref<_Element> selectedBefore, selectedAfter;

    void Absorb(UndoStep&& later);
};

// The step being recorded between the first Open and the last Close. Changes of
// elements and of the stacking order are noted before they happen: a Modify takes its
// "after" values once the step closes or a later insertion or removal comes, so each
// entry holds what was there at its own point of the sequence. The order is copied only
// by a step that changes it, so a value set on an element costs nothing of the map's size.
class UndoRecorder {
public:
    // Holds the history off while a step is applied, so its own changes record nothing.
    bool applying = false;

    [[nodiscard]] bool IsOpen() const { return m_depth > 0; }
    // The outermost Open takes the selection the step starts from.
    void Open(ole::Ref<_Element> selected, std::optional<MergeKey> key);
    // The outermost Close gives the finished step, or nullopt when nothing changed.
    [[nodiscard]] std::optional<UndoStep> Close(std::span<const int32_t> order, ole::Ref<_Element> selected);
    // The open step ends here as if closed, and goes on recording from this state.
    [[nodiscard]] std::optional<UndoStep> Cut(std::span<const int32_t> order, ole::Ref<_Element> selected);
    [[nodiscard]] std::optional<MergeKey> Key() const { return m_key; }

    void OrderChanging(std::span<const int32_t> order);
    void Modifying(_Element& element);
    void Inserted(const ole::Ref<_Element>& element, int32_t index, std::optional<std::u16string> key);
    void Removing(const ole::Ref<_Element>& element, int32_t index, std::optional<std::u16string> key);

private:
    void Start(ole::Ref<_Element> selected);
    void SettleModifies();

    int32_t m_depth = 0;
    UndoStep m_step;
    size_t m_settled = 0; // changes before this one have their "after" values
    bool m_orderTaken = false; // m_step.orderBefore holds the order the step started from
    std::optional<MergeKey> m_key;
};

// The control's edit history: the steps to undo and redo and the one being recorded.
struct UndoState {
    UndoHistory<UndoStep> steps;
    UndoRecorder recorder;
    bool gestureStep = false;  // a press opened a step that its release closes
    bool implicitStep = false; // an element's setter opened the step
};

} // namespace rgn
