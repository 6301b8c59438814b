#include "edit/SelectionMarks.h"

#include "platform/gdi/Gdi.h"

namespace rgn {

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

// The white frame under the inverted one; in the default mix mode it paints white.
void FrameWhite(HDC hdc, HRGN outline) {
    const LOGBRUSH solidWhite{BS_SOLID, kWhite, 0};
    const HBRUSH brush = CreateBrushIndirect(&solidWhite);
    FrameRgn(hdc, outline, brush, 2, 2);
    DeleteObject(brush);
}

// A 1-pixel black pen, the hollow brush and R2_NOT for the length of a scope: outlines
// and squares drawn under it invert what they cover.
class Inverting {
public:
    explicit Inverting(HDC hdc)
        : m_hdc(hdc), m_pen{CreatePen(PS_SOLID, 1, 0)}, m_selectPen(hdc, m_pen.pen),
          m_selectBrush(hdc, GetStockObject(NULL_BRUSH)), m_oldRop(SetROP2(hdc, R2_NOT)) {}
    ~Inverting() {
        if (m_oldRop) SetROP2(m_hdc, m_oldRop);
    }
    Inverting(const Inverting&) = delete;
    Inverting& operator=(const Inverting&) = delete;

    [[nodiscard]] HBRUSH Brush() const { return GetStockObject(NULL_BRUSH); }

private:
    // The pen is deleted after it is selected out again: members go in reverse order.
    struct PenOwner {
        HPEN pen;
        ~PenOwner() { DeleteObject(pen); }
    };

    HDC m_hdc;
    PenOwner m_pen;
    gdi::ScopedSelect m_selectPen;
    gdi::ScopedSelect m_selectBrush;
    int m_oldRop;
};

} // namespace

std::vector<RECT> DrawSelectionMarks(HDC hdc, const MarkRequest& request) {
    if (!request.selectionBox && request.outline) FrameWhite(hdc, request.outline);
    const Inverting inverting(hdc);
    if (!request.selectionBox && request.outline) FrameRgn(hdc, request.outline, inverting.Brush(), 1, 1);
    const RECT* box = request.selectionBox ? request.viewBox : nullptr;
    if (box) Rectangle(hdc, box->Left, box->Top, box->Right, box->Bottom);

    const GripLayout grips = LayOutGrips(request.selectionBox, request.editMode, box, request.points);
    std::vector<RECT> squares;
    squares.reserve(grips.centres.size());
    for (const POINTAPI& centre : grips.centres) {
        const RECT& square = squares.emplace_back(GripSquare(centre, grips.halfSize));
        const HRGN grip = CreateRectRgn(square.Left, square.Top, square.Right, square.Bottom);
        PaintRgn(hdc, grip);
        DeleteObject(grip);
    }
    return squares;
}

} // namespace rgn
