/*
 * Tells in words how a map line is read wherever it strays from plain form. CheckLine splits the
 * line at its bars, reports the fields that are missing and hands the others to a checker for
 * their sort, and each checker adds to the same list of messages. The kind is worked out before
 * the points, because it decides how many of them are needed. Numbers are converted with the core
 * functions, whose RuntimeError becomes a message here.
 */
#include "tarnmap/LineCheck.h"

#include "control/Shape.h"
#include "control/TextSplit.h"
#include "platform/core/NumberText.h"
#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace tarnmap {

namespace {

using Pieces = rgn::Pieces<char>;

// Indexed by a field's place in the line, so the order must stay that of the fields.
constexpr const char* kFieldNames[] = {"kind",      "points",      "caption",     "item data",
                                       "rectangle", "back colour", "fore colour", "border colour"};

// The text as the writer writes an integer: an optional minus and digits, nothing else.
bool IsPlainInteger(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign, and stop must reach the end: "-12"
    // passes, while " 12", "12.0" and 2147483648, which is too large for 32 bits, do not.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty() && text[0] != '+';
}

// Keeps messages short: a text of 30 bytes shows its first 24 and then three dots.
std::string Quoted(std::string_view text) {
    constexpr size_t kShown = 24;
    return '"' + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "...\"" : "\"");
}

// A number field read for its leading number: what the reader makes of it, when that is not
// the text itself.
void CheckNumber(std::vector<std::string>& faults, const std::string& what, std::string_view text) {
    if (IsPlainInteger(text)) return;
    try {
        const int32_t value = core::RoundToInt32(core::LeadingNumber(text));
        faults.push_back(what + " " + Quoted(text) + " reads as " + std::to_string(value));
    } catch (const core::RuntimeError&) {
        faults.push_back(what + " " + Quoted(text) + " is out of range: skipped");
    }
}

void CheckPoints(std::vector<std::string>& faults, std::string_view pointLists, int32_t kind) {
    // All X come first, then a slash, then all Y: "0,10,10/0,0,5" is the three points 0,0 10,0 and
    // 10,5.
    Pieces lists(pointLists, '/');
    std::string_view xList, yList;
    (void)lists.Next(xList);
    const bool hasY = lists.Next(yList);
    if (!hasY) faults.push_back("points have no \"/\": every Y reads as 0");
    const size_t xCount = rgn::CountPieces(xList, ','), yCount = rgn::CountPieces(yList, ',');
    // The number of X decides the number of points. hasY keeps a list without a slash, reported
    // just above, from being reported again as short of Y.
    if (hasY && yCount < xCount)
        faults.push_back(std::to_string(xCount) + " X but " + std::to_string(yCount) +
                         " Y: the missing Y read as 0");
    else if (yCount > xCount)
        faults.push_back(std::to_string(xCount) + " X but " + std::to_string(yCount) +
                         " Y: the surplus Y are ignored");
    Pieces xs(xList, ','), ys(yList, ',');
    std::string_view part;
    for (size_t i = 0; xs.Next(part); ++i)
        CheckNumber(faults, "X of point " + std::to_string(i), part);
    // Stops at the last X, since surplus Y are ignored and their text does not matter.
    for (size_t i = 0; i < xCount && ys.Next(part); ++i)
        CheckNumber(faults, "Y of point " + std::to_string(i), part);
    const int32_t needed = rgn::MinimumPoints(static_cast<PLG_TYPE>(kind));
    // A minimum of 0 or less asks for nothing.
    if (needed > 0 && int32_t(xCount) < needed)
        faults.push_back("only " + std::to_string(xCount) + " of the " + std::to_string(needed) +
                         " points its kind needs: no region");
}

void CheckRectangle(std::vector<std::string>& faults, std::string_view field) {
    constexpr const char* kMembers[] = {"Left", "Top", "Right", "Bottom"};
    Pieces members(field, ',');
    for (const char* member : kMembers) {
        std::string_view part;
        if (!members.Next(part)) {
            faults.push_back(std::string("rectangle has no ") + member + ": it reads as 0");
            continue;
        }
        if (IsPlainInteger(part)) continue;
        try {
            // Unlike the other numbers, a member is converted as a whole and not by its leading
            // part, so text that fails is skipped.
            const int32_t value = core::StrictInteger(part);
            faults.push_back(std::string("rectangle ") + member + " " + Quoted(part) + " reads as " +
                             std::to_string(value));
        } catch (const core::RuntimeError&) {
            faults.push_back(std::string("rectangle ") + member + " " + Quoted(part) +
                             " is not a number: skipped, it keeps the previous line's value");
        }
    }
}

} // namespace

std::vector<std::string> CheckLine(std::string_view line, bool first) {
    std::vector<std::string> faults;
    // all_of holds for no characters at all, so an empty line counts as blank too.
    if (std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n'; })) {
        faults.push_back("blank line: skipped");
        return faults;
    }
    if (line.find('\n') != std::string_view::npos)
        faults.push_back("line feed without a carriage return: what follows belongs to this line");

    std::string_view fields[8];
    Pieces pieces(line, '|');
    size_t count = 0;
    // The count is tested before it is used as an index, and whatever follows the eighth field is
    // not looked at. Fields not found stay empty.
    while (count < 8 && pieces.Next(fields[count]))
        ++count;
    // Field 2 is the caption, the one field that is text, so it alone reads as empty.
    for (size_t i = count; i < 8; ++i)
        faults.push_back(std::string("no ") + kFieldNames[i] + " field: it reads as " +
                         (i == 2 ? "empty" : "0"));

    // Stays 0 when the conversion below throws, and the points are then checked against that kind.
    int32_t kind = 0;
    try {
        // Converted before CheckNumber, which would catch the error itself and could not tell the
        // first line, where it ends the whole read, from a later one.
        kind = core::RoundToInt32(core::LeadingNumber(fields[0]));
        CheckNumber(faults, "kind", fields[0]);
        if (kind < plgNormal || kind > plgRoundRectangle)
            faults.push_back("kind " + std::to_string(kind) + " is no shape: no region");
    } catch (const core::RuntimeError&) {
        faults.push_back("kind " + Quoted(fields[0]) +
                         (first ? " is out of range: the file cannot be read" : " is out of range: skipped"));
    }
    // Each test on count leaves out a missing field, which has its message already.
    if (count > 4) CheckRectangle(faults, fields[4]);
    if (count > 1) CheckPoints(faults, fields[1], kind);
    if (count > 3) CheckNumber(faults, "item data", fields[3]);
    for (size_t i = 5; i < count; ++i)
        CheckNumber(faults, kFieldNames[i], fields[i]);
    return faults;
}

} // namespace tarnmap
