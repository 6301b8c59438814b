#pragma once
// A one-line text box: the text in the control's font (its character set picks how
// the text is shown), left, right or centred, with a caret, a selection, the clipboard
// keys and mouse selection. Key events come before the box acts on a key: setting
// the key code or character to 0 in KeyDown or KeyPress cancels it, and KeyPress may
// change the character typed. Change follows every change of the text, by the user or
// by the program (not when the program sets the same text again).
#include "platform/host/TextBoxLayout.h"
#include "platform/host/TextEditModel.h"
#include "platform/host/WindowedControl.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

class TextBox : public WindowedControl {
public:
    TextBox();

    [[nodiscard]] const std::u16string& Text() const { return m_model.Text(); }
    void SetText(std::u16string text);
    [[nodiscard]] int32_t SelStart() const { return m_model.SelStart(); }
    void SetSelStart(int32_t start);
    [[nodiscard]] int32_t SelLength() const { return m_model.SelLength(); }
    void SetSelLength(int32_t length);
    [[nodiscard]] std::u16string SelText() const { return m_model.SelText(); }
    // Replaces the selection, as typing would.
    void SetSelText(std::u16string_view text);
    [[nodiscard]] int32_t MaxLength() const { return m_model.MaxLength(); }
    void SetMaxLength(int32_t length); // error 380 when negative
    [[nodiscard]] TextAlign Alignment() const { return m_alignment; }
    void SetAlignment(TextAlign alignment); // error 380 for a value outside the list
    [[nodiscard]] int16_t BorderStyle() const { return m_borderStyle; } // 0 none, 1 fixed single
    void SetBorderStyle(int16_t style);

    std::function<void()> Change;

    [[nodiscard]] bool CanFocus() const override { return true; }

protected:
    void Attached() override;
    [[nodiscard]] DWORD ExStyle() const override;
    void PaintClient(HDC hdc, const RECT& update) override;
    bool PreviewMouse(UINT msg, WPARAM wParam, POINT point) override;
    void AfterKey(UINT msg, int16_t code) override;
    [[nodiscard]] HCURSOR DefaultCursor() const override;
    void FontChanged() override;
    void PixelRectChanged() override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void OnKeyDown(int16_t code);
    void OnChar(int16_t code);
    // After any edit or caret move: the caret in view, a repaint, and Change when changed.
    void Edited(bool changed);
    void Measure();
    [[nodiscard]] int32_t ViewWidth() const;
    [[nodiscard]] int32_t StartX() const;

    TextEditModel m_model;
    std::vector<int32_t> m_prefix{0}; // boundaries of the characters, pixels
    int32_t m_lineHeight = 0;
    int32_t m_scroll = 0;
    TextAlign m_alignment = TextAlign::Left;
    int16_t m_borderStyle = 1;
    bool m_selecting = false; // the left button went down in the box
};

} // namespace host
