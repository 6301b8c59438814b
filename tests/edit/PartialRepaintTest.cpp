// Edits repaint only the area they change: after random edit sequences through the real
// paths (the mouse, the keys, automation calls and the Tools window's messages), the
// picture layer and the window hold exactly what a full RedrawPicture shows.
#include "PointedControl.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Surface.h"
#include "platform/user/Clock.h"
#include "tests/support/AutomationCalls.h"
#include "tools/fData.h"

#include <algorithm>
#include <optional>
#include <random>

namespace edit_test {
namespace {

constexpr SIZE kPicture{160, 120};

class PartialRepaint : public PointedControl {
protected:
    void SetUp() override {
        user::SetClock(&clock);
        PointedControl::SetUp();
    }
    void TearDown() override {
        PointedControl::TearDown();
        user::SetClock(nullptr);
    }

    // The picture layer's pixels, as far as the layer reaches.
    static gdi::Image Layer(TRGN& c) {
        auto* layer = dynamic_cast<host::PictureBox*>(c.Find(u"picImage"));
        RECT size{};
        GetClientRect(layer->hWnd(), &size);
        const std::optional<gdi::Surface> pixels = gdi::SurfaceOfDC(layer->hDC());
        gdi::Image image{size.Right, size.Bottom, {}};
        for (int32_t y = 0; y < size.Bottom; ++y)
            image.pixels.insert(image.pixels.end(), pixels->Row(y), pixels->Row(y) + size.Right);
        return image;
    }

    static std::u16string MapText(TRGN& c) {
        std::u16string text;
        c.GetPLGData(text);
        return text;
    }

    static tools::fData& ToolWindow() {
        for (host::Form* form : host::Form::LoadedForms())
            if (auto* window = dynamic_cast<tools::fData*>(form)) return *window;
        throw std::runtime_error("no Tools window");
    }

    user::VirtualClock clock;
};

// Shapes anywhere on the map and a little beyond, some with captions far wider than they are.
struct RandomMap {
    std::mt19937& rng;

    int32_t Between(int32_t low, int32_t high) { return std::uniform_int_distribution(low, high)(rng); }
    OLE_COLOR Colour() {
        const OLE_COLOR palette[] = {0x80FFFF, 0xFFC080, 0xC0FFC0, 0x8080FF, 0xFFFFFF, 0x404040, 0x008000};
        return palette[size_t(Between(0, 6))];
    }
    std::u16string Caption() {
        const std::u16string captions[] = {u"", u"A", u"Pond", u"A caption far wider than its element",
                                           u"Boathouse and jetty"};
        return captions[size_t(Between(0, 4))];
    }
    Shape Next() {
        const PLG_TYPE kinds[] = {plgNormal, plgElliptic, plgRectangle, plgRoundRectangle};
        const PLG_TYPE kind = kinds[size_t(Between(0, 3))];
        const int32_t x = Between(-6, kPicture.cx), y = Between(-6, kPicture.cy);
        // Tall ones too, for turned captions.
        const int32_t w = Between(4, 60), h = Between(4, 60);
        std::vector<POINTAPI> points{{x, y}, {x + w, y + h}};
        if (kind == plgRoundRectangle) points.push_back({Between(2, 12), Between(2, 12)});
        if (kind == plgNormal) points = {{x, y}, {x + w, y + Between(0, h)}, {x + Between(0, w), y + h}};
        return {kind, std::move(points), Caption(), Colour(), Colour()};
    }
};

TEST_F(PartialRepaint, RandomEditsLeaveWhatAFullRedrawShows) {
    struct View {
        SIZE control;
        double zoom;
    };
    // The map filling the control, centred in a larger one (odd margins), scrolled in a
    // smaller one, zoomed in and out.
    const View views[] = {
        {{160, 120}, 1}, {{205, 167}, 1}, {{120, 90}, 2}, {{150, 110}, 1.5}, {{130, 100}, 0.5}};
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        std::mt19937 rng(seed);
        RandomMap random{rng};
        const View& view = views[seed % std::size(views)];
        std::vector<Shape> shapes;
        for (int i = 0; i < 14; ++i)
            shapes.push_back(random.Next());
        TRGN& c = PlaceMap(view.control, kPicture, shapes);
        c.PutZoomFactor(view.zoom);
        c.RedrawPicture();
        c.PutEnableEdit(true);
        c.PutEditMode(true);
        c.PutSelectionBox(seed % 3 != 0);
        bool vertical = true, refresh = true;
        c.AddLine(random.Between(10, 150), vertical, refresh);
        vertical = false;
        c.AddLine(random.Between(10, 110), vertical, refresh);
        c.PutShowToolForm(true);
        user::PumpMessages();
        // A click gives the map the keyboard.
        ClickAt(view.control.cx / 2, view.control.cy / 2);

        const auto somewhere = [&] {
            return POINT{random.Between(0, view.control.cx - 1), random.Between(0, view.control.cy - 1)};
        };
        const auto anElement = [&] { return random.Between(1, std::max(c.GetElementsCount(), 1)); };
        for (int step = 0; step < 80; ++step) {
            const std::u16string before = MapText(c);
            log->Take();
            std::string what;
            // The centre of one of the selected element's grips; one is selected first.
            const auto aGrip = [&]() -> std::optional<POINT> {
                if (c.GetSelectedElement() == 0) {
                    bool repaint = true;
                    c.SelectElement(anElement(), repaint);
                }
                if (c.GripRegions().size() < 2) return std::nullopt;
                RECT grip{};
                GetRgnBox(c.GripRegions()[size_t(random.Between(0, int32_t(c.GripRegions().size()) - 1))],
                          &grip);
                return POINT{(grip.Left + grip.Right) / 2, (grip.Top + grip.Bottom) / 2};
            };
            switch (random.Between(0, 17)) {
            case 0: {
                const Shape shape = random.Next();
                what = "AddElement";
                Add(c, shape.kind, shape.points, shape.caption, shape.back, random.Colour(), shape.border);
                break;
            }
            case 1:
                what = "DeleteElement";
                if (c.GetElementsCount() > 1) c.DeleteElement(anElement());
                break;
            case 2: {
                int32_t index = anElement();
                int16_t down = int16_t(random.Between(-9, 9)), right = int16_t(random.Between(-9, 9));
                what = "ElementMove " + std::to_string(index);
                c.ElementMove(index, down, right);
                break;
            }
            case 3: {
                int32_t index = anElement();
                int16_t by = int16_t(random.Between(-8, 12));
                eDirection direction = random.Between(0, 1) ? eRight : eDown;
                bool redraw = true, just = false;
                what = "ElementResize " + std::to_string(index);
                c.ElementResize(index, by, direction, redraw, just);
                break;
            }
            case 4:
            case 5: {
                // Over an element this drags it, over a grip it drags the grip, elsewhere it pans.
                const POINT from = somewhere();
                const int32_t dx = random.Between(-25, 25), dy = random.Between(-25, 25);
                what = "drag from " + std::to_string(from.x) + "," + std::to_string(from.y);
                DragThrough({from,
                             {from.x + 1, from.y},
                             {from.x + dx / 2, from.y + dy / 2},
                             {from.x + dx, from.y + dy}});
                break;
            }
            case 6:
            case 15:
                if (const std::optional<POINT> from = aGrip()) {
                    what = "grip drag";
                    DragThrough(
                        {*from, {from->x + random.Between(-15, 15), from->y + random.Between(-15, 15)}});
                }
                break;
            case 7: {
                const POINT at = somewhere();
                what = "hover";
                MoveTo(at.x, at.y);
                break;
            }
            case 8: {
                const POINT at = somewhere();
                what = "click";
                ClickAt(at.x, at.y);
                break;
            }
            case 9: {
                const char* keys[] = {"ctrl+Left", "ctrl+Down", "Down", "Up", "Delete", "ctrl+c", "ctrl+v"};
                what = keys[random.Between(0, 6)];
                support::HeadlessDriver(*display::Headless()).Key(what);
                user::PumpMessages();
                break;
            }
            case 10:
            case 11:
                if (c.GetSelectedElement() > 0) {
                    int16_t code = int16_t(random.Between(100, 102));
                    ole::Variant value(int32_t(random.Colour()));
                    if (random.Between(0, 3) == 0) {
                        code = 61;
                        value = ole::Variant(random.Caption());
                    }
                    what = "Tools window " + std::to_string(code);
                    ToolWindow().Msg(code, value);
                }
                break;
            case 12: {
                int16_t code = int16_t(random.Between(304, 307));
                ole::Variant none;
                what = "Tools window " + std::to_string(code);
                ToolWindow().Msg(code, none);
                break;
            }
            case 13: {
                int32_t index = anElement();
                bool animation = false;
                what = "EnsureVisible";
                c.EnsureVisible(index, animation);
                break;
            }
            case 14:
                // Between two grips lies an edge, away from the grips' squares: the
                // new-point marker shows there and the click adds the point.
                if (const std::optional<POINT> a = aGrip(), b = aGrip(); a && b) {
                    const POINT at{(a->x + b->x) / 2, (a->y + b->y) / 2};
                    what = "new point";
                    c.PutFindDotForAdd(true);
                    MoveTo(at.x + random.Between(-1, 1), at.y + random.Between(-1, 1));
                    MoveTo(at.x, at.y);
                    Press();
                    Release();
                }
                break;
            case 16:
            case 17:
                if (const std::optional<POINT> at = aGrip(); at && !c.GetSelectionBox()) {
                    what = "remove point";
                    c.PutFindDotForRemove(true);
                    MoveTo(at->x, at->y);
                    Press();
                    Release();
                }
                break;
            }
            // Some steps go unchecked, so that partial repaints also follow each other.
            if (random.Between(0, 2) == 0) continue;
            SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step) + " " + what);
            // Only an edit redraws the window; hovering, selecting and panning leave their
            // marks, which a full redraw would wipe.
            const Events events = log->Take();
            const bool edited = MapText(c) != before || std::ranges::any_of(events, [](const std::string& e) {
                                    return e.starts_with("EndDrag");
                                });
            const gdi::Image layer = Layer(c), window = Shot();
            c.RedrawPicture();
            ASSERT_EQ(support::PixelDifference(layer, Layer(c)), "") << "picture layer";
            if (edited) {
                ASSERT_EQ(support::PixelDifference(window, Shot()), "") << "window";
            }
        }
        c.PutShowToolForm(false);
        user::PumpMessages();
    }
}

// At zoom 1.5 a dragged point is stored to the nearest map pixel, which can lie a pixel
// inside the outline the drag showed: that outline is wiped too. Adding and pasting leave
// a mark on the window far from them alone.
TEST_F(PartialRepaint, AnEditWipesItsGesturesMarksAndPresentsNothingElse) {
    TRGN& c = PlaceMap({200, 150}, kPicture, {{plgRectangle, {{10, 10}, {40, 40}}, u"Drag", 0x80FF80}});
    c.PutZoomFactor(1.5);
    c.RedrawPicture();
    c.PutEditMode(true);
    c.PutSelectionBox(false);
    bool repaint = true;
    c.SelectElement(1, repaint);
    // The grip of point 1 lies at 60,60; 65 pixels are 43.3 map pixels, stored as 43.
    DragThrough({{60, 60}, {62, 62}, {65, 65}});
    ASSERT_EQ(PointsText(c, 1), "10,10 43,43");
    const gdi::Image window = Shot();
    c.RedrawPicture();
    EXPECT_EQ(support::PixelDifference(window, Shot()), "");

    ClickAt(30, 30);
    support::HeadlessDriver keys(*display::Headless());
    keys.Key("ctrl+c");
    const HDC screen = GetDC(c.hWnd());
    SetPixel(screen, 180, 130, RGB(255, 0, 0));
    ReleaseDC(c.hWnd(), screen);
    ASSERT_TRUE(Add(c, plgRectangle, {{20, 60}, {30, 70}}, u"", 0xFFFFFF));
    EXPECT_EQ(gdi::ColorFromPixel(Shot().At(180, 130)), RGB(255, 0, 0)) << "after the add";
    keys.Key("ctrl+v");
    user::PumpMessages();
    ASSERT_EQ(c.GetElementsCount(), 3);
    ASSERT_EQ(c.GetSelectedElement(), 3) << "the pasted copy";
    EXPECT_EQ(gdi::ColorFromPixel(Shot().At(180, 130)), RGB(255, 0, 0)) << "after the paste";
    const gdi::Image pasted = Shot();
    c.RedrawPicture();
    EXPECT_EQ(support::PixelDifference(pasted, Shot()), "1 pixels from 180,130") << "only the mark differs";
}

} // namespace
} // namespace edit_test
