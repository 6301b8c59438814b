#pragma once
// A picture box: a window that shows a picture at its top-left corner, can hold
// controls, and can keep what is drawn on it (AutoRedraw: a persistent bitmap that
// hDC, Line, Cls and Point work on and that paints the window). Positions of its
// drawing methods and mouse events are in its scale: twips (ScaleMode 1) or pixels (3).
#include "platform/host/StdPicture.h"
#include "platform/host/WindowedContainer.h"

#include <cstdint>

namespace host {

enum class ScaleUnit : int16_t { Twips = 1, Pixels = 3 };

class PictureBox : public WindowedContainer {
public:
    PictureBox();
    ~PictureBox() override;

    [[nodiscard]] bool AutoRedraw() const { return m_autoRedraw; }
    void SetAutoRedraw(bool autoRedraw);
    [[nodiscard]] bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    [[nodiscard]] int16_t BorderStyle() const { return m_borderStyle; } // 0 none, 1 fixed single
    void SetBorderStyle(int16_t style);
    [[nodiscard]] ScaleUnit ScaleMode() const { return m_scaleMode; }
    void SetScaleMode(ScaleUnit mode); // error 380 for a value outside the list
    [[nodiscard]] OLE_COLOR FillColor() const { return m_fillColor; }
    void SetFillColor(OLE_COLOR color) { m_fillColor = color; }

    [[nodiscard]] ole::Ref<StdPicture> Picture() const { return m_picture; }
    void SetPicture(ole::Ref<StdPicture> picture);

    // The persistent bitmap's DC with AutoRedraw, else the window's own DC.
    [[nodiscard]] HDC hDC() const;
    [[nodiscard]] float ScaleWidth() const;
    [[nodiscard]] float ScaleHeight() const;
    // The colour of the pixel at x, y (scale units), -1 outside the box.
    [[nodiscard]] int32_t Point(float x, float y) const;
    // A line from (x1, y1) to (x2, y2), the end point left out, in color (ForeColor when -1).
    void Line(float x1, float y1, float x2, float y2, int32_t color = -1);
    // Back to the back colour and the picture.
    void Cls();
    // The same within area (pixels) of the persistent bitmap only; the window is not
    // invalidated.
    void Cls(const RECT& area);
    [[nodiscard]] float TextWidth(std::u16string_view text) const;
    [[nodiscard]] float TextHeight(std::u16string_view text) const;

    std::function<void()> Paint;
    std::function<void()> Resize;

    [[nodiscard]] bool CanFocus() const override { return true; }

protected:
    [[nodiscard]] DWORD ExStyle() const override;
    void Realized() override;
    void Unrealize() override;
    void PixelRectChanged() override;
    void PaintClient(HDC hdc, const RECT& update) override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    [[nodiscard]] float ScaleX(int32_t px) const override;
    [[nodiscard]] float ScaleY(int32_t px) const override;

private:
    [[nodiscard]] int32_t ToPixels(float units) const;
    [[nodiscard]] SIZE ClientSize() const;
    void FitToPicture();
    void MakeBitmap();
    void FreeBitmap();
    void DrawBackground(HDC hdc, const RECT& area) const;

    bool m_autoRedraw = false;
    bool m_autoSize = false;
    int16_t m_borderStyle = 1;
    ScaleUnit m_scaleMode = ScaleUnit::Twips;
    OLE_COLOR m_fillColor = 0;
    ole::Ref<StdPicture> m_picture;
    HDC m_memDC = 0;
    HBITMAP m_bitmap = 0;
    HGDIOBJ m_oldBitmap = 0;
    HDC m_windowDC = 0;
};

} // namespace host
