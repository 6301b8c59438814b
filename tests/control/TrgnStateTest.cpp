// The region control's settings, their persistence, the context menu and the window border.
#include "HostedControl.h"
#include "platform/core/RuntimeError.h"

#include <string>
#include <vector>

namespace {

using trgn_test::HostedControl;

// The menu as a user sees it, top to bottom: a disabled entry in brackets, a checked one with '*'.
std::u16string Shown(host::Menu& menu) {
    // Only the top level is walked: the Add entry appears by its caption, without the element
    // kinds in its submenu.
    std::u16string out;
    for (const auto& item : menu.Items()) {
        // Hidden entries are skipped before the space is added, so they leave no gap, and hidden
        // separators vanish the same way.
        if (!item->Visible()) continue;
        if (!out.empty()) out += u' ';
        // The check mark is joined to the caption first and so ends up inside the brackets: a
        // checked but disabled entry reads "[Edit Mode*]".
        std::u16string name = item->Caption() + (item->Checked() ? u"*" : u"");
        out += item->Enabled() ? name : u"[" + name + u"]";
    }
    return out;
}

using ControlState = HostedControl;

TEST_F(ControlState, NewControlHasItsPropertyDefaults) {
    TRGN& c = Place();
    EXPECT_EQ(c.GetZoomFactor(), 1);
    EXPECT_FALSE(c.GetEditMode());
    EXPECT_FALSE(c.GetEnableEdit());
    EXPECT_TRUE(c.GetSelectionBox());
    EXPECT_EQ(c.GetGuideDistance(), 5);
    EXPECT_TRUE(c.GetGridLinesMove());
    EXPECT_EQ(c.GetBorderStyle(), ecgBorderStyle3d);
    EXPECT_EQ(c.GetScrollBarStyle(), ecgSbrRegular);
    EXPECT_FALSE(c.GetShowToolForm());
    EXPECT_TRUE(c.GetEnabled());
    EXPECT_TRUE(c.GetRedraw());
    // A colour with 0x80 in its top byte is an index into the system colours rather than an RGB
    // value, so both defaults follow the user's scheme.
    EXPECT_EQ(c.GetBackColor(), 0x80000005u);
    EXPECT_EQ(c.GetForeColor(), 0x80000008u);
    EXPECT_EQ(c.GetActiveElement(), 0);
    EXPECT_FALSE(c.GetFindDotForAdd());
    EXPECT_FALSE(c.GetFindDotForRemove());
    EXPECT_EQ(c.GetFileName(), u"");
    EXPECT_EQ(c.GetSelectedElement(), 0);
    EXPECT_EQ(c.GetElementsCount(), 0);
    // Asserted rather than expected, because the next line goes through the pointer.
    ASSERT_TRUE(c.GetElements());
    EXPECT_EQ(c.GetElements()->GetCount(), 0);
    EXPECT_TRUE(c.DrawOrder().empty());
    EXPECT_EQ(c.GetBackgroundPicture(), nullptr);
    // A new instance takes the host's font.
    EXPECT_TRUE(c.GetFont()->SameAs(*c.Ambient().Font));
}

// Only reading saved settings at run time puts the control in its run-time mode: one placed
// anew, even on a running form, paints nothing until the form is saved and loaded again.
TEST_F(ControlState, OnlyALoadedControlPaintsItsMap) {
    // The second text is a section with no keys in it. It still counts as saved settings, which
    // makes the presence of settings, not their content, the only difference between the two
    // rounds.
    for (const std::string_view settings : {"", "[TRGN1]\n"}) {
        TRGN& c = Place(settings);
        // Elements can only be added in edit mode, so this has to come before the rectangle, which
        // lies inside the 16 by 16 bitmap.
        c.PutEditMode(true);
        ASSERT_TRUE(trgn_test::AddElement(c, plgRectangle, trgn_test::Points({{2, 2}, {12, 12}})));
        const HDC dc = CreateCompatibleDC(0);
        const HBITMAP bitmap = CreateCompatibleBitmap(dc, 16, 16);
        const HGDIOBJ kept = SelectObject(dc, bitmap);
        const RECT all{0, 0, 16, 16};
        // Starting from plain white means that each pixel of another colour found below was
        // painted by the control.
        FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
        // RefreshView takes the device context as a 32-bit integer by reference, hence the named
        // variable.
        int32_t target = int32_t(dc);
        c.RefreshView(target);
        int painted = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                painted += GetPixel(dc, x, y) != 0xFFFFFF;
        // With no settings the count must be exactly 0; with the bare section at least one pixel
        // must have changed.
        EXPECT_EQ(painted > 0, !settings.empty()) << (settings.empty() ? "placed anew" : "loaded");
        // The bitmap has to be swapped out first, as GDI does not delete one that is still
        // selected into a device context.
        SelectObject(dc, kept);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
}

TEST_F(ControlState, SavedSettingsWithoutFontGiveTahomaSevenPoints) {
    // Once settings are read, a missing Font key gives this fixed font, whereas a control placed
    // anew takes the one of its host.
    TRGN& c = Place("[TRGN1]\nGuideDistance = Byte 9\n");
    EXPECT_EQ(c.GetFont()->Name(), u"Tahoma");
    EXPECT_EQ(c.GetFont()->Size(), 7);
    EXPECT_EQ(c.GetGuideDistance(), 9);
    EXPECT_TRUE(c.GetSelectionBox()); // missing keys read as their defaults
}

TEST_F(ControlState, ZoomFactorIsReadButNeverSaved) {
    // The second argument is the user mode; false places the control as on a form being designed.
    TRGN& designed = Place({}, false);
    designed.PutZoomFactor(2.5);
    designed.PutGuideDistance(9);
    const std::string saved = Saved();
    EXPECT_EQ(saved.find("ZoomFactor"), std::string::npos) << saved;

    TRGN& reloaded = Place(saved);
    EXPECT_EQ(reloaded.GetZoomFactor(), 1);
    // This value proves that the saved text was really read, so the zoom of 1 above comes from the
    // missing key and not from a failed load.
    EXPECT_EQ(reloaded.GetGuideDistance(), 9);
    // The reading side still honours the key when it is present, as in settings written by hand.
    EXPECT_EQ(Place("[TRGN1]\nZoomFactor = Double 3\n").GetZoomFactor(), 3);
}

TEST_F(ControlState, SettingsAreWrittenInTheirOrderAndReadBack) {
    TRGN& c = Place({}, false);
    // Each value set here differs from the default of a new control, since a property at its
    // default would be left out of the bag. GuideDistance is stored as 0 because its default is 5.
    c.PutBackColor(0xFF);
    c.PutForeColor(0x80000012);
    c.PutBorderStyle(ecgBorderStyle3dThin);
    c.PutScrollBarStyle(ecgSbrFlat);
    c.PutEnabled(false);
    c.PutEditMode(true);
    c.PutSelectionBox(false);
    c.PutGuideDistance(0);
    c.PutGridLinesMove(false);
    // The font is set last yet expected fifth in the bag, which shows that the order comes from
    // the saving code and not from the order of the calls.
    auto font = ole::MakeRef<host::StdFont>(u"Arial", 12, true);
    c.PutRefFont(font);
    const host::PropertyBag bag = Site().SaveProperties();
    std::vector<std::u16string> names;
    for (const auto& entry : bag.Entries())
        names.push_back(entry.name);
    // The picture and the two booleans of the vertex modes are at their defaults and left out;
    // the picture sizes have no default and are always stored.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"BackgroundPictureHeight", u"BackgroundPictureWidth",
                                                  u"BackColor", u"ForeColor", u"Font", u"BorderStyle",
                                                  u"ScrollBarStyle", u"Enabled", u"EditMode", u"SelectionBox",
                                                  u"GuideDistance", u"GridLinesMove"}));

    TRGN& r = Place(Saved());
    EXPECT_EQ(r.GetBackColor(), 0xFFu);
    EXPECT_EQ(r.GetForeColor(), 0x80000012u);
    EXPECT_EQ(r.GetBorderStyle(), ecgBorderStyle3dThin);
    EXPECT_EQ(r.GetScrollBarStyle(), ecgSbrFlat);
    EXPECT_FALSE(r.GetEnabled());
    EXPECT_TRUE(r.GetEditMode());
    EXPECT_FALSE(r.GetSelectionBox());
    EXPECT_EQ(r.GetGuideDistance(), 0);
    EXPECT_FALSE(r.GetGridLinesMove());
    EXPECT_TRUE(r.GetFont()->SameAs(*font));
    // EditMode is saved but EnableEdit is not, so after loading the entry is checked and yet
    // disabled, and the editing entries stay hidden.
    EXPECT_EQ(Shown(r.ContextMenu()), u"[Edit Mode*] - Show Tool Form");
}

TEST_F(ControlState, SettersMarkTheirPropertiesChanged) {
    TRGN& c = Place();
    (void)Site().SaveProperties();
    // The control has just been saved, so the list checked below holds only what these setters
    // mark.
    c.PutGuideDistance(3);
    // Marked as changed although the zoom is never written: being listed here does not mean that a
    // value will be saved.
    c.PutZoomFactor(2);
    c.PutFileName(u"map.rgn"); // not persisted
    c.PutEnableEdit(true);     // not persisted
    c.PutEditMode(true);
    EXPECT_EQ(Site().DirtyProperties(),
              (std::vector<std::u16string>{u"GuideDistance", u"ZoomFactor", u"EditMode"}));
}

TEST_F(ControlState, MenuHasEveryEntryOfTheForm) {
    host::Menu& pop = Place().ContextMenu();
    EXPECT_EQ(pop.Name(), u"m_pop");
    EXPECT_EQ(pop.Caption(), u"mPop");
    // The top entry itself is invisible; it serves as the container of the context menu.
    EXPECT_FALSE(pop.Visible());
    std::vector<std::u16string> entries;
    // Unlike Shown, this goes over hidden entries as well. An entry without a shortcut leaves a
    // trailing space, as in "m1 - ".
    for (const auto& item : pop.Items())
        entries.push_back(item->Name() + u" " + item->Caption() + u" " + item->Shortcut());
    EXPECT_EQ(entries,
              (std::vector<std::u16string>{u"m_addelement Add ", u"m1 - ", u"m_delete Delete Del", u"m2 - ",
                                           u"m_copy Copy Ctrl+C", u"m_paste Paste Ctrl+V", u"m3 - ",
                                           u"m_edit Edit Mode Ctrl+E", u"m4 - ", u"m_save Save Ctrl+S",
                                           u"m5 - ", u"m_data Show Tool Form "}));
    std::vector<std::u16string> adds;
    // The entries share one name and are told apart by index. Adding the index to '0' gives a
    // proper digit only up to 9, which is enough for 1 to 4.
    for (const auto& item : pop.Find(u"m_addelement")->Items())
        adds.push_back(item->Name() + u"(" + std::u16string(1, char16_t(u'0' + item->Index())) + u") " +
                       item->Caption());
    EXPECT_EQ(adds, (std::vector<std::u16string>{u"m_add(1) Free Element", u"m_add(2) Oval",
                                                 u"m_add(3) Rectangle", u"m_add(4) Round Rectangle"}));
}

TEST_F(ControlState, EnableEditAndEditModeDriveTheMenu) {
    TRGN& c = Place();
    // One change and the full state expected after it. The lambdas capture nothing, so they
    // convert to plain function pointers.
    struct Step {
        const char* what;
        void (*apply)(TRGN&);
        bool editMode, enableEdit;
        std::u16string menu;
    };
    // The steps build on one another on a single control, so their order matters. EditMode can be
    // switched on without permission, but the editing entries appear only when both are on. Taking
    // the permission away also clears EditMode, and giving it back does not restore it. Save is
    // enabled only while there is a file name.
    const Step steps[] = {
        {"start", [](TRGN&) {}, false, false, u"[Edit Mode] - Show Tool Form"},
        {"EditMode on without permission", [](TRGN& t) { t.PutEditMode(true); }, true, false,
         u"[Edit Mode*] - Show Tool Form"},
        {"permission given", [](TRGN& t) { t.PutEnableEdit(true); }, true, true,
         u"Add - Delete - [Copy] [Paste] - Edit Mode* - [Save] - Show Tool Form"},
        {"a file name", [](TRGN& t) { t.PutFileName(u"map.rgn"); }, true, true,
         u"Add - Delete - [Copy] [Paste] - Edit Mode* - Save - Show Tool Form"},
        {"permission taken", [](TRGN& t) { t.PutEnableEdit(false); }, false, false,
         u"[Edit Mode] - Show Tool Form"},
        {"permission given again", [](TRGN& t) { t.PutEnableEdit(true); }, false, true,
         u"Edit Mode - Show Tool Form"},
        {"Tools window", [](TRGN& t) { t.PutShowToolForm(true); }, false, true,
         u"Edit Mode - Show Tool Form*"},
        {"no file name", [](TRGN& t) { t.PutFileName(u""); }, false, true, u"Edit Mode - Show Tool Form*"},
    };
    for (const Step& step : steps) {
        step.apply(c);
        EXPECT_EQ(c.GetEditMode(), step.editMode) << step.what;
        EXPECT_EQ(c.GetEnableEdit(), step.enableEdit) << step.what;
        EXPECT_EQ(Shown(c.ContextMenu()), step.menu) << step.what;
    }
    // The last step left Save hidden, so edit mode is switched on again before looking at it. The
    // file name was cleared there too, which is why the entry must be disabled.
    c.PutEditMode(true);
    EXPECT_FALSE(c.ContextMenu().Find(u"m_save")->Enabled());
    EXPECT_TRUE(c.GetShowToolForm()); // reopening the Tools window leaves it wanted
}

TEST_F(ControlState, ActiveElementCannotBeSet) {
    for (bool userMode : {true, false}) {
        TRGN& c = Place({}, userMode);
        // The setter has to throw in both modes, with an error number that depends on the mode:
        // 382 at run time and 387 at design time. Reaching the line after the call is the failure.
        try {
            c.PutActiveElement(4);
            ADD_FAILURE();
        } catch (const core::RuntimeError& e) {
            EXPECT_EQ(e.number, userMode ? 382 : 387);
        }
        // The refused value 4 must not have been stored before the error was raised.
        EXPECT_EQ(c.GetActiveElement(), 0);
    }
}

TEST_F(ControlState, BorderStyleSetsTheExtendedWindowStyle) {
    TRGN& c = Place();
    // Reads the style bits from the window on each call, so it reports what the window has and not
    // what the control remembers. A static edge alone gives "+static".
    auto edges = [&] {
        const LONG ex = GetWindowLongA(c.hWnd(), GWL_EXSTYLE);
        return std::string(ex & WS_EX_CLIENTEDGE ? "client" : "") + (ex & WS_EX_STATICEDGE ? "+static" : "");
    };
    struct Case {
        ECGBorderStyle style;
        std::string edges;
        int16_t border; // the surface's own border
    };
    // Each case starts from the window the previous one left. The thin style swaps the client edge
    // for the static one, and the 3D style then brings the client edge back. The last two styles
    // leave both edges alone and change only the surface's border, to 0 for none and to 1 for the
    // value 7.
    const Case cases[] = {
        {ecgBorderStyle3d, "client", 1},          {ecgBorderStyle3dThin, "+static", 1},
        {ecgBorderStyle3d, "client+static", 1}, // the static edge set before stays
        {ecgBorderStyleNone, "client+static", 0}, {ECGBorderStyle(7), "client+static", 1},
    };
    // The default style is already applied to the window when the control is placed, before any
    // setter runs.
    EXPECT_EQ(edges(), "client");
    for (const Case& k : cases) {
        c.PutBorderStyle(k.style);
        EXPECT_EQ(edges(), k.edges) << int(k.style);
        EXPECT_EQ(c.BorderStyle(), k.border) << int(k.style);
        // The property gives back what was put, even a value such as 7 that matches none of the
        // named styles used here.
        EXPECT_EQ(c.GetBorderStyle(), k.style);
    }
}

TEST_F(ControlState, ElementsCannotBeReplaced) {
    TRGN& c = Place();
    ole::Ref<_clElements> before = c.GetElements();
    // Even the control's own collection is refused, so the setter raises the error whether or not
    // anything would change. The interface nevertheless has a set entry for Elements.
    EXPECT_THROW(c.PutRefElements(before), core::RuntimeError);
    EXPECT_EQ(c.GetElements(), before);
}

} // namespace
