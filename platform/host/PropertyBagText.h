#pragma once
// The text form of property bags, as settings are stored with a form: UTF-8, one
// entry per line, readable and diffable. A bag written and read back is equal to it.
//
//   # comment
//   [Gauge1]                              a section: the bag of one control (settings text)
//   BackColor = Long -2147483643
//   Caption = String "Level \"1\"\n"      escapes \" \\ \r \n \t \uXXXX
//   Enabled = Boolean True
//   Scale = Double 1.5                    shortest text that reads back the same bits
//   Box = Rect 0 0 10 10
//   Shape = Points 0 (0 0, 50 0, 50 50)   lower bound, then X Y pairs
//   List = Array 1 (Long 1, String "x", Empty)
//   Font = Font(Name="Tahoma", Size=8.25, Bold=True, Italic=False, Underline=False,
//               Strikethrough=False, Charset=204)     (on one line)
//   Picture = Picture iVBORw0KGgo...                  the picture file, base64
//   Other = Empty | Null | Missing | Nothing | Byte 5 | Integer -3 | Single 0.1
//
// Names that are not plain (letters, digits, _ . ( ) ) are written as quoted strings.
#include "platform/host/PropertyBag.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Why a text was refused, and on which line (1-based).
class BagTextError : public std::runtime_error {
public:
    BagTextError(int line, const std::string& message);
    [[nodiscard]] int Line() const { return m_line; }

private:
    int m_line;
};

struct BagSection {
    std::u16string name;
    PropertyBag bag;
};

// Error 330 for an object that cannot be stored (anything but fonts, pictures, Nothing).
[[nodiscard]] std::string WriteBagText(const PropertyBag& bag);
[[nodiscard]] std::string WriteSettingsText(const std::vector<BagSection>& sections);

// Both throw BagTextError and nothing else for any input; a text without sections is
// one section with an empty name in settings, and a section header is refused in a bag.
[[nodiscard]] PropertyBag ReadBagText(std::string_view text);
[[nodiscard]] std::vector<BagSection> ReadSettingsText(std::string_view text);

} // namespace host
