/*
 * Draws a check box and turns mouse and Space input into changes of its value. The pressed look
 * (m_pushed) is kept apart from the value: mouse and key messages switch the look, while the value
 * changes through SetValue. Clicked picks the next value, and SetValue stores it, repaints and
 * raises Click.
 */
#include "platform/host/CheckBox.h"

#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/FontScope.h"

namespace host {

namespace {

constexpr const char* kCheckBoxClass = "TarnCheckBox";
constexpr int32_t kBoxSize = 13;
constexpr int32_t kCaptionGap = 4;

// The check mark: seven columns, each three pixels tall, from these rows of the box.
constexpr int32_t kMarkTops[7] = {5, 6, 7, 6, 5, 4, 3};
constexpr int32_t kMarkLeft = 3;

void DrawBox(HDC hdc, RECT box, bool sunkFace, CheckState value, bool enabled) {
    // BF_ADJUST shrinks box to the area inside the two-pixel edge, so the fill leaves the edge
    // alone.
    DrawEdge(hdc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillWithColor(hdc, box, GetSysColor(sunkFace || !enabled ? COLOR_BTNFACE : COLOR_WINDOW));
    if (value == CheckState::Unchecked) return;
    COLORREF ink = GetSysColor(value == CheckState::Greyed || !enabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    // Takes the two edge pixels off again, because the mark is measured from the outer corner: it
    // covers columns 3 to 9 and rows 3 to 9 of the 13-pixel box.
    int32_t left = box.Left - 2 + kMarkLeft, top = box.Top - 2;
    for (int32_t i = 0; i < 7; ++i)
        FillWithColor(hdc, {left + i, top + kMarkTops[i], left + i + 1, top + kMarkTops[i] + 3}, ink);
}

// A dotted line around the caption while the box has the focus.
void DrawFocusDots(HDC hdc, const RECT& r, COLORREF color) {
    // Right and Bottom lie just outside the rectangle, hence the - 1 for the far sides.
    for (int32_t x = r.Left; x < r.Right; x += 2) {
        SetPixel(hdc, x, r.Top, color);
        SetPixel(hdc, x, r.Bottom - 1, color);
    }
    for (int32_t y = r.Top; y < r.Bottom; y += 2) {
        SetPixel(hdc, r.Left, y, color);
        SetPixel(hdc, r.Right - 1, y, color);
    }
}

} // namespace

CheckBox::CheckBox() : WindowedControl(kCheckBoxClass) {}

void CheckBox::Attached() {
    WindowedControl::Attached();
    // The caption starts as the control's name, which Container::Adopt has set before it calls
    // Attached.
    m_caption = Name();
}

void CheckBox::SetCaption(std::u16string caption) {
    m_caption = std::move(caption);
    Invalidate();
}

void CheckBox::SetValue(CheckState value) {
    if (value < CheckState::Unchecked || value > CheckState::Greyed)
        core::Raise(core::kErrInvalidPropertyValue);
    // Setting the present value ends here, so it raises no Click. The new value is stored before
    // Click runs, so a handler reads the new one.
    if (value == m_value) return;
    m_value = value;
    Invalidate();
    if (Click) Click();
}

void CheckBox::Clicked() {
    // A greyed box becomes unchecked; a click never leads to Greyed. Click is raised by SetValue,
    // so the base Clicked is not called, which would raise it a second time.
    SetValue(m_value == CheckState::Unchecked ? CheckState::Checked : CheckState::Unchecked);
}

void CheckBox::SetPushed(bool pushed) {
    if (pushed == m_pushed) return;
    m_pushed = pushed;
    Invalidate();
}

void CheckBox::PaintClient(HDC hdc, const RECT&) {
    RECT client;
    GetClientRect(Hwnd(), &client);
    int32_t top = (client.Bottom - kBoxSize) / 2;
    DrawBox(hdc, {0, top, kBoxSize, top + kBoxSize}, m_pushed, m_value, IsEnabledInTree());
    SIZE text = MeasureText(*Font(), m_caption);
    // The caption starts at x = 17 and is centred on its own height, apart from the box.
    POINT at{kBoxSize + kCaptionGap, (client.Bottom - text.cy) / 2};
    DrawTextLine(hdc, *Font(), TextRgb(), at, client, m_caption);
    if (HasFocus() && !m_caption.empty())
        DrawFocusDots(hdc, {at.x - 1, at.y, std::min(at.x + text.cx + 1, client.Right), at.y + text.cy},
                      ForeRgb());
}

bool CheckBox::PreviewMouse(UINT msg, WPARAM wParam, POINT point) {
    if (!IsEnabledInTree()) return false;
    RECT client;
    GetClientRect(Hwnd(), &client);
    bool inside = point.x >= 0 && point.y >= 0 && point.x < client.Right && point.y < client.Bottom;
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) SetPushed(true);
    // Dragging off the box with the left button held draws it released, and dragging back draws it
    // pressed again.
    if (msg == WM_MOUSEMOVE && (wParam & MK_LBUTTON)) SetPushed(inside);
    if (msg == WM_LBUTTONUP) SetPushed(false);
    return false;
}

void CheckBox::AfterKey(UINT msg, int16_t code) {
    if (code != VK_SPACE) return;
    if (msg == WM_KEYDOWN) {
        m_spaceDown = true;
        // Key repeat sends more WM_KEYDOWN messages; SetPushed ignores them as the state is the
        // same.
        SetPushed(true);
    } else if (msg == WM_KEYUP && m_spaceDown) {
        m_spaceDown = false;
        SetPushed(false);
        Clicked();
    }
}

LRESULT CheckBox::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS) Invalidate();
    if (msg == WM_KILLFOCUS) {
        // Forgets a held Space, so that its release after the focus has come back does not toggle
        // the box.
        m_spaceDown = false;
        SetPushed(false);
    }
    return WindowedControl::HandleMessage(msg, wParam, lParam);
}

} // namespace host
