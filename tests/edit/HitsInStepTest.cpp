// The control's hit tests (the pointer's and ElementsAt) against the walk of DrawOrder
// from the top, after every step of random edits made through the control's own paths:
// adding, deleting, bringing to front, moving and resizing by command, points added,
// zooming, pasting, dragging with the mouse, undo and redo, and reading maps from strings
// and files.
#include "CommandedControl.h"
#include "control/TRGNIds.h"
#include "platform/core/CodePage.h"
#include "platform/core/Rounding.h"
#include "platform/gdi/Gdi.h"
#include "render/Viewport.h"
#include "tests/support/AutomationCalls.h"
#include "tests/support/TempFolder.h"

#include <climits>
#include <fstream>
#include <random>

namespace edit_test {
namespace {

constexpr int32_t kWidth = 200, kHeight = 150; // the picture, pixels
// The control, large enough for the map at every zoom of the run: it shows no scroll bars
// and centres a smaller map.
constexpr SIZE kControl{420, 320};

class HitsInStep : public CommandedControl {
protected:
    // Every element whose region holds the picture pixel, top first: the straight walk.
    static std::vector<int32_t> Walk(TRGN& c, POINTAPI picture) {
        std::vector<int32_t> hits;
        for (const int32_t index : c.DrawOrder())
            if (PtInRegion(HRGN(c.GetElements()->GetItem(ole::Variant(index))->GetHandle()), picture.X,
                           picture.Y))
                hits.push_back(index);
        return hits;
    }

    static std::vector<int32_t> ElementsAt(TRGN& c, int32_t x, int32_t y) {
        std::vector<int32_t> indices;
        const ole::Variant array = c.ElementsAt(x, y);
        for (const ole::Variant& item : array.ToArray().Variants())
            indices.push_back(item.ToInt32());
        return indices;
    }

    // ElementsAt at random map points, over the map and beside it, equals the walk there.
    void ExpectElementsAtAsTheWalk(TRGN& c, std::mt19937& rng) {
        const double zoom = c.GetZoomFactor();
        std::uniform_int_distribution<int32_t> x(-30, kWidth + 100), y(-30, kHeight + 80);
        for (int k = 0; k < 40; ++k) {
            const int32_t px = x(rng), py = y(rng);
            const POINTAPI picture{core::RoundToInt32(px * zoom), core::RoundToInt32(py * zoom)};
            ASSERT_EQ(ElementsAt(c, px, py), Walk(c, picture)) << "ElementsAt(" << px << ", " << py << ")";
        }
    }

    // The map fits the control unscrolled, so a client pixel less the centring margins is
    // a picture pixel.
    static POINTAPI ClientToPicture(TRGN& c, POINTAPI client) {
        return {client.X - rgn::CentringMargin(kControl.cx, c.GetBackgroundPictureWidth()),
                client.Y - rgn::CentringMargin(kControl.cy, c.GetBackgroundPictureHeight())};
    }

    // The element a move reports is the walk's first under the pointer. Nothing is
    // selected, so no grip takes the move.
    void ExpectHoverAsTheWalk(TRGN& c, std::mt19937& rng) {
        bool repaint = false;
        c.SelectElement(0, repaint);
        std::uniform_int_distribution<int32_t> x(0, kControl.cx - 1), y(0, kControl.cy - 1);
        for (int k = 0; k < 3; ++k) {
            const POINTAPI at{x(rng), y(rng)};
            log->Take();
            MoveTo(at.X, at.Y);
            const std::vector<int32_t> walked = Walk(c, ClientToPicture(c, at));
            // Over open ground no MouseMove is raised.
            Events moves, expected;
            for (const std::string& event : log->Take())
                if (event.starts_with("MouseMove")) moves.push_back(event);
            if (!walked.empty())
                expected.push_back("MouseMove 0 " + std::to_string(at.X * 15) + " " +
                                   std::to_string(at.Y * 15) + " " + std::to_string(walked.front()));
            ASSERT_EQ(moves, expected) << "at " << at.X << "," << at.Y;
        }
    }
};

Shape RandomShape(std::mt19937& rng) {
    const auto pick = [&](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(rng); };
    const int32_t x = pick(-20, kWidth), y = pick(-20, kHeight), w = pick(1, 90), h = pick(1, 70);
    const PLG_TYPE kind = PLG_TYPE(pick(plgNormal, plgRoundRectangle));
    Shape shape{kind, {{x, y}, {x + w, y + h}}, u"e", OLE_COLOR(pick(0, 0xFFFFFF))};
    if (kind == plgRoundRectangle) shape.points.push_back({pick(0, 20), pick(0, 20)});
    if (kind == plgNormal) {
        shape.points.clear();
        for (int32_t n = pick(3, 7); n > 0; --n)
            shape.points.push_back({x + pick(0, w), y + pick(0, h)});
    }
    return shape;
}

TEST_F(HitsInStep, EveryEditPathKeepsTheHitTestsAsTheWalk) {
    support::TempFolder folder;
    const std::string file = (folder / "map.rgn").string(), empty = (folder / "empty.rgn").string();
    std::ofstream(empty).flush();
    for (uint32_t seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        const auto pick = [&](int32_t a, int32_t b) {
            return std::uniform_int_distribution<int32_t>(a, b)(rng);
        };
        std::vector<Shape> shapes;
        for (int i = 0; i < 12; ++i)
            shapes.push_back(RandomShape(rng));
        TRGN& c = FocusedMap(kControl, {kWidth, kHeight}, shapes);
        for (int step = 0; step < 120; ++step) {
            const int32_t count = c.GetElementsCount();
            int32_t any = count > 0 ? pick(1, count) : 0;
            const int what = pick(0, 14);
            SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step) + " does " +
                         std::to_string(what) + " to " + std::to_string(any));
            switch (what) {
            case 0: {
                const Shape shape = RandomShape(rng);
                Add(c, shape.kind, shape.points, shape.caption, shape.back);
                break;
            }
            case 1:
                if (any) c.DeleteElement(any);
                break;
            case 2:
                c.BringToFront(any);
                break;
            case 3:
                if (any) {
                    int16_t dy = int16_t(pick(-9, 9)), dx = int16_t(pick(-9, 9));
                    c.ElementMove(any, dy, dx);
                }
                break;
            case 4:
                if (any) {
                    int16_t by = int16_t(pick(-9, 9));
                    eDirection direction = eDirection(pick(eLeft, eDown));
                    bool redraw = pick(0, 1), just = false;
                    c.ElementResize(any, by, direction, redraw, just);
                }
                break;
            case 5:
                if (any) c.AddDot(any, pick(0, kWidth), pick(0, kHeight));
                break;
            case 6: {
                const double zooms[] = {1, 1, 1.5, 2, 0.5};
                c.PutZoomFactor(zooms[pick(0, 4)]);
                break;
            }
            case 7: {
                std::u16string data;
                c.GetPLGData(data);
                if (!data.empty()) c.SetPLGData(data);
                break;
            }
            case 8: {
                std::u16string name = core::Utf8ToWide(pick(0, 3) ? file : empty);
                if (name == core::Utf8ToWide(file)) c.FileSave(name);
                c.FileRead(name);
                break;
            }
            case 9:
                if (any) {
                    bool repaint = false;
                    c.SelectElement(any, repaint);
                    Key("ctrl+c");
                    Key("ctrl+v");
                }
                break;
            case 10:
                (void)c.Undo();
                break;
            case 11:
                (void)c.Redo();
                break;
            default: {
                // A drag, mostly from a pixel of an element, with the hit tests checked
                // before the release: the element's region follows the pointer meanwhile.
                POINTAPI from{};
                for (int tries = 0; tries < 30; ++tries) {
                    from = {pick(0, kControl.cx - 1), pick(0, kControl.cy - 1)};
                    if (!Walk(c, ClientToPicture(c, from)).empty()) break;
                }
                MoveTo(from.X, from.Y);
                Press();
                for (int moves = 0; moves < 3; ++moves) {
                    MoveTo(pick(0, kControl.cx - 1), pick(0, kControl.cy - 1));
                    ExpectElementsAtAsTheWalk(c, rng);
                }
                Release();
            }
            }
            ExpectElementsAtAsTheWalk(c, rng);
            ExpectHoverAsTheWalk(c, rng);
            if (HasFatalFailure()) return;
        }
    }
}

// Through dispatch, as a host calls it: an array of Longs from index 0, front first, at the
// map point times the zoom rounded half to even; an empty one over open ground.
TEST_F(HitsInStep, ElementsAtListsTheElementsFrontFirstAtTheZoomedPointRoundedHalfToEven) {
    TRGN& c = PlaceMap(kControl, {kWidth, kHeight},
                       {{plgRectangle, {{6, 6}, {20, 20}}, u"1", 0x80FF80},
                        {plgRectangle, {{0, 0}, {10, 10}}, u"2", 0x8080FF}});
    c.PutZoomFactor(0.5); // element 1 covers picture pixels 3 ... 9, element 2 0 ... 4
    int32_t one = 1;
    c.BringToFront(one);
    struct Row {
        int32_t x, y;
        std::vector<int32_t> hits;
    };
    const Row rows[] = {
        {5, 5, {2}},    // 2.5 rounds to 2
        {7, 7, {1, 2}}, // 3.5 to 4
        {9, 9, {1, 2}}, // 4.5 to 4
        {17, 17, {1}},  // 8.5 to 8
        {30, 2, {}},    {-3, -3, {}},
    };
    for (const Row& row : rows) {
        const ole::Variant result = ole::CallMember(&c, TRGNIds::kElementsAt.id, DISPATCH_METHOD,
                                                    {ole::Variant(row.x), ole::Variant(row.y)});
        ASSERT_TRUE(result.IsArray());
        const ole::Array& array = result.ToArray();
        EXPECT_EQ(array.LowerBound(), 0);
        std::vector<int32_t> hits;
        for (const ole::Variant& item : array.Variants()) {
            EXPECT_EQ(item.Type(), ole::VarType::Long);
            hits.push_back(item.ToInt32());
        }
        EXPECT_EQ(hits, row.hits) << row.x << "," << row.y;
    }
    c.PutZoomFactor(2);
    EXPECT_EQ(support::ErrorOf([&] { (void)c.ElementsAt(INT32_MAX, 0); }), 6) << "overflow";
}

} // namespace
} // namespace edit_test
