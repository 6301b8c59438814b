/*
 * Checks the control's state rules as plain functions, without creating a control: which menu
 * entries show, how the edit permission acts on edit mode, when the dot modes arm, and what the
 * table of persisted properties holds. Most tests run a table of cases, each giving an input state
 * and the full result expected from it. Menu states are first turned into one line of text by
 * Shown, so a single comparison covers visibility, order, enabling and check marks.
 */
#include "control/DotModes.h"
#include "control/MenuState.h"
#include "control/PersistedProperties.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using rgn::MenuEntry;

// The defaults describe a control with no file name, no tool form, nothing selected and nothing
// copied, so a case spells out just what differs from that.
rgn::MenuInputs Inputs(rgn::EditFlags edit, bool hasFileName = false, bool showToolForm = false,
                       int32_t selected = 0, int32_t copied = 0) {
    return {edit, hasFileName, showToolForm, selected, copied};
}

// The entries a user sees, top to bottom; a disabled one in brackets, a checked one with '*'.
std::u16string Shown(const rgn::MenuState& state) {
    std::u16string out;
    for (const rgn::MenuEntryLayout& item : rgn::kMenuLayout) {
        const rgn::EntryState& s = state[item.entry];
        // Hidden entries leave no trace in the text, so an entry that wrongly becomes visible
        // changes the result. The dashes in the expected strings are captions from the layout like
        // the others.
        if (!s.visible) continue;
        if (!out.empty()) out += u' ';
        std::u16string name(item.caption);
        if (s.checked) name += u'*';
        out += s.enabled ? name : u"[" + name + u"]";
    }
    return out;
}

TEST(MenuState, EntriesForEachState) {
    struct Case {
        rgn::MenuInputs in;
        std::u16string shown;
    };
    // In the fifth case edit mode is on and permitted, a file name is set, element 2 is selected
    // and nothing is copied: Copy and Save are enabled while Paste stays in brackets. The sixth
    // case turns this round, with nothing selected and 3 copied, so Paste is the enabled one.
    const Case cases[] = {
        {Inputs({false, false}), u"[Edit Mode] - Show Tool Form"},
        {Inputs({false, true}), u"Edit Mode - Show Tool Form"},
        // Editing on without permission: the editing entries stay hidden.
        {Inputs({true, false}, true, true, 1, 1), u"[Edit Mode*] - Show Tool Form*"},
        {Inputs({true, true}), u"Add - Delete - [Copy] [Paste] - Edit Mode* - [Save] - Show Tool Form"},
        {Inputs({true, true}, true, false, 2, 0),
         u"Add - Delete - Copy [Paste] - Edit Mode* - Save - Show Tool Form"},
        {Inputs({true, true}, false, false, 0, 3),
         u"Add - Delete - [Copy] Paste - Edit Mode* - [Save] - Show Tool Form"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(rgn::UpdateMenuState(c.in)), c.shown);
}

TEST(MenuState, CopyNeedsEditModeAndASelection) {
    for (bool editMode : {false, true})
        for (int32_t selected : {0, 1}) {
            rgn::MenuInputs in;
            // Editing is permitted in all four combinations, so the outcome depends on edit mode
            // and the selection alone.
            in.edit = {editMode, true};
            in.selectedElement = selected;
            EXPECT_EQ(rgn::UpdateMenuState(in)[MenuEntry::m_copy].enabled, editMode && selected > 0);
        }
}

TEST(EnableEdit, InterplayWithEditMode) {
    struct Case {
        rgn::EditFlags before;
        bool enableEdit;
        rgn::EditFlags after;
        bool reselect;
    };
    // A reselect is expected exactly where the call ends a running edit mode. In the last case the
    // permission is taken while editing is already off, so the flags change but reselect stays
    // false.
    const Case cases[] = {
        {{true, true}, false, {false, false}, true},  // taking the permission ends editing
        {{false, false}, true, {false, true}, false}, // giving it does not start editing
        {{true, false}, false, {false, false}, true},  {{true, false}, true, {true, true}, false},
        {{false, true}, false, {false, false}, false},
    };
    for (const Case& c : cases) {
        const rgn::EnableEditChange change = rgn::SetEnableEdit(c.before, c.enableEdit);
        EXPECT_EQ(change.flags, c.after);
        EXPECT_EQ(change.reselect, c.reselect);
    }
}

TEST(DotModes, ArmedOnlyForASelectedElementOfAFittingKind) {
    struct Case {
        int32_t selected;
        PLG_TYPE kind;
        bool add, remove; // what setting each mode to True arms
    };
    // A polygon arms both modes, a rectangle adding alone, and the two round kinds neither. Each
    // selection is tested beside a 3, so the last two rows, 0 and 4, lie just outside 1 to 3 and
    // arm nothing even for a polygon.
    const Case cases[] = {
        {1, plgNormal, true, true},           {1, plgRectangle, true, false}, {1, plgElliptic, false, false},
        {1, plgRoundRectangle, false, false}, {0, plgNormal, false, false},   {4, plgNormal, false, false},
    };
    for (const Case& c : cases) {
        const rgn::DotSelection s{c.selected, 3, c.kind};
        // The whole result is compared, so arming one mode must also leave the other off.
        EXPECT_EQ(rgn::SetFindDotForAdd(s, true), (rgn::DotModes{c.add, false}))
            << c.selected << " " << c.kind;
        EXPECT_EQ(rgn::SetFindDotForRemove(s, true), (rgn::DotModes{false, c.remove}))
            << c.selected << " " << c.kind;
        // Setting either to False switches both off.
        EXPECT_EQ(rgn::SetFindDotForAdd(s, false), rgn::DotModes{});
        EXPECT_EQ(rgn::SetFindDotForRemove(s, false), rgn::DotModes{});
    }
}

TEST(PersistedProperties, KeysInOrderWithTheirDefaults) {
    const std::vector<std::u16string_view> keys = {u"BackgroundPicture",
                                                   u"BackgroundPictureHeight",
                                                   u"BackgroundPictureWidth",
                                                   u"BackColor",
                                                   u"ForeColor",
                                                   u"Font",
                                                   u"BorderStyle",
                                                   u"ScrollBarStyle",
                                                   u"Enabled",
                                                   u"ZoomFactor",
                                                   u"EditMode",
                                                   u"SelectionBox",
                                                   u"GuideDistance",
                                                   u"GridLinesMove",
                                                   u"ActiveElement",
                                                   u"FindDotForAdd",
                                                   u"FindDotForRemove"};
    // Must stop the test on a mismatch, because the loop below indexes the table by the length of
    // the key list.
    ASSERT_EQ(rgn::kPersistedProperties.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const rgn::PersistedProperty& p = rgn::kPersistedProperties[i];
        EXPECT_EQ(p.key, keys[i]);
        // An id doubles as its property's position in the table; defaultOf below depends on this.
        EXPECT_EQ(static_cast<size_t>(p.id), i) << std::string(p.key.begin(), p.key.end());
        EXPECT_EQ(p.written, p.key != u"ZoomFactor");
        // Among the Long properties ActiveElement alone is written even at its default; those of
        // the other types all are marked so.
        EXPECT_EQ(p.writtenWithDefault, p.type != rgn::PropertyType::Long || p.key == u"ActiveElement");
        // Positions 0 to 8, BackgroundPicture to Enabled, go through a setter; ZoomFactor at 9 is
        // the first that does not.
        EXPECT_EQ(p.throughSetter, i < 9);
    }
    auto defaultOf = [](rgn::ControlProperty id) {
        return rgn::kPersistedProperties[size_t(id)].defaultValue;
    };
    // std::get throws when the default holds another type, so these lines check the stored type as
    // well as the value. Both colours have the high bit set, which marks an OLE system colour.
    EXPECT_EQ(std::get<uint32_t>(defaultOf(rgn::ControlProperty::BackColor)), 0x80000005u);
    EXPECT_EQ(std::get<uint32_t>(defaultOf(rgn::ControlProperty::ForeColor)), 0x80000008u);
    const auto font = std::get<rgn::FontDefault>(defaultOf(rgn::ControlProperty::Font));
    EXPECT_EQ(font.name, u"Tahoma");
    EXPECT_EQ(font.points, 7);
    EXPECT_EQ(std::get<double>(defaultOf(rgn::ControlProperty::ZoomFactor)), 1.0);
    EXPECT_EQ(std::get<uint8_t>(defaultOf(rgn::ControlProperty::GuideDistance)), 5);
    EXPECT_EQ(std::get<int32_t>(defaultOf(rgn::ControlProperty::BorderStyle)), 1);
    EXPECT_TRUE(std::get<bool>(defaultOf(rgn::ControlProperty::SelectionBox)));
    EXPECT_TRUE(std::get<bool>(defaultOf(rgn::ControlProperty::GridLinesMove)));
    EXPECT_TRUE(std::get<bool>(defaultOf(rgn::ControlProperty::Enabled)));
    EXPECT_FALSE(std::get<bool>(defaultOf(rgn::ControlProperty::EditMode)));
}

} // namespace
