#pragma once
// A check box: a box that is unchecked (0), checked (1) or greyed (2), with its caption
// to the right. A click on it or the Space key toggles it between checked and
// unchecked; Click is raised whenever Value changes, by the user or by the program,
// and never when the program sets the value it already has.
#include "platform/host/WindowedControl.h"

#include <functional>
#include <string>

namespace host {

enum class CheckState : int16_t { Unchecked = 0, Checked = 1, Greyed = 2 };

class CheckBox : public WindowedControl {
public:
    CheckBox();

    [[nodiscard]] const std::u16string& Caption() const { return m_caption; }
    void SetCaption(std::u16string caption);
    [[nodiscard]] CheckState Value() const { return m_value; }
    void SetValue(CheckState value); // error 380 for a value outside the list

    [[nodiscard]] bool CanFocus() const override { return true; }

protected:
    void Attached() override;
    void PaintClient(HDC hdc, const RECT& update) override;
    bool PreviewMouse(UINT msg, WPARAM wParam, POINT point) override;
    void AfterKey(UINT msg, int16_t code) override;
    void Clicked() override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void SetPushed(bool pushed);

    std::u16string m_caption;
    CheckState m_value = CheckState::Unchecked;
    bool m_pushed = false; // drawn pressed: the button or Space is held on it
    bool m_spaceDown = false;
};

} // namespace host
