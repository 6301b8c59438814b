#include "platform/host/PictureBox.h"

#include "HostFixture.h"
#include "platform/host/Form.h"

namespace {

class PictureBoxTest : public hosttest::HostTest {};

TEST_F(PictureBoxTest, AutoRedrawKeepsLinesAndPointReadsThemBack) {
    host::Form form;
    auto& box = form.Add<host::PictureBox>(u"picColor", {0, 0, 300, 150});
    box.SetBorderStyle(0);
    box.SetAutoRedraw(true);
    box.SetScaleMode(host::ScaleUnit::Pixels);
    box.SetBackColor(0xFFFFFF);
    form.Load();
    EXPECT_EQ(box.ScaleWidth(), 20);
    EXPECT_EQ(box.ScaleHeight(), 10);
    box.Line(3, 0, 3, box.ScaleHeight(), 0x0000FF);
    const std::tuple<float, float, int32_t> probes[] = {
        {3, 0, 0x0000FF}, {3, 9, 0x0000FF}, {4, 5, 0xFFFFFF}, {-1, 0, -1}, {20, 0, -1}, {0, 10, -1},
    };
    for (auto [x, y, expected] : probes)
        EXPECT_EQ(box.Point(x, y), expected) << x << "," << y;
    box.Cls();
    EXPECT_EQ(box.Point(3, 5), 0xFFFFFF);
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
    EXPECT_EQ(box.Point(6 * 15, 4 * 15), 0x00FF00); // twips, the default scale
    form.Unload();
}

} // namespace
