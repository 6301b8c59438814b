/*
 * Drives a text edit model through caret moves, selections, typing and clipboard use, with no
 * window involved. Most rules are rows of a table: a fresh model gets a text and a selection, one
 * small edit runs on it, and the resulting text and selection are compared. The remaining tests
 * check the return values that tell a caller whether the text changed, and the passing of text
 * through a string that the caller owns.
 */
#include "platform/host/TextEditModel.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using host::TextEditModel;
using Motion = TextEditModel::Motion;

struct Case {
    const char* name;
    std::u16string text;
    // Selections are given and compared as lower end and length, so a row can't show which end the
    // caret is on: shift+left from 3 in "abcd" gives 2 and 1.
    int32_t selStart, selLength;
    std::function<void(TextEditModel&)> edit;
    std::u16string expectedText;
    int32_t expectedStart, expectedLength;
};

TEST(TextEditModel, EditingScripts) {
    // Two rows worth tracing: with a maximum of 4, replacing two characters of "abcd" keeps two,
    // so just "xy" of "xyz" fits and the result is "xycd". Word left from 9 in "one two  three"
    // crosses both blanks and stops at 4, the start of "two".
    const Case cases[] = {
        {"type at caret", u"ac", 1, 0, [](auto& m) { m.ReplaceSelection(u"b"); }, u"abc", 2, 0},
        {"type over selection", u"hello", 1, 3, [](auto& m) { m.ReplaceSelection(u"E"); }, u"hEo", 2, 0},
        {"backspace at start", u"ab", 0, 0, [](auto& m) { m.Backspace(); }, u"ab", 0, 0},
        {"backspace", u"ab", 2, 0, [](auto& m) { m.Backspace(); }, u"a", 1, 0},
        {"delete at end", u"ab", 2, 0, [](auto& m) { m.Delete(); }, u"ab", 2, 0},
        {"delete selection", u"abcd", 1, 2, [](auto& m) { m.Delete(); }, u"ad", 1, 0},
        {"shift+right twice", u"abcd", 1, 0,
         [](auto& m) { m.Move(Motion::Right, true), m.Move(Motion::Right, true); }, u"abcd", 1, 2},
        {"shift+left from caret", u"abcd", 3, 0, [](auto& m) { m.Move(Motion::Left, true); }, u"abcd", 2, 1},
        {"left collapses a selection", u"abcd", 1, 2, [](auto& m) { m.Move(Motion::Left, false); }, u"abcd",
         1, 0},
        {"right collapses a selection", u"abcd", 1, 2, [](auto& m) { m.Move(Motion::Right, false); }, u"abcd",
         3, 0},
        {"left at start stays", u"ab", 0, 0, [](auto& m) { m.Move(Motion::Left, false); }, u"ab", 0, 0},
        {"shift+home", u"abcd", 3, 0, [](auto& m) { m.Move(Motion::Home, true); }, u"abcd", 0, 3},
        {"end", u"abcd", 1, 0, [](auto& m) { m.Move(Motion::End, false); }, u"abcd", 4, 0},
        {"word right", u"one two  three", 0, 0, [](auto& m) { m.Move(Motion::WordRight, false); },
         u"one two  three", 4, 0},
        {"word left over blanks", u"one two  three", 9, 0, [](auto& m) { m.Move(Motion::WordLeft, false); },
         u"one two  three", 4, 0},
        {"select all", u"abc", 1, 0, [](auto& m) { m.SelectAll(); }, u"abc", 0, 3},
        {"click then shift-click", u"abcdef", 0, 0,
         [](auto& m) { m.PlaceCaret(4, false), m.PlaceCaret(1, true); }, u"abcdef", 1, 3},
        {"paste keeps the first line", u"ab", 1, 0, [](auto& m) { m.ReplaceSelection(u"x\r\ny"); }, u"axb", 2,
         0},
        {"max length cuts typing", u"abc", 3, 0,
         [](auto& m) { m.SetMaxLength(4), m.ReplaceSelection(u"xyz"); }, u"abcx", 4, 0},
        {"max length counts the replaced selection", u"abcd", 0, 2,
         [](auto& m) { m.SetMaxLength(4), m.ReplaceSelection(u"xyz"); }, u"xycd", 2, 0},
        {"SelStart beyond the text", u"abc", 0, 0, [](auto& m) { m.SetSelStart(99); }, u"abc", 3, 0},
        {"SelLength beyond the text", u"abc", 1, 0, [](auto& m) { m.SetSelLength(99); }, u"abc", 1, 2},
        {"Cyrillic text", u"\u0415\u0412", 1, 0, [](auto& m) { m.ReplaceSelection(u"\u0416"); },
         u"\u0415\u0416\u0412", 2, 0},
    };
    for (const Case& c : cases) {
        TextEditModel model;
        // The order matters: a start is cut to the text already set (99 in "abc" becomes 3), and a
        // length to what remains after the start (99 from 1 becomes 2).
        model.SetText(c.text);
        model.SetSelStart(c.selStart);
        model.SetSelLength(c.selLength);
        c.edit(model);
        EXPECT_EQ(model.Text(), c.expectedText) << c.name;
        EXPECT_EQ(model.SelStart(), c.expectedStart) << c.name;
        EXPECT_EQ(model.SelLength(), c.expectedLength) << c.name;
    }
}

TEST(TextEditModel, ChangesAreReportedOnlyWhenTheTextChanges) {
    TextEditModel model;
    EXPECT_FALSE(model.SetText(u""));
    EXPECT_TRUE(model.SetText(u"ab"));
    EXPECT_FALSE(model.SetText(u"ab"));
    EXPECT_FALSE(model.Backspace()); // caret at 0 after SetText
    EXPECT_FALSE(model.ReplaceSelection(u""));
    // The text "ab" already fills this maximum and nothing is selected, so the typed "x" is cut to
    // nothing and no change is reported.
    model.SetMaxLength(2);
    EXPECT_FALSE(model.ReplaceSelection(u"x"));
}

TEST(TextEditModel, ClipboardCutCopyPaste) {
    TextEditModel model;
    model.SetText(u"copy me");
    std::u16string clipboard = u"old";
    model.Copy(clipboard);
    EXPECT_EQ(clipboard, u"old"); // nothing selected: the clipboard keeps its text
    model.SetSelStart(5);
    model.SetSelLength(2);
    EXPECT_TRUE(model.Cut(clipboard));
    EXPECT_EQ(clipboard, u"me");
    EXPECT_EQ(model.Text(), u"copy ");
    // The cut leaves the caret at 5, where pasting would just rebuild "copy me". Going to the
    // start first makes the paste visible in the result.
    model.Move(Motion::Home, false);
    EXPECT_TRUE(model.ReplaceSelection(clipboard));
    EXPECT_EQ(model.Text(), u"mecopy ");
}

} // namespace
