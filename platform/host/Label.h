#pragma once
// A label: a caption drawn on its container (no window of its own), opaque or
// transparent, left, right or centred, wrapped at its width or sized to its text.
#include "platform/host/StyledControl.h"

#include <string>

namespace host {

class Label : public StyledControl {
public:
    Label();

    [[nodiscard]] const std::u16string& Caption() const { return m_caption; }
    void SetCaption(std::u16string caption);
    [[nodiscard]] bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    [[nodiscard]] int16_t BackStyle() const { return m_backStyle; } // 0 transparent, 1 opaque
    void SetBackStyle(int16_t style);
    [[nodiscard]] int16_t Alignment() const { return m_alignment; } // 0 left, 1 right, 2 centre
    void SetAlignment(int16_t alignment);

protected:
    void PaintOnContainer(HDC hdc) override;
    void FontChanged() override;
    void Attached() override;

private:
    void FitToText();

    std::u16string m_caption;
    bool m_autoSize = false;
    int16_t m_backStyle = 1;
    int16_t m_alignment = 0;
};

} // namespace host
