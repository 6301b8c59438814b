#pragma once
// The editing state of a one-line text box: the text, the caret and the selection,
// and what keys, clicks and the clipboard do to them. No drawing, no windows.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace host {

class TextEditModel {
public:
    enum class Motion { Left, Right, WordLeft, WordRight, Home, End };

    [[nodiscard]] const std::u16string& Text() const { return m_text; }
    // Replaces the whole text and puts the caret at its start; true when the text changed.
    bool SetText(std::u16string text);

    [[nodiscard]] int32_t Caret() const { return m_caret; }
    [[nodiscard]] int32_t SelStart() const { return std::min(m_anchor, m_caret); }
    [[nodiscard]] int32_t SelLength() const { return std::abs(m_caret - m_anchor); }
    [[nodiscard]] std::u16string SelText() const { return m_text.substr(SelStart(), SelLength()); }
    // Out-of-range values are clamped, as the text box does.
    void SetSelStart(int32_t start);
    void SetSelLength(int32_t length);

    // 0 is no limit; a shorter limit than the text does not cut the text.
    void SetMaxLength(int32_t maxLength) { m_maxLength = std::max(0, maxLength); }
    [[nodiscard]] int32_t MaxLength() const { return m_maxLength; }

    void Move(Motion motion, bool extendSelection);
    // A click puts the caret at position (extending the selection with Shift); a drag extends it.
    void PlaceCaret(int32_t position, bool extendSelection);
    void SelectAll();

    // Typing and pasting replace the selection; a one-line box keeps only the text's
    // first line and what fits within MaxLength. Each returns true when the text changed.
    bool ReplaceSelection(std::u16string_view text);
    bool Backspace();
    bool Delete(); // the key: the selection, or the character after the caret
    bool Cut(std::u16string& clipboard);
    void Copy(std::u16string& clipboard) const;

private:
    [[nodiscard]] int32_t Length() const { return int32_t(m_text.size()); }
    [[nodiscard]] int32_t Clamp(int32_t position) const { return std::clamp(position, 0, Length()); }
    [[nodiscard]] int32_t WordBoundary(int32_t from, int direction) const;
    bool EraseSelection();

    std::u16string m_text;
    int32_t m_anchor = 0; // the fixed end of the selection
    int32_t m_caret = 0;  // the moving end
    int32_t m_maxLength = 0;
};

} // namespace host
