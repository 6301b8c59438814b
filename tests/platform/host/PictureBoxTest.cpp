/*
 * Checks that a picture box keeps what is drawn on it and reports its true place and size.
 * Positions are set in twips and compared with pixels at 15 twips each, so most expected values
 * are a pixel count times 15. The window is also moved by direct calls, behind the control's back,
 * to show that its properties are read from the window.
 */
#include "platform/host/PictureBox.h"

#include "HostFixture.h"
#include "platform/host/Form.h"

namespace {

class PictureBoxTest : public hosttest::HostTest {};

TEST_F(PictureBoxTest, AutoRedrawKeepsLinesAndPointReadsThemBack) {
    host::Form form;
    auto& box = form.Add<host::PictureBox>(u"picColor", {0, 0, 300, 150});
    // Without a border the whole 300 by 150 twips is drawing area, which gives exactly 20 by 10
    // pixels.
    box.SetBorderStyle(0);
    box.SetAutoRedraw(true);
    box.SetScaleMode(host::ScaleUnit::Pixels);
    box.SetBackColor(0xFFFFFF);
    form.Load();
    EXPECT_EQ(box.ScaleWidth(), 20);
    EXPECT_EQ(box.ScaleHeight(), 10);
    box.Line(3, 0, 3, box.ScaleHeight(), 0x0000FF);
    // Column 19 and row 9 are the last inside; a point at x 20, y 10 or x -1 lies outside and
    // reads as -1.
    const std::tuple<float, float, int32_t> probes[] = {
        {3, 0, 0x0000FF}, {3, 9, 0x0000FF}, {4, 5, 0xFFFFFF}, {-1, 0, -1}, {20, 0, -1}, {0, 10, -1},
    };
    for (auto [x, y, expected] : probes)
        EXPECT_EQ(box.Point(x, y), expected) << x << "," << y;
    box.Cls();
    EXPECT_EQ(box.Point(3, 5), 0xFFFFFF);
    form.Unload();
}

// Moved by a direct call or lifted out of its container, the box reports where its window
// is; in its container it stays shown as the program set it.
TEST_F(PictureBoxTest, FollowsItsWindowMovedOrLiftedOut) {
    host::Form form;
    form.Move(0, 0, 3000, 3000);
    auto& box = form.Add<host::PictureBox>(u"picFloat", {150, 300, 600, 450});
    box.SetBorderStyle(0);
    form.Show();
    MoveWindow(box.hWnd(), 20, 30, 50, 40, TRUE);
    EXPECT_EQ(box.Left(), 20 * 15);
    EXPECT_EQ(box.Top(), 30 * 15);
    EXPECT_EQ(box.Width(), 50 * 15);
    SetParent(box.hWnd(), 0);
    SetWindowPos(box.hWnd(), 0, 400, 300, 60, 20, SWP_SHOWWINDOW | SWP_NOZORDER);
    EXPECT_EQ(box.PixelRect(), RECT({400, 300, 460, 320}));
    ShowWindow(box.hWnd(), SW_HIDE);
    EXPECT_FALSE(box.Visible());
    box.SetWidth(90 * 15); // at the top level a move takes screen pixels
    RECT r{};
    GetWindowRect(box.hWnd(), &r);
    EXPECT_EQ(r, RECT({400, 300, 490, 320}));
    SetParent(box.hWnd(), form.Hwnd());
    box.SetVisible(true);
    // Hiding the form hides the box on screen too, but Visible must still give the box's own
    // setting.
    ShowWindow(form.Hwnd(), SW_HIDE);
    EXPECT_TRUE(box.Visible());
    form.Unload();
}

TEST_F(PictureBoxTest, AutoSizeTakesThePictureSize) {
    host::Form form;
    auto& box = form.Add<host::PictureBox>(u"picImage", {0, 0, 450, 450});
    box.SetBorderStyle(0);
    box.SetAutoSize(true);
    box.SetAutoRedraw(true);
    form.Load();
    gdi::Image image{7, 5, std::vector<uint32_t>(35, 0x00FF00)};
    box.SetPicture(host::StdPicture::FromImage(image));
    EXPECT_EQ(box.Width(), 7 * 15);
    EXPECT_EQ(box.Height(), 5 * 15);
    // Pixel (6, 4) is the last corner of the 7 by 5 image.
    EXPECT_EQ(box.Point(6 * 15, 4 * 15), 0x00FF00); // twips, the default scale
    form.Unload();
}

} // namespace
