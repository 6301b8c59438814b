/*
 * Holds the text with an anchor and a caret, and applies moves and edits to them. The selection is
 * the span between the two in either order, and is empty when they meet. Positions are clamped to
 * the text, and edits leave both ends together at the point of change. The editing methods return
 * whether they changed something, which tells the caller when to remeasure and notify.
 */
#include "platform/host/TextEditModel.h"

#include <algorithm>
#include <cstdlib>

namespace host {

namespace {

bool IsWordChar(char16_t c) {
    return c != u' ' && c != u'\t';
}

} // namespace

bool TextEditModel::SetText(std::u16string text) {
    bool changed = text != m_text;
    m_text = std::move(text);
    m_anchor = m_caret = 0;
    return changed;
}

// Collapses the selection, so a caller setting both values must set the start before the length.
void TextEditModel::SetSelStart(int32_t start) {
    m_anchor = m_caret = Clamp(start);
}

void TextEditModel::SetSelLength(int32_t length) {
    m_anchor = SelStart();
    m_caret = Clamp(m_anchor + std::max(0, length));
}

// Leftward it skips blanks and then a word; rightward, a word and then blanks, so both stop at
// word starts. In "ab  cd", going left from 6 gives 4, then 0; going right from 0 gives 4.
int32_t TextEditModel::WordBoundary(int32_t from, int direction) const {
    int32_t p = from;
    if (direction < 0) {
        while (p > 0 && !IsWordChar(m_text[p - 1]))
            --p;
        while (p > 0 && IsWordChar(m_text[p - 1]))
            --p;
    } else {
        while (p < Length() && IsWordChar(m_text[p]))
            ++p;
        while (p < Length() && !IsWordChar(m_text[p]))
            ++p;
    }
    return p;
}

void TextEditModel::Move(Motion motion, bool extendSelection) {
    int32_t target = m_caret;
    // A plain Left or Right with a selection goes to that edge without a further step: with 2 to 5
    // selected, Left gives 2 and Right 5. The other motions ignore the selection.
    bool collapseOnly = !extendSelection && SelLength() > 0;
    switch (motion) {
    case Motion::Left:
        target = collapseOnly ? SelStart() : m_caret - 1;
        break;
    case Motion::Right:
        target = collapseOnly ? SelStart() + SelLength() : m_caret + 1;
        break;
    case Motion::WordLeft:
        target = WordBoundary(m_caret, -1);
        break;
    case Motion::WordRight:
        target = WordBoundary(m_caret, +1);
        break;
    case Motion::Home:
        target = 0;
        break;
    case Motion::End:
        target = Length();
        break;
    }
    // Targets may be one step outside the text, such as -1 for Left at the start; PlaceCaret
    // clamps them.
    PlaceCaret(target, extendSelection);
}

void TextEditModel::PlaceCaret(int32_t position, bool extendSelection) {
    m_caret = Clamp(position);
    if (!extendSelection) m_anchor = m_caret;
}

void TextEditModel::SelectAll() {
    m_anchor = 0;
    m_caret = Length();
}

bool TextEditModel::EraseSelection() {
    if (SelLength() == 0) return false;
    int32_t start = SelStart();
    m_text.erase(start, SelLength());
    m_anchor = m_caret = start;
    return true;
}

bool TextEditModel::ReplaceSelection(std::u16string_view text) {
    text = text.substr(0, text.find_first_of(u"\r\n"));
    if (m_maxLength > 0) {
        // The selection's characters are about to go, so they count as room: limit 10, length 8
        // and 3 selected leave 5. A text already over the limit leaves 0, not a negative size.
        int32_t room = std::max(0, m_maxLength - (Length() - SelLength()));
        text = text.substr(0, std::min<size_t>(text.size(), size_t(room)));
    }
    // Empty input with a selection is still an edit: it deletes the selection.
    if (text.empty() && SelLength() == 0) return false;
    EraseSelection();
    m_text.insert(size_t(m_caret), text);
    m_anchor = m_caret = m_caret + int32_t(text.size());
    return true;
}

bool TextEditModel::Backspace() {
    if (EraseSelection()) return true;
    if (m_caret == 0) return false;
    m_text.erase(size_t(--m_caret), 1);
    m_anchor = m_caret;
    return true;
}

bool TextEditModel::Delete() {
    if (EraseSelection()) return true;
    if (m_caret == Length()) return false;
    m_text.erase(size_t(m_caret), 1);
    return true;
}

bool TextEditModel::Cut(std::u16string& clipboard) {
    if (SelLength() == 0) return false;
    // The text is copied out before erasing; without a selection, clipboard keeps what it held.
    clipboard = SelText();
    return EraseSelection();
}

void TextEditModel::Copy(std::u16string& clipboard) const {
    if (SelLength() > 0) clipboard = SelText();
}

} // namespace host
