// The region control's automation surface as hosts see it: every member in slot order
// with its dispatch identifier, kind and parameters, and every event.
#include "control/TRGNInterface.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Narrows each UTF-16 unit to one char, which keeps the text intact for ASCII only. The names and
// defaults listed in this test are all ASCII.
std::string Utf8(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

// The cast to unsigned shows negative identifiers in two's complement: -501, the standard one for
// BackColor, prints as FFFFFE0B. Eight digits and the terminator are the longest result, so the
// buffer has room to spare.
std::string Hex(DISPID id) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", uint32_t(id));
    return text;
}

// "name&" by reference, "[name=default]" optional.
std::string Params(const std::vector<ole::ParamInfo>& params) {
    std::string out;
    for (const ole::ParamInfo& p : params) {
        // The reference mark belongs to the name and so comes before the default, as in
        // "bRefresh&=True".
        std::string one = Utf8(p.name) + (p.byRef ? "&" : "");
        // A parameter without a default is not the same as one whose default is an empty string:
        // AddElement ends with "[Data&]" for the first and "[eKey&=\"\"]" for the second. Strings
        // are quoted to keep them apart from values such as True.
        if (!p.defaultValue.IsMissing())
            one += "=" + (p.defaultValue.IsString() ? "\"" + Utf8(p.defaultValue.ToString()) + "\""
                                                    : Utf8(p.defaultValue.ToString()));
        // The brackets go round name and default together, and the comma is added only from the
        // second parameter on.
        out += (out.empty() ? "" : ", ") + (p.optional ? "[" + one + "]" : one);
    }
    return out;
}

// Turns one table entry into a line of the expected list. Parameters are printed for methods only,
// so a property accessor that gained one would not show up as a difference here.
std::string Describe(const ole::MemberInfo& m) {
    // Whatever is neither method, get nor let is reported as "set", the form used for object
    // properties such as Font.
    const char* kind = m.kind == ole::MemberKind::Method ? "method"
                       : m.kind == ole::MemberKind::Get  ? "get"
                       : m.kind == ole::MemberKind::Let  ? "let"
                                                         : "set";
    return std::string(kind) + " " + Utf8(m.name) + " " + Hex(m.dispid) +
           (m.kind == ole::MemberKind::Method ? " (" + Params(m.params) + ")" : "");
}

TEST(TrgnInterface, MembersInSlotOrder) {
    // The order is part of the check, since the vectors are compared element by element;
    // ScrollBarStyle, for one, has its let before its get. Going down the list, identifiers
    // starting with 6803 count down from 12 to 0 in hexadecimal, while those of the methods rise
    // with gaps. A new member therefore has to be entered at its exact slot.
    const std::vector<std::string> expected = {
        "get Elements 4003001D",
        "set Elements 4003001D",
        "get Enabled 68030012",
        "let Enabled 68030012",
        "get Redraw 68030011",
        "let Redraw 68030011",
        "let ScrollBarStyle 68030010",
        "get ScrollBarStyle 68030010",
        "set BackgroundPicture 6803000F",
        "get BackgroundPicture 6803000F",
        "get BackgroundPictureHeight 6803000E",
        "let BackgroundPictureHeight 6803000E",
        "get BackgroundPictureWidth 6803000D",
        "let BackgroundPictureWidth 6803000D",
        "get BackColor FFFFFE0B",
        "let BackColor FFFFFE0B",
        "method BringToFront 60030013 (ElmIndex&)",
        "get ForeColor FFFFFDFF",
        "let ForeColor FFFFFDFF",
        "get Font FFFFFE00",
        "set Font FFFFFE00",
        "method Draw 60030015 ([bRebuild&=False], [bRefresh&=False], [bSelect&=True])",
        "get BorderStyle FFFFFE08",
        "let BorderStyle FFFFFE08",
        "get ElementsCount 6803000C",
        "get FileName 6803000B",
        "let FileName 6803000B",
        "method FileRead 60030021 ([sFileName&=\"\"])",
        "method FileSave 60030022 ([sFileName&=\"\"])",
        "method GetPLGData 60030023 (sData&)",
        "method RefreshView 60030024 (lHDC&)",
        "get SelectedElement 6803000A",
        "method SelectElement 60030025 (ElmIndex, [bRepaint&=False])",
        "method SetPLGData 60030026 (sData)",
        "method AddLine 6003002D (l, bVertical&, [bRefresh&=True])",
        "get ZoomFactor 68030009",
        "let ZoomFactor 68030009",
        "get EditMode 68030008",
        "let EditMode 68030008",
        "method RedrawPicture 6003003A ()",
        "method Repaint 60030040 ([bSelect&=True])",
        "method DeleteElement 60030042 (ElmIndex)",
        "method AddElement 60030043 (eType&, eCaption&, eItemData&, eBackColor&, eForeColor&, eBorderColor&, "
        "[Data&], [eKey&=\"\"])",
        "get EnableEdit 68030007",
        "let EnableEdit 68030007",
        "get ShowToolForm 68030006",
        "let ShowToolForm 68030006",
        "method EnsureVisible 6003004A (ElmIndex&, [bAnimation&=True])",
        "get SelectionBox 68030005",
        "let SelectionBox 68030005",
        "get GuideDistance 68030004",
        "let GuideDistance 68030004",
        "method AddGrid 6003004D (StepX&, StepY&)",
        "method ClearGrid 6003004E ()",
        "get GridLinesMove 68030003",
        "let GridLinesMove 68030003",
        "method RedrawElement 60030050 (ElmIndex&)",
        "get ActiveElement 68030002",
        "let ActiveElement 68030002",
        "method GetActiveWidth 60030051 ()",
        "method GetActiveHeight 60030052 ()",
        "method ElementMove 60030053 (ElmIndex&, StepX&, StepY&)",
        "method ElementResize 60030054 (ElmIndex&, Step&, Direction&, [bRedraw&=True], [bJust&=False])",
        "method AddDot 60030056 (ElmIndex&, X, Y)",
        "get FindDotForAdd 68030001",
        "let FindDotForAdd 68030001",
        "method GetScrollValues 6003005A (lHorizontal&, lVertical&)",
        "get FindDotForRemove 68030000",
        "let FindDotForRemove 68030000",
    };
    std::vector<std::string> actual;
    std::vector<DISPID> members;
    for (const ole::MemberInfo& m : _TRGN::Table().Members()) {
        actual.push_back(Describe(m));
        // Collects one identifier per member. Comparing with the last one alone is enough because
        // the two accessors of a property stand next to each other in the table.
        if (members.empty() || members.back() != m.dispid) members.push_back(m.dispid);
    }
    EXPECT_EQ(actual, expected);
    // The 69 entries are 23 methods, 22 properties with two accessors and 2 that can only be read,
    // ElementsCount and SelectedElement: 23 + 22 + 2 = 47.
    EXPECT_EQ(members.size(), 47u);
}

TEST(TrgnInterface, Events) {
    // Event identifiers are numbered separately from the members, 1 to B in hexadecimal. Every
    // event parameter is passed by reference, so a "&" missing from the actual text means the
    // signature changed.
    const std::vector<std::string> expected = {
        "OnContour 1 (ElmIndex&, X&, Y&)",
        "InsideMenuClick 2 (Index&)",
        "SelectedChange 3 (OldIndex&, NewIndex&)",
        "ActiveChange 4 (OldIndex&, NewIndex&)",
        "Leave 5 (ElmIndex&)",
        "ChangeSmth 6 (Value&, Index&)",
        "StartDrag 7 (ElmIndex&)",
        "EndDrag 8 (ElmIndex&)",
        "MouseDown 9 (Button&, Shift&, X&, Y&, lActiveElement&)",
        "MouseMove A (Button&, Shift&, X&, Y&, lActiveElement&)",
        "MouseUp B (Button&, Shift&, X&, Y&, lActiveElement&)",
    };
    std::vector<std::string> actual;
    // Events have no kind to print, so the line is put together here from the same helpers instead
    // of going through Describe.
    for (const ole::EventInfo& e : _TRGN::Table().Events())
        actual.push_back(Utf8(e.name) + " " + Hex(e.dispid) + " (" + Params(e.params) + ")");
    EXPECT_EQ(actual, expected);
}

} // namespace
