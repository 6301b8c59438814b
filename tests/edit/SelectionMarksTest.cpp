// The selection marks on a small memory DC: which pixels each style changes, the grip
// squares handed back, and the DC left as it was found.
#include "edit/SelectionMarks.h"

#include "tests/support/GdiFixture.h"

#include <vector>

namespace rgn {
namespace {

using support::Joined;
using support::kRed;

// Gives the DC a pen and brush of its own, so that each drawing can be checked for putting back
// what it found selected.
class SelectionMarks : public support::GdiFixture {
protected:
    std::vector<RECT> Draw(const MarkRequest& request) {
        // SelectObject returns the object it replaces, so selecting the fixture's pen again yields
        // that same pen only if the drawing left it selected; the brush is checked the same way.
        std::vector<RECT> grips = DrawSelectionMarks(dc, request);
        EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
        EXPECT_EQ(SelectObject(dc, pen), pen) << "the pen it found is selected back";
        EXPECT_EQ(SelectObject(dc, brush), brush) << "the brush it found is selected back";
        return grips;
    }

    void SetUp() override {
        GdiFixture::SetUp();
        pen = CreatePen(PS_SOLID, 3, kRed);
        brush = CreateSolidBrush(kRed);
        // The new pen goes in first, because GDI does not delete a pen that is still selected into
        // a DC.
        DeleteObject(SelectObject(dc, pen));
        DeleteObject(SelectObject(dc, brush));
    }

    void TearDown() override {
        // Stock objects take the places of the pen and brush, which can be deleted only once no DC
        // holds them.
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(pen);
        DeleteObject(brush);
        GdiFixture::TearDown();
    }

    HPEN pen = 0;
    HBRUSH brush = 0;
};

TEST_F(SelectionMarks, ABoxIsAnInvertedRectangleThatASecondDrawingRemoves) {
    const RECT box{2, 2, 10, 8};
    const std::vector<COLORREF> before = Pixels();
    // Right and bottom are exclusive: the box covers columns 2 to 9 and rows 2 to 7.
    EXPECT_TRUE(Draw({true, false, 0, &box, {}}).empty());
    EXPECT_EQ(Picture(), Expect({"", "", "..########", "..#......#", "..#......#", "..#......#", "..#......#",
                                 "..########"}))
        << Joined(Picture());
    EXPECT_TRUE(Draw({true, false, 0, &box, {}}).empty());
    EXPECT_EQ(Pixels(), before);
}

TEST_F(SelectionMarks, InEditModeABoxGetsEightInvertedGripsOfFourByFour) {
    const RECT box{3, 3, 13, 11};
    // Grips run clockwise from the top left, each reaching two pixels either side of its centre.
    // The centres lie at x 3, 8, 13 and y 3, 7, 11, so the top middle one spans 6 to 10.
    EXPECT_EQ(Draw({true, true, 0, &box, {}}), (std::vector<RECT>{{1, 1, 5, 5},
                                                                  {6, 1, 10, 5},
                                                                  {11, 1, 15, 5},
                                                                  {11, 5, 15, 9},
                                                                  {11, 9, 15, 13},
                                                                  {6, 9, 10, 13},
                                                                  {1, 9, 5, 13},
                                                                  {1, 5, 5, 9}}));
    // A grip inverts its square; where it covers the rectangle's outline the two cancel.
    EXPECT_EQ(GetPixel(dc, 1, 1), support::kBlack);
    // This corner pixel is on the outline and in the first grip, so it is inverted twice and ends
    // white again.
    EXPECT_EQ(GetPixel(dc, 3, 3), support::kWhite);
    EXPECT_EQ(GetPixel(dc, 8, 2), support::kBlack);
    EXPECT_EQ(GetPixel(dc, 8, 3), support::kWhite);
    // The first grip ends before column 5 and the next starts at column 6, so only the outline
    // inverts this pixel.
    EXPECT_EQ(GetPixel(dc, 5, 3), support::kBlack) << "the outline between two grips";
}

TEST_F(SelectionMarks, AlongTheOutlineAWhiteFrameLiesUnderAnInvertedOne) {
    // On red, untouched pixels stand apart from both the white frame and the black that comes from
    // inverting white.
    Clear(kRed);
    const HRGN outline = CreateRectRgn(2, 2, 10, 8);
    const std::vector<POINTAPI> points{{2, 2}, {10, 8}};
    EXPECT_TRUE(Draw({false, false, outline, nullptr, points}).empty());
    const std::vector<std::string> expected{
        "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr", "rr########rrrrrr", "rr#......#rrrrrr", "rr#.rrrr.#rrrrrr",
        "rr#.rrrr.#rrrrrr", "rr#......#rrrrrr", "rr########rrrrrr", "rrrrrrrrrrrrrrrr",
    };
    std::vector<std::string> top = Picture();
    top.resize(expected.size());
    EXPECT_EQ(top, expected) << Joined(Picture());
    DeleteObject(outline);
}

TEST_F(SelectionMarks, PointGripsSitOnEveryPointAndABoxWithoutItsBoxFallsBackToThem) {
    const std::vector<POINTAPI> points{{4, 4}, {12, 10}, {6, 2}};
    const std::vector<RECT> squares{{0, 0, 8, 8}, {8, 6, 16, 14}, {2, -2, 10, 6}};
    const HRGN outline = CreateRectRgn(4, 4, 12, 10);
    // Each square reaches four pixels either side of its point and is not clipped to the DC: (6,
    // 2) gives a top of -2.
    EXPECT_EQ(Draw({false, true, outline, nullptr, points}), squares);
    DeleteObject(outline);
    // Wipes the first drawing, so the pixels read below come from the second alone.
    Clear(support::kWhite);
    EXPECT_EQ(Draw({true, true, 0, nullptr, points}), squares);
    EXPECT_EQ(GetPixel(dc, 0, 0), support::kBlack);
    // Column 4 would carry the left edge of a rectangle around the points, and no grip covers row
    // 8 there.
    EXPECT_EQ(GetPixel(dc, 4, 8), support::kWhite) << "no rectangle";
}

} // namespace
} // namespace rgn
