// Every change the Tools window sends is one step of the control's edit history.
#include "ToolWindowFixture.h"

namespace tools_test {
namespace {

// The map's data as one string, a snapshot to compare before and after a step.
std::u16string Data(TRGN& control) {
    std::u16string data;
    control.GetPLGData(data);
    return data;
}

TEST_F(ToolWindowTest, EachChangeFromTheWindowIsOneStepToUndoAndRedo) {
    const std::pair<int16_t, ole::Variant> rows[] = {
        {61, ole::Variant(u"LAKE")},       {62, ole::Variant(u"42")},
        {100, ole::Variant(int32_t(255))}, {101, ole::Variant(int32_t(0x00FFFF))},
        {102, ole::Variant(int32_t(7))},   {400, ole::Variant(int16_t(5))},
        {402, ole::Variant(int16_t(-3))},  {501, ole::Variant(int16_t(4))},
    };
    // The history is cleared after the selection, so a single Undo must both restore the data and
    // leave nothing more to undo.
    for (const auto& [code, value] : rows) {
        TRGN& control = Open();
        SelectInMap(control, 2);
        control.ClearUndo();
        const std::u16string before = Data(control);
        // Msg takes both arguments by non-const reference, so the row's constants are copied
        // first.
        int16_t index = code;
        ole::Variant sent = value;
        Window().Msg(index, sent);
        const std::u16string after = Data(control);
        // A message without effect would make the undo checks meaningless, so it stops the test
        // here.
        ASSERT_NE(after, before) << code;
        EXPECT_TRUE(control.Undo()) << code;
        EXPECT_EQ(Data(control), before) << code;
        EXPECT_FALSE(control.GetCanUndo()) << code;
        EXPECT_TRUE(control.Redo()) << code;
        EXPECT_EQ(Data(control), after) << code;
        EXPECT_EQ(control.GetSelectedElement(), 2) << code;
    }
}

} // namespace
} // namespace tools_test
