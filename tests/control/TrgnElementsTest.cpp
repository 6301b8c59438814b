// Elements, their regions and their stacking order on a hosted control.
#include "HostedControl.h"
#include "platform/core/RuntimeError.h"

#include <string>
#include <vector>

namespace {

using trgn_test::AddElement;
using trgn_test::ElementOf;
using trgn_test::Points;
using trgn_test::RegionBox;
using Order = std::vector<int32_t>;

// Records the SelectedChange events, and what the control said was selected meanwhile.
class SelectionSink : public __TRGN {
public:
    // The sink keeps a plain reference, so the control must outlive it.
    explicit SelectionSink(TRGN& control) : m_control(control) {}
    void SelectedChange(int32_t& OldIndex, int32_t& NewIndex) override {
        // Asking the control during the event shows whether the selection had already moved when
        // the change was announced.
        log.push_back({OldIndex, NewIndex, m_control.GetSelectedElement()});
    }
    void OnContour(int32_t&, int32_t&, int32_t&) override {}
    void InsideMenuClick(int16_t&) override {}
    void ActiveChange(int32_t&, int32_t&) override {}
    void Leave(int32_t&) override {}
    void ChangeSmth(ole::Variant&, int32_t&) override {}
    void StartDrag(int32_t&) override {}
    void EndDrag(int32_t&) override {}
    void MouseDown(int16_t&, int16_t&, float&, float&, int32_t&) override {}
    void MouseMove(int16_t&, int16_t&, float&, float&, int32_t&) override {}
    void MouseUp(int16_t&, int16_t&, float&, float&, int32_t&) override {}

    struct Change {
        int32_t oldIndex, newIndex, selectedMeanwhile;
        friend bool operator==(const Change&, const Change&) = default;
    };
    std::vector<Change> log;

private:
    TRGN& m_control;
};

// Fixture for tests that begin with captioned rectangles. The caption stays with its element while
// indexes shift, so reading captions in index order shows which elements survived a deletion.
class Elements : public trgn_test::HostedControl {
protected:
    // A control in edit mode holding `count` rectangles captioned "1", "2", ...
    TRGN& WithRectangles(int count) {
        // Edit mode has to be on before the loop, since AddElement refuses to add outside it. The
        // caption is a single character computed from '0', so it is a digit only for counts up to
        // 9.
        TRGN& c = Place();
        c.PutEditMode(true);
        for (int i = 1; i <= count; ++i)
            EXPECT_TRUE(AddElement(c, plgRectangle, ole::Variant::Missing(), {},
                                   std::u16string(1, char16_t(u'0' + i))));
        return c;
    }

    static std::u16string Captions(TRGN& c) {
        std::u16string out;
        for (int32_t i = 1; i <= c.GetElementsCount(); ++i)
            out += ElementOf(c, i)->GetCaption();
        return out;
    }
};

// The draw order lists element indexes from front to back, and a new element goes to the front.
// Bringing 2 forward turns 4, 3, 2, 1 into 2, 4, 3, 1; the unknown index 9 is refused and changes
// nothing.
TEST_F(Elements, DrawOrderAfterAddingBringingToFrontAndDeleting) {
    TRGN& c = WithRectangles(4);
    EXPECT_EQ(c.DrawOrder(), (Order{4, 3, 2, 1}));
    int32_t two = 2, nine = 9;
    EXPECT_TRUE(c.BringToFront(two));
    EXPECT_FALSE(c.BringToFront(nine));
    EXPECT_EQ(c.DrawOrder(), (Order{2, 4, 3, 1}));

    struct Case {
        int32_t deleted;
        Order order;
        std::u16string captions;
    };
    // Deletion removes the index from the order and lowers each higher one by one. From 2, 4, 3,
    // 1, deleting 4 leaves 2, 3, 1, with nothing to renumber. Deleting 2 leaves 4, 3, 1, which
    // becomes 3, 2, 1, and the captions read 134.
    for (const Case& k : {Case{4, {2, 3, 1}, u"123"}, Case{2, {3, 2, 1}, u"134"}}) {
        TRGN& d = WithRectangles(4);
        int32_t front = 2;
        d.BringToFront(front);
        EXPECT_TRUE(d.DeleteElement(k.deleted));
        EXPECT_EQ(d.DrawOrder(), k.order) << k.deleted;
        EXPECT_EQ(Captions(d), k.captions);
        EXPECT_EQ(d.GetElementsCount(), 3);
        EXPECT_EQ(d.GetElements()->GetCount(), 3);
    }
    TRGN& last = WithRectangles(1);
    EXPECT_TRUE(last.DeleteElement(1));
    EXPECT_TRUE(last.DrawOrder().empty());
}

// Index 0 means no element and gives a plain false, whereas an index with no element behind it
// raises the object-not-set error. Neither path may touch the elements or their order.
TEST_F(Elements, DeletingRefusesNoIndexAndAMissingElement) {
    TRGN& c = WithRectangles(2);
    EXPECT_FALSE(c.DeleteElement(0));
    for (int32_t missing : {3, -1}) {
        try {
            c.DeleteElement(missing);
            ADD_FAILURE() << missing;
        } catch (const core::RuntimeError& e) {
            EXPECT_EQ(e.number, core::kErrObjectNotSet);
        }
    }
    EXPECT_EQ(c.GetElementsCount(), 2);
    EXPECT_EQ(c.DrawOrder(), (Order{2, 1}));
}

TEST_F(Elements, AnElementWhoseRegionCannotBeFreedStays) {
    TRGN& c = WithRectangles(2);
    ole::Ref<_Element> first = ElementOf(c, 1);
    const int32_t region = first->GetHandle();
    // A region that is created and deleted at once yields a handle that no longer names a live
    // region, so freeing it fails when the element is deleted.
    HRGN stale = CreateRectRgn(0, 0, 1, 1);
    DeleteObject(stale);
    first->PutHandle(int32_t(stale));
    EXPECT_FALSE(c.DeleteElement(1));
    EXPECT_EQ(c.GetElementsCount(), 2);
    EXPECT_EQ(ElementOf(c, 1), first);
    // The element gets its real region back; otherwise nothing would refer to that region any
    // more.
    first->PutHandle(region);
}

// Reading a map clears the old elements: a host that still holds the old collection finds
// in it only the elements whose region could not be freed, and those hold it still.
TEST_F(Elements, ClearingKeepsOnlyWhatCannotBeFreedInTheOldCollection) {
    TRGN& c = WithRectangles(3);
    const ole::Ref<_clElements> old = c.GetElements();
    ole::Ref<_Element> second = ElementOf(c, 2);
    const int32_t region = second->GetHandle();
    HRGN stale = CreateRectRgn(0, 0, 1, 1);
    DeleteObject(stale);
    second->PutHandle(int32_t(stale));
    // Loading one new element replaces the collection object itself, so the reference taken
    // earlier still shows what became of the old elements: the first and third are gone and the
    // second remains.
    c.SetPLGData(u"3|0,5/0,5|new|0|0,0,0,0|0|0|0|\u0415\u0412");
    EXPECT_EQ(c.GetElementsCount(), 1);
    EXPECT_NE(c.GetElements(), old);
    ASSERT_EQ(old->GetCount(), 1);
    EXPECT_EQ(old->GetItem(ole::Variant(1)), second);
    EXPECT_EQ(second->GetHandle(), int32_t(stale));
    // The second element now holds the stale handle, so its real region has no other owner and the
    // test frees it.
    DeleteObject(HRGN(region));
}

// Deleting an element below the selected one only shifts the selected index, from 3 to 2, without
// an event. Deleting the selected element clears the selection, announces it and disables the copy
// command in the menu.
TEST_F(Elements, DeletingMovesTheSelectionWithItsElement) {
    TRGN& c = WithRectangles(4);
    auto sink = ole::MakeRef<SelectionSink>(c);
    const uint32_t cookie = c.Sinks().Connect(sink);
    bool repaint = false;
    c.SelectElement(3, repaint);
    EXPECT_TRUE(c.ContextMenu().Find(u"m_copy")->Enabled());
    c.DeleteElement(1); // the selected element is now the second
    EXPECT_EQ(c.GetSelectedElement(), 2);
    c.DeleteElement(2); // the selected element itself
    EXPECT_EQ(c.GetSelectedElement(), 0);
    EXPECT_FALSE(c.ContextMenu().Find(u"m_copy")->Enabled());
    // Each change is announced while the old index still holds; the move down is no change.
    EXPECT_EQ(sink->log, (std::vector<SelectionSink::Change>{{0, 3, 0}, {2, 0, 2}}));
    c.Sinks().Disconnect(cookie);
}

// Points that are absent or too few to mean anything fall back to the kind's default, but an array
// with the wrong lower bound, too few points for its kind or the wrong type is refused. An unknown
// kind is still added, only without points or region.
TEST_F(Elements, AddElementRules) {
    TRGN& c = Place();
    EXPECT_FALSE(AddElement(c, plgRectangle)); // outside edit mode
    EXPECT_EQ(c.GetElementsCount(), 0);
    c.PutEditMode(true);
    struct Case {
        const char* what;
        PLG_TYPE kind;
        ole::Variant data;
        bool added;
        std::vector<POINTAPI> points;
    };
    const std::vector<POINTAPI> mine = {{1, 2}, {30, 40}, {5, 6}};
    const Case cases[] = {
        {"no data: the default", plgRectangle, ole::Variant::Missing(), true, {{0, 0}, {50, 50}}},
        {"one point: the default", plgElliptic, Points({{7, 7}}), true, {{0, 0}, {50, 50}}},
        {"the default triangle", plgNormal, ole::Variant(), true, {{0, 0}, {50, 0}, {25, 25}}},
        {"the default round rectangle",
         plgRoundRectangle,
         ole::Variant::Missing(),
         true,
         {{0, 0}, {50, 50}, {20, 30}}},
        {"given points", plgNormal, Points(mine), true, mine},
        {"too few for the kind", plgRoundRectangle, Points({{0, 0}, {9, 9}}), false, {}},
        {"not from index 0", plgRectangle, Points({{0, 0}, {9, 9}}, 1), false, {}},
        {"not points", plgRectangle, ole::Variant(u"0,0,9,9"), false, {}},
        {"not a shape", PLG_TYPE(7), ole::Variant::Missing(), true, {}},
    };
    int32_t count = 0;
    for (const Case& k : cases) {
        ole::Variant data = k.data;
        EXPECT_EQ(AddElement(c, k.kind, data), k.added) << k.what;
        if (!k.added) continue;
        // Successful additions are appended, so the running count is also the index of the newest
        // element. Refused cases skip this step and must leave no trace in the totals checked
        // after the loop.
        ++count;
        ole::Ref<_Element> e = ElementOf(c, count);
        EXPECT_EQ(e->GetRegData().ToPoints(), k.points) << k.what;
        EXPECT_EQ(e->GetRectangle(), RECT{}) << k.what;
        EXPECT_EQ(e->GetHandle() != 0, k.kind != PLG_TYPE(7)) << k.what;
    }
    EXPECT_EQ(c.GetElementsCount(), count);
    EXPECT_EQ(c.GetElements()->GetCount(), count);
    EXPECT_EQ(int32_t(c.DrawOrder().size()), count);
}

// Keys compare without regard to case, both when an addition is refused as a duplicate and when an
// element is looked up.
TEST_F(Elements, KeysAreUnique) {
    TRGN& c = Place();
    c.PutEditMode(true);
    EXPECT_TRUE(AddElement(c, plgRectangle, ole::Variant::Missing(), u"park"));
    EXPECT_FALSE(AddElement(c, plgRectangle, ole::Variant::Missing(), u"PARK"));
    EXPECT_EQ(c.GetElementsCount(), 1);
    EXPECT_EQ(c.GetElements()->GetItem(ole::Variant(u"Park")), ElementOf(c, 1));
}

TEST_F(Elements, ZoomScalesEveryCoordinateHalfToEven) {
    TRGN& c = Place();
    c.PutEditMode(true);
    AddElement(c, plgRectangle, Points({{3, 5}, {21, 11}}));
    AddElement(c, plgRoundRectangle);
    AddElement(c, plgRectangle);
    // The baseline is taken once all three elements have their regions, so any later difference
    // comes from the zooms or from the expected region below, which is deleted again.
    const size_t regions = gdi::CountLiveObjects().regions;

    c.PutZoomFactor(1.5);
    // 4.5 rounds to 4, 7.5 to 8, 31.5 to 32, 16.5 to 16.
    EXPECT_EQ(RegionBox(ElementOf(c, 1)->GetHandle()), (RECT{4, 8, 32, 16}));
    // The corner size is zoomed too: (20, 30) becomes (30, 45).
    HRGN expected = CreateRoundRectRgn(0, 0, 75, 75, 30, 45);
    EXPECT_TRUE(EqualRgn(ElementOf(c, 2)->GetHandle(), expected));
    DeleteObject(expected);

    // Zooms do not build on each other: 50 becomes 100 from the stored points, not 150 from the
    // previous zoom of 1.5. The stored points therefore have to stay unzoomed, as the next check
    // confirms.
    c.PutZoomFactor(2);
    EXPECT_EQ(RegionBox(ElementOf(c, 3)->GetHandle()), (RECT{0, 0, 100, 100}));
    EXPECT_EQ(ElementOf(c, 3)->GetRegData().ToPoints(), (std::vector<POINTAPI>{{0, 0}, {50, 50}}));
    EXPECT_EQ(gdi::CountLiveObjects().regions, regions); // each old region was freed
}

// A zoom builds each new region into the handle the element has; a shape that cannot be
// made at the zoom frees its region, and two elements a host gave one handle get one each.
TEST_F(Elements, AZoomRebuildsEachRegionInItsOwnHandle) {
    TRGN& c = Place();
    c.PutEditMode(true);
    AddElement(c, plgRectangle, Points({{3, 5}, {21, 11}}));
    AddElement(c, plgNormal, Points({{0, 0}, {40, 0}, {20, 30}}));
    AddElement(c, plgElliptic);
    std::vector<int32_t> handles;
    for (int32_t i = 1; i <= 3; ++i)
        handles.push_back(ElementOf(c, i)->GetHandle());
    const POINTAPI triangle[] = {{0, 0}, {80, 0}, {40, 60}};
    // These are made before the regions are counted, so they are part of the baseline and must
    // live until the last count.
    HRGN expected[] = {CreateRectRgn(6, 10, 42, 22), CreatePolygonRgn(triangle, 3, WINDING),
                       CreateEllipticRgn(0, 0, 100, 100)};
    const size_t regions = gdi::CountLiveObjects().regions;

    c.PutZoomFactor(2);
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(ElementOf(c, i)->GetHandle(), handles[size_t(i - 1)]) << i;
        EXPECT_TRUE(EqualRgn(ElementOf(c, i)->GetHandle(), expected[i - 1])) << i;
    }
    EXPECT_EQ(gdi::CountLiveObjects().regions, regions);

    // The largest product, 50 * 3e7 = 1500000000, still fits in an int32_t, so what fails here is
    // making the region, not the conversion of the coordinates.
    c.PutZoomFactor(3e7); // beyond the coordinates a shape may have
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(ElementOf(c, i)->GetHandle(), 0) << i;
    EXPECT_EQ(gdi::CountLiveObjects().regions, regions - 3);
    // The points outlive the lost regions, so a usable zoom builds all three again.
    c.PutZoomFactor(1);
    EXPECT_EQ(RegionBox(ElementOf(c, 1)->GetHandle()), (RECT{3, 5, 21, 11}));
    EXPECT_EQ(gdi::CountLiveObjects().regions, regions);

    const int32_t shared = ElementOf(c, 1)->GetHandle();
    // The second element's own region is freed before its handle is overwritten, which leaves one
    // region fewer than the baseline. The zoom must make a new one for it, so the final count
    // equals the baseline again.
    DeleteObject(HRGN(ElementOf(c, 2)->GetHandle()));
    ElementOf(c, 2)->PutHandle(shared);
    c.PutZoomFactor(2);
    EXPECT_EQ(ElementOf(c, 1)->GetHandle(), shared);
    EXPECT_TRUE(EqualRgn(shared, expected[0]));
    EXPECT_TRUE(EqualRgn(ElementOf(c, 2)->GetHandle(), expected[1]));
    EXPECT_EQ(gdi::CountLiveObjects().regions, regions);
    for (HRGN region : expected)
        DeleteObject(region);
}

// An element added after the zoom was set is built at that zoom straight away: the default corner
// at 50 lands on 100.
TEST_F(Elements, AddingTakesTheCurrentZoom) {
    TRGN& c = Place();
    c.PutEditMode(true);
    c.PutZoomFactor(2);
    AddElement(c, plgRectangle);
    EXPECT_EQ(RegionBox(ElementOf(c, 1)->GetHandle()), (RECT{0, 0, 100, 100}));
}

TEST_F(Elements, ARebuildStopsAtAnElementWithoutPoints) {
    TRGN& c = WithRectangles(3);
    // A string in place of the point array stops the rebuild, which runs in index order: element 1
    // is already at zoom 2, while element 3 keeps both its handle and its size from zoom 1.
    ElementOf(c, 2)->PutRegData(ole::Variant(u"no points"));
    const int32_t third = ElementOf(c, 3)->GetHandle();
    c.PutZoomFactor(2);
    EXPECT_EQ(RegionBox(ElementOf(c, 1)->GetHandle()), (RECT{0, 0, 100, 100}));
    EXPECT_EQ(ElementOf(c, 3)->GetHandle(), third); // left as it was
    EXPECT_EQ(RegionBox(third), (RECT{0, 0, 50, 50}));
}

// The add and remove modes exclude each other and need a selected element. Element 1 is a
// rectangle and element 2 a free polygon, so the same request to remove points succeeds on one and
// is refused on the other.
TEST_F(Elements, VertexModesFollowTheSelection) {
    TRGN& c = WithRectangles(1);
    AddElement(c, plgNormal);
    EXPECT_FALSE(c.GetFindDotForAdd() || c.GetFindDotForRemove());
    c.PutFindDotForAdd(true); // nothing selected
    EXPECT_FALSE(c.GetFindDotForAdd());
    bool repaint = false;
    c.SelectElement(2, repaint);
    c.PutFindDotForAdd(true);
    EXPECT_TRUE(c.GetFindDotForAdd());
    c.PutFindDotForRemove(true);
    EXPECT_FALSE(c.GetFindDotForAdd());
    EXPECT_TRUE(c.GetFindDotForRemove());
    // Remove mode was on for the polygon, so the false below also shows that it does not carry
    // over to the rectangle.
    c.SelectElement(1, repaint); // a rectangle: points can be added, not removed
    c.PutFindDotForRemove(true);
    EXPECT_FALSE(c.GetFindDotForRemove());
}

} // namespace
