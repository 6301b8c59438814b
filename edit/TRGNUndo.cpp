// Undo and redo: the control records a step for every edit (a gesture, a key, a command, a
// value set on an element) and takes the map back to either side of it through the same
// routines the edits end with, so regions and picture are what the edit left.
#include "control/ElementConvert.h"
#include "control/Shape.h"
#include "control/TRGN.h"
#include "model/Element.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"

#include <algorithm>

namespace {

// Holds the recorder off for the scope's life.
class Applying {
public:
    explicit Applying(rgn::UndoRecorder& recorder) : m_recorder(recorder) { m_recorder.applying = true; }
    ~Applying() { m_recorder.applying = false; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

private:
    rgn::UndoRecorder& m_recorder;
};

} // namespace

TRGN::StepScope TRGN::RecordStep(std::optional<rgn::MergeKey> key) {
    OpenStep(key);
    return StepScope(*this);
}

std::optional<rgn::MergeKey> TRGN::KeyRunOf(rgn::KeyRun run) const {
    return rgn::MergeKey{int32_t(run), RefAt(m_select.SelectedElement).Get()};
}

void TRGN::OpenStep(std::optional<rgn::MergeKey> key) {
    m_undo.recorder.Open(RefAt(m_select.SelectedElement), key);
}

void TRGN::CloseStep() noexcept {
    const std::optional<rgn::MergeKey> key = m_undo.recorder.Key();
    try {
        if (std::optional<rgn::UndoStep> step =
                m_undo.recorder.Close(m_store.Order.TopToBottom(), RefAt(m_select.SelectedElement)))
            m_undo.steps.Record(std::move(*step), key);
    } catch (...) {
        // NOTE: a step that cannot be kept (out of memory) would leave the history out of
        // step with the map; it is forgotten instead.
        m_undo.steps.Clear();
    }
}

void TRGN::BeginGestureStep() {
    if (std::exchange(m_undo.gestureStep, true)) CloseStep();
    OpenStep();
}

TRGN::StepScope TRGN::EndGestureStep() {
    // A release without its press still records what it changes.
    if (!std::exchange(m_undo.gestureStep, false)) OpenStep();
    return StepScope(*this);
}

void TRGN::ElementChanging(_Element& element) {
    if (m_undo.recorder.applying) return;
    if (!m_undo.recorder.IsOpen()) {
        OpenStep();
        m_undo.implicitStep = true;
    }
    m_undo.recorder.Modifying(element);
}

void TRGN::ElementChanged(_Element&) {
    if (std::exchange(m_undo.implicitStep, false)) CloseStep();
}

void TRGN::NoteInserted(const ole::Ref<_Element>& element, const std::u16string& key) {
    WatchElement(*element, this);
    if (!m_undo.recorder.IsOpen() || m_undo.recorder.applying) return;
    NoteOrderChanging(); // the new element goes on top next
    const int32_t index = m_store.Elements->GetCount();
    m_undo.recorder.Inserted(element, index, key.empty() ? std::nullopt : m_store.Elements->KeyAt(index));
}

void TRGN::NoteRemoving(int32_t ElmIndex) {
    const ole::Ref<_Element> element = ElementAt(ElmIndex);
    WatchElement(*element, nullptr);
    if (!m_undo.recorder.IsOpen() || m_undo.recorder.applying) return;
    NoteOrderChanging();
    m_undo.recorder.Removing(element, ElmIndex, m_store.Elements->KeyAt(ElmIndex));
}

void TRGN::NoteOrderChanging() {
    if (m_undo.recorder.IsOpen() && !m_undo.recorder.applying) m_undo.recorder.OrderChanging(m_store.Order.TopToBottom());
}

void TRGN::ForgetHistory() {
    m_undo.steps.Clear();
    RebaseOpenStep();
}

// An open step goes on from the map as it is now, with nothing gathered.
void TRGN::RebaseOpenStep() {
    if (m_undo.recorder.IsOpen()) (void)m_undo.recorder.Cut(m_store.Order.TopToBottom(), RefAt(m_select.SelectedElement));
}

ole::Ref<_Element> TRGN::RefAt(int32_t index) const {
    return index > 0 ? m_store.Elements->GetItem(ole::Variant(index)) : nullptr;
}

int32_t TRGN::IndexOf(const ole::Ref<_Element>& element) const {
    if (!element) return 0;
    for (int32_t i = 1; i <= m_store.ElementsCount; ++i)
        if (m_store.Elements->GetItem(ole::Variant(i)) == element) return i;
    return 0;
}

// What an open step gathered so far is an edit of its own: undone first, and it ends
// what could be redone.
void TRGN::RecordOpenStep() {
    if (!m_undo.recorder.IsOpen()) return;
    if (std::optional<rgn::UndoStep> made =
            m_undo.recorder.Cut(m_store.Order.TopToBottom(), RefAt(m_select.SelectedElement)))
        m_undo.steps.Record(std::move(*made), m_undo.recorder.Key());
}

bool TRGN::Undo() {
    RecordOpenStep();
    const rgn::UndoStep* step = m_undo.steps.NextUndo();
    if (!step) return false;
    const ole::Ref<_Element> selection = step->selectedBefore;
    const int32_t shownIndex = m_select.SelectedElement;
    if (!ApplyStep(*step, false)) return false;
    m_undo.steps.Undone();
    ShowAppliedStep(selection, shownIndex);
    return true;
}

bool TRGN::Redo() {
    RecordOpenStep();
    const rgn::UndoStep* step = m_undo.steps.NextRedo();
    if (!step) return false;
    const ole::Ref<_Element> selection = step->selectedAfter;
    const int32_t shownIndex = m_select.SelectedElement;
    if (!ApplyStep(*step, true)) return false;
    m_undo.steps.Redone();
    ShowAppliedStep(selection, shownIndex);
    return true;
}

bool TRGN::GetCanUndo() const {
    return m_undo.steps.CanUndo();
}

bool TRGN::GetCanRedo() const {
    return m_undo.steps.CanRedo();
}

ole::Variant TRGN::ClearUndo() {
    ForgetHistory();
    return {};
}

int32_t TRGN::GetUndoLimit() const {
    return m_undo.steps.Limit();
}

void TRGN::PutUndoLimit(int32_t value) {
    if (value < 0) core::Raise(core::kErrInvalidPropertyValue, u"TarnRegion", u"UndoLimit cannot be negative");
    m_undo.steps.SetLimit(value);
}

bool TRGN::ApplyStep(const rgn::UndoStep& step, bool forward) {
    if (!RegionsCanBeMade(step, forward)) return false;
    const std::array<ole::Ref<_Element>, 3> held{RefAt(m_select.SelectedElement), RefAt(m_select.CopiedElement),
                                                 RefAt(m_select.HoverElement)};
    {
        const Applying applying(m_undo.recorder);
        const size_t count = step.changes.size();
        for (size_t done = 0; done < count; ++done) {
            const rgn::ElementChange& change = step.changes[forward ? done : count - 1 - done];
            if (ApplyChange(change, forward)) continue;
            // Back to where the step started: the changes made are inverses of each other.
            while (done-- > 0)
                ApplyChange(step.changes[forward ? done : count - 1 - done], !forward);
            return false;
        }
        if (step.orderChanged) m_store.Order.Restore(forward ? step.orderAfter : step.orderBefore);
    }
    const bool moved = std::any_of(step.changes.begin(), step.changes.end(), [](const rgn::ElementChange& c) {
        return c.kind != rgn::ElementChange::Kind::Modify;
    });
    RebaseOpenStep();
    // The selected, copied and hovered elements follow their elements; gone, they are none.
    if (moved) {
        m_select.SelectedElement = IndexOf(held[0]);
        m_select.CopiedElement = IndexOf(held[1]);
        m_select.HoverElement = IndexOf(held[2]);
    }
    // A point added to a rectangle made it a polygon: the selection's kind follows.
    m_select.SelectedType = m_select.SelectedElement > 0 ? held[0]->GetItemType() : plgNothing;
    return true;
}

// The map drawn as the edit left it, and the step's selection back when its element is in
// the map; a host sees the one SelectedChange that choosing it by hand would raise.
void TRGN::ShowAppliedStep(const ole::Ref<_Element>& selection, int32_t shownIndex) {
    RedrawPicture();
    const int32_t target =
        selection == RefAt(m_select.SelectedElement) ? m_select.SelectedElement : IndexOf(selection);
    SetSelected(shownIndex, target);
    m_select.SelectedElement = target;
    m_select.SelectedType = target > 0 ? ElementAt(target)->GetItemType() : plgNothing;
    // The marks the redraw gave the former selection go with the repaint.
    bool repaint = true;
    SelectElement(target, repaint);
    UpdateMenuState();
    RefreshToolWindow(true);
}

bool TRGN::ApplyChange(const rgn::ElementChange& change, bool forward) {
    using Kind = rgn::ElementChange::Kind;
    clElements& elements = *m_store.Elements;
    const bool inserts = (change.kind == Kind::Insert) == forward;
    if (change.kind == Kind::Modify) {
        rgn::ApplyState(*change.element, forward ? change.after : change.before);
    } else if (inserts) {
        if (change.index < 1 || change.index > m_store.ElementsCount + 1) return false;
        try {
            elements.Insert(change.element, change.index, change.key);
        } catch (const core::RuntimeError&) {
            return false; // a host took its key meanwhile
        }
        ++m_store.ElementsCount;
        const rgn::ElementState& state = forward ? change.after : change.before;
        rgn::ApplyState(*change.element, state);
        WatchElement(*change.element, this);
        // Its region comes back at once: a step given up after this one leaves it so.
        try {
            change.element->PutHandle(BuildElementRegion(state.kind, rgn::PointsOf(state.regData), m_props.ZoomFactor));
        } catch (const core::RuntimeError&) {
            change.element->PutHandle(0);
        }
    } else {
        if (change.index < 1 || change.index > m_store.ElementsCount || RefAt(change.index) != change.element)
            return false;
        const HRGN region = change.element->GetHandle();
        if (region != 0 && !DeleteObject(region)) return false;
        change.element->PutHandle(0);
        WatchElement(*change.element, nullptr);
        elements.Remove(ole::Variant(change.index));
        --m_store.ElementsCount;
    }
    return true;
}

// Every element the step leaves in the map must get its region again at the current zoom.
bool TRGN::RegionsCanBeMade(const rgn::UndoStep& step, bool forward) const {
    using Kind = rgn::ElementChange::Kind;
    for (const rgn::ElementChange& change : step.changes) {
        if (change.kind == (forward ? Kind::Remove : Kind::Insert)) continue;
        const rgn::ElementState& state = forward && change.kind != Kind::Remove ? change.after : change.before;
        try {
            const std::vector<POINTAPI> points = rgn::PointsOf(state.regData);
            const rgn::RegionPlan plan = rgn::DescribeElementRegion(state.kind, points, m_props.ZoomFactor);
            if (plan.shape == rgn::RegionShape::None) continue;
            const HRGN region = BuildElementRegion(state.kind, points, m_props.ZoomFactor);
            if (region == 0) return false;
            DeleteObject(region);
        } catch (const core::RuntimeError&) {
            return false;
        }
    }
    return true;
}

