// The keyboard on the control's window: plain arrows step the selection, Shift+arrows
// resize the selected element behind an inverting preview that the key's release turns
// into a redraw, Ctrl+arrows move it, Ctrl+letters reach the menu's commands, and
// releasing Delete deletes it.
#include "control/TRGN.h"
#include "edit/CommandRules.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/KeyCodes.h"

void TRGN::KeyDown(int16_t& KeyCode, int16_t Shift) {
    const std::optional<eDirection> arrow = rgn::ArrowOf(KeyCode);
    int32_t selected = m_select.SelectedElement;
    try {
        switch (rgn::BlockOf(Shift)) {
        case rgn::KeyBlock::Plain: {
            if (arrow) {
                bool repaint = false;
                SelectElement(rgn::SteppedSelection(selected, *arrow), repaint);
            }
            int32_t shown = m_select.SelectedElement;
            bool animate = m_tool.AnimateScroll;
            EnsureVisible(shown, animate);
            break;
        }
        case rgn::KeyBlock::Shift: {
            // With nothing selected there is nothing to preview or resize.
            if (selected == 0) break;
            StartResizePreview();
            if (!arrow) break;
            int16_t step = 1;
            eDirection direction = *arrow;
            bool redraw = false, just = false;
            const StepScope run = RecordStep(KeyRunOf(rgn::KeyRun::Resize));
            ElementResize(selected, step, direction, redraw, just);
            break;
        }
        case rgn::KeyBlock::Ctrl:
            if (arrow) {
                if (selected == 0) break;
                rgn::MoveSteps steps = rgn::MoveStepsOf(*arrow);
                const StepScope run = RecordStep(KeyRunOf(rgn::KeyRun::Move));
                ElementMove(selected, steps.vertical, steps.horizontal);
            } else if (const std::optional<rgn::HistoryCommand> history = rgn::CtrlHistoryKeyOf(KeyCode)) {
                if (m_props.EditMode) (void)(*history == rgn::HistoryCommand::Undo ? Undo() : Redo());
            } else if (const std::optional<rgn::MenuCommand> command = rgn::CtrlShortcutOf(KeyCode)) {
                RunMenuCommand(*command);
            }
            break;
        case rgn::KeyBlock::None:
            break;
        }
    } catch (const core::RuntimeError&) {
        // A key whose command fails does nothing more.
    }
}

void TRGN::KeyUp(int16_t& KeyCode, int16_t Shift) {
    try {
        // Releasing Shift itself ends a keyboard resize too: the preview must not outlive it.
        const bool shiftHeldOrReleased =
            rgn::BlockOf(Shift) == rgn::KeyBlock::Shift || KeyCode == int16_t(host::KeyCode::Shift);
        if (shiftHeldOrReleased && m_gesture.RubberRegion) EndResizePreview();
        if (KeyCode == int16_t(host::KeyCode::Delete)) DeleteElement(m_select.SelectedElement);
    } catch (const core::RuntimeError&) {
        // As for a key down.
    }
}

// The first Shift key-down of a resize wipes the selection marks and frames the
// element's box as it is; later ones leave the preview to ElementResize.
void TRGN::StartResizePreview() {
    if (m_gesture.RubberRegion) return;
    RECT box{};
    if (!GetViewBox(ElementAt(m_select.SelectedElement)->GetHandle(), box)) return;
    m_gesture.RubberRegion = CreateRectRgn(box.Left, box.Top, box.Right, box.Bottom);
    bool select = false;
    Repaint(select);
    FrameRubberRegion();
}

// The release of a key while Shift is held: the preview goes, and the map is drawn at
// the element's new size with the marks back.
void TRGN::EndResizePreview() {
    FrameRubberRegion();
    DiscardRubberRegion();
    // A map redrawn whole wipes the marks once more, as it did before.
    if (RedrawChangedElement(m_select.SelectedElement)) return;
    bool repaint = false;
    SelectElement(m_select.SelectedElement, repaint);
}
