#pragma once
// An image: a picture drawn on its container (no window of its own), at its natural
// size from the control's top-left corner and cut to the control, optionally inside a
// one-pixel border. Where the picture does not reach, the container shows through.
#include "platform/host/Control.h"
#include "platform/host/StdPicture.h"

namespace host {

class Image : public Control {
public:
    Image();

    [[nodiscard]] ole::Ref<StdPicture> Picture() const { return m_picture; }
    void SetPicture(ole::Ref<StdPicture> picture);
    [[nodiscard]] int16_t BorderStyle() const { return m_borderStyle; } // 0 none, 1 fixed single
    void SetBorderStyle(int16_t style);

protected:
    void PaintOnContainer(HDC hdc) override;

private:
    ole::Ref<StdPicture> m_picture;
    int16_t m_borderStyle = 0;
};

} // namespace host
