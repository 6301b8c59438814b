// A map read or set anew replaces every element: nothing of the old map stays selected,
// hovered, copied or gripped, so the pointer and the keys find only the new map.
#include "CommandedControl.h"
#include "platform/core/CodePage.h"
#include "tests/support/TempFolder.h"

#include <functional>

namespace edit_test {
namespace {

class ReplacedMap : public CommandedControl {};

TEST_F(ReplacedMap, LeavesNothingOfTheOldMapSelectedHoveredCopiedOrGripped) {
    support::TempFolder folder;
    // One rectangle where the old map's first one was.
    support::WriteBytes(folder / "one.rgn", "3|10,60/10,50|1|0|0,0,0,0|8454143|0|0|\xC5\xC2\r\n");
    const std::u16string oneElement = u"3|10,60/10,50|1|0|0,0,0,0|8454143|0|0|\u0415\u0412";
    struct Row {
        const char* how;
        std::function<void(TRGN&)> replace;
    };
    const Row rows[] = {
        {"a map file read",
         [&](TRGN& c) {
             std::u16string name = core::Utf8ToWide((folder / "one.rgn").string());
             EXPECT_TRUE(c.FileRead(name));
         }},
        {"a data string", [&](TRGN& c) { c.SetPLGData(oneElement); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        std::vector<std::string> errors;
        user::SetErrorHook([&](const std::string& what) { errors.push_back(what); });
        TRGN& c = FocusedMap({200, 150}, {200, 150},
                             {{plgRectangle, {{10, 10}, {60, 50}}, u"1", 0x80FF80},
                              {plgRectangle, {{100, 60}, {180, 130}}, u"2", 0x8080FF}});
        ClickAt(140, 95); // selects element 2, which stays under the pointer
        Key("ctrl+c");
        log->Take();
        row.replace(c);
        EXPECT_EQ(log->Take(), Events{"SelectedChange 2 0 while 2"});
        EXPECT_EQ(c.GetSelectedElement(), 0);
        EXPECT_TRUE(c.GripRegions().empty());
        // A press where element 2 was, before the pointer moves, drags no element; one on
        // its corner grip drags nothing; and Paste has nothing to copy.
        Press();
        MoveTo(150, 100);
        Release();
        DragThrough({{180, 130}, {190, 140}});
        EXPECT_EQ(log->Take(), (Events{"MouseUp 1 2250 1500 0", "MouseUp 1 2850 2100 0"}));
        Key("ctrl+v");
        EXPECT_EQ(c.GetElementsCount(), 1);
        EXPECT_EQ(PointsText(c, 1), "10,10 60,50");
        EXPECT_EQ(errors, std::vector<std::string>{});
        user::SetErrorHook(nullptr);
    }
}

} // namespace
} // namespace edit_test
