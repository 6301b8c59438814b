#pragma once
// A frame: a captioned, etched border around a group of controls it holds. The caption
// is drawn on the frame's back colour over the border's top line, so a caption of blanks
// leaves a gap there. Without a border only the caption shows. Disabling the frame
// disables (and greys) every control in it; hiding it hides them.
#include "platform/host/WindowedContainer.h"

#include <string>

namespace host {

class Frame : public WindowedContainer {
public:
    Frame();
    ~Frame() override;

    [[nodiscard]] const std::u16string& Caption() const { return m_caption; }
    void SetCaption(std::u16string caption);
    [[nodiscard]] int16_t BorderStyle() const { return m_borderStyle; } // 0 none, 1 fixed single
    void SetBorderStyle(int16_t style);

protected:
    void Attached() override;
    void PaintClient(HDC hdc, const RECT& update) override;

private:
    std::u16string m_caption;
    int16_t m_borderStyle = 1;
};

} // namespace host
