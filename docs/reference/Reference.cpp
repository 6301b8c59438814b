/*
 * Builds two texts, a Markdown reference and a C header, from a list of described classes.
 * ReadDocs walks a declaration's text line by line and files each doc comment under the member
 * name that LineName cuts from the line after it. Members folds a class's slots into one entry per
 * name, so that both writers see a property once. Markdown then joins the entries with the docs by
 * name, while CHeader needs the entries and events alone. No state outlives a call, so the same
 * input gives the same text.
 */
#include "docs/reference/Reference.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

namespace ref {

namespace {

std::string_view Trim(std::string_view text) {
    // The cast matters: isspace is undefined for a negative char, which a UTF-8 byte in a doc
    // comment can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Reduces "const std::u16string&" to "std::u16string", the form the type table is keyed by. The
// result is a view into the caller's text and must not outlive it.
std::string_view Bare(std::string_view cppType) {
    cppType = Trim(cppType);
    if (cppType.starts_with("const ")) cppType.remove_prefix(6);
    while (!cppType.empty() && (cppType.back() == '&' || cppType.back() == ' '))
        cppType.remove_suffix(1);
    return cppType;
}

// Matched whole, before HostType's pattern rules. The order matters for ole::Ref<ole::Dispatch>,
// which those rules would turn into "Dispatch". The empty text for void becomes a dash in Cell.
constexpr std::pair<std::string_view, std::string_view> kHostTypes[] = {
    {"bool", "Boolean"},
    {"uint8_t", "Byte"},
    {"int16_t", "Integer"},
    {"int32_t", "Long"},
    {"float", "Single"},
    {"double", "Double"},
    {"std::u16string", "String"},
    {"ole::Variant", "Variant"},
    {"RECT", "RECT"},
    {"OLE_COLOR", "OLE_COLOR"},
    {"void", ""},
    {"ole::Ref<ole::Dispatch>", "Object"},
};

// Values from 0 to 65535 stay decimal; the rest become eight hex digits, so -4 gives 0xFFFFFFFC.
// The text must also be a valid C literal, since CHeader pastes it into its macros.
std::string Hex(int32_t dispid) {
    char text[16];
    if (dispid >= 0 && dispid < 0x10000) return std::to_string(dispid);
    std::snprintf(text, sizeof text, "0x%08X", uint32_t(dispid));
    return text;
}

// A bare bar would end the table column early, so it is escaped. An empty cell shows a dash.
std::string Cell(std::string text) {
    std::string out;
    for (const char c : text)
        out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out.empty() ? "—" : out;
}

// The member a declaration line is about: the second argument of a slot, the first of an event.
std::string LineName(std::string_view line) {
    const size_t open = line.find('(');
    if (open == std::string_view::npos) return {};
    std::string_view args = line.substr(open + 1);
    if (!line.starts_with("TARN_EVENT")) {
        // The type may hold commas inside angle brackets.
        int depth = 0;
        // Finds the comma that ends the type, counting brackets so that one inside a template
        // argument list is passed over.
        size_t i = 0;
        for (; i < args.size(); ++i) {
            if (args[i] == '<' || args[i] == '(') ++depth;
            if (args[i] == '>' || args[i] == ')') --depth;
            if (args[i] == ',' && depth == 0) break;
        }
        // Drops the type and its comma: "void, Move, 3" leaves " Move, 3", hence "Move". Without
        // such a comma i + 1 lies past the end, so min clamps it and the name comes out empty.
        args.remove_prefix(std::min(args.size(), i + 1));
    }
    return std::string(Trim(args.substr(0, args.find(','))));
}

std::string Upper(std::string_view text) {
    std::string out;
    for (const char c : text)
        out += char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A member's kinds in slot order ("get, let") and its type, from all its slots.
struct Member {
    std::string name;
    // Taken from the first slot of that name; later slots do not change it.
    int32_t dispid = 0;
    std::vector<SlotKind> kinds;
    std::string type;
    std::vector<Param> params;
};

// The linear search keeps members in the order of their first declaration, which is also the order
// of the table rows and macros.
std::vector<Member> Members(const std::vector<Slot>& slots) {
    std::vector<Member> members;
    for (const Slot& slot : slots) {
        auto it = std::find_if(members.begin(), members.end(),
                               [&](const Member& m) { return m.name == slot.name; });
        if (it == members.end()) {
            // Starts with this slot's type, so a property with only a let or set still shows its
            // value's type, with no parameters.
            members.push_back({slot.name, slot.dispid, {}, slot.type, {}});
            // push_back may move the elements, so the iterator is taken afresh.
            it = members.end() - 1;
        }
        it->kinds.push_back(slot.kind);
        // A property's parameters are its get's; a let or set adds only its value.
        if (slot.kind == SlotKind::Get || slot.kind == SlotKind::Method) {
            it->type = slot.type;
            it->params = slot.params;
        }
    }
    return members;
}

std::string KindText(const Member& m) {
    if (m.kinds.size() == 1 && m.kinds[0] == SlotKind::Method) return "method";
    std::vector<std::string> parts;
    // Walks the kinds in a fixed order, so a let declared before its get still reads "property
    // get, let".
    for (const SlotKind k : {SlotKind::Get, SlotKind::Let, SlotKind::Set})
        if (std::find(m.kinds.begin(), m.kinds.end(), k) != m.kinds.end())
            parts.push_back(k == SlotKind::Get ? "get" : k == SlotKind::Let ? "let" : "set");
    std::string text = "property";
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i ? ", " : " ") + parts[i];
    return text;
}

} // namespace

std::string HostType(std::string_view cppType) {
    const std::string_view bare = Bare(cppType);
    for (const auto& [cpp, host] : kHostTypes)
        if (bare == cpp) return std::string(host);
    if (bare.starts_with("ole::Ref<") && bare.ends_with(">")) {
        // 9 is the length of "ole::Ref<" and 10 adds the closing bracket. ole::Ref<ns::_Node>
        // gives "ns::_Node", then "_Node", then "Node".
        std::string_view inner = bare.substr(9, bare.size() - 10);
        if (const size_t colon = inner.rfind("::"); colon != std::string_view::npos)
            inner.remove_prefix(colon + 2);
        if (inner.starts_with("_")) inner.remove_prefix(1);
        return std::string(inner);
    }
    if (const size_t colon = bare.rfind("::"); colon != std::string_view::npos)
        return std::string(bare.substr(colon + 2));
    return std::string(bare);
}

// A const reference cannot be written through, so it counts as passed by value: true for
// "int32_t&", false for "const std::u16string&".
bool ByReference(std::string_view cppType) {
    cppType = Trim(cppType);
    return cppType.ends_with("&") && !cppType.starts_with("const ");
}

std::string HostDefault(std::string_view cppDefault) {
    cppDefault = Trim(cppDefault);
    if (cppDefault == "true") return "True";
    if (cppDefault == "false") return "False";
    // Only the prefix goes and the quotes stay, so u"abc" becomes "abc" in quotes.
    if (cppDefault.starts_with("u\"")) cppDefault.remove_prefix(1);
    return std::string(cppDefault);
}

// An int32_t& x followed by an optional bool y with default true gives "ByRef x As Long, [y As
// Boolean = True]". A parameter without a name is shown as "value".
std::string FormatParams(const std::vector<Param>& params) {
    std::string out;
    for (const Param& p : params) {
        if (!out.empty()) out += ", ";
        std::string text = (ByReference(p.type) ? "ByRef " : "") + (p.name.empty() ? "value" : p.name) +
                           " As " + HostType(p.type);
        if (p.optional && !p.defaultValue.empty()) text += " = " + HostDefault(p.defaultValue);
        out += p.optional ? "[" + text + "]" : text;
    }
    return out;
}

// Collects a run of /// lines in pending; the first other line decides where the run belongs. A
// blank line makes it the class text, a TARN_ line the doc of that member, and anything else
// discards it.
Docs ReadDocs(std::string_view text) {
    Docs docs;
    Doc pending;
    bool open = false;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        const std::string_view trimmed = Trim(line);
        if (trimmed.starts_with("///")) {
            const std::string_view content = Trim(trimmed.substr(3));
            // Once an error line has begun, later lines continue it until the next "Raises ". The
            // description must therefore come before the errors.
            if (content.starts_with("Raises "))
                pending.raises.emplace_back(content);
            else if (!pending.raises.empty())
                pending.raises.back() += " " + std::string(content);
            else
                pending.what += (pending.what.empty() ? "" : " ") + std::string(content);
            open = true;
            continue;
        }
        if (!open) continue;
        if (trimmed.empty()) {
            // This assigns rather than appends, so the last run followed by a blank line becomes
            // the class text.
            docs.classDoc = pending.what;
        } else if (trimmed.starts_with("TARN_")) {
            // Appends, because a property's get and let lines may each carry a comment under the
            // same name.
            Doc& doc = docs.members[LineName(trimmed)];
            doc.what += (doc.what.empty() || pending.what.empty() ? "" : " ") + pending.what;
            doc.raises.insert(doc.raises.end(), pending.raises.begin(), pending.raises.end());
        }
        // Cleared whatever the line was, so that a comment cannot drift down to a later
        // declaration.
        pending = {};
        open = false;
    }
    return docs;
}

// The two lists are parallel: docs[i] belongs to classes[i], so docs needs at least as many
// entries as classes.
std::string Markdown(const std::vector<ClassInfo>& classes, const std::vector<Docs>& docs) {
    std::string out =
        "# Host interface reference\n\n"
        "Every class a host reaches through the automation runtime, with its members and events. "
        "Made from the interface declarations by `cmake --build build --target reference`; edit the "
        "declarations, not this file.\n\n"
        "Parameters are written as a late-bound host sees them: `ByRef` when the member may write "
        "back into the caller's variable, `[...]` when optional, with the default after `=`. Errors "
        "are run-time error numbers (`TarnGetLastError` gives them to a C host).\n";
    out += "\n";
    for (const ClassInfo& c : classes) {
        std::string anchor;
        // The link target is the class name in lower case, the anchor Markdown renderers commonly
        // give the "## " heading written below.
        for (const char ch : c.name)
            anchor += char(std::tolower(static_cast<unsigned char>(ch)));
        out += "- [" + c.name + "](#" + anchor + ")\n";
    }
    for (size_t i = 0; i < classes.size(); ++i) {
        const ClassInfo& c = classes[i];
        const Docs& d = docs[i];
        out += "\n## " + c.name + "\n\n";
        if (!d.classDoc.empty()) out += d.classDoc + "\n\n";
        out += c.progId.empty() ? "Not created by ProgID: a host receives it from another object.\n"
                                : "ProgID `" + c.progId + "`.\n";
        out += "Declared in `" + c.declaration + "`.\n\n";
        out += "| Member | DISPID | Kind | Type | Parameters | What it does | Errors |\n"
               "|---|---|---|---|---|---|---|\n";
        for (const Member& m : Members(c.slots)) {
            // A member without a doc comment still gets its row, with dashes for the text and the
            // errors.
            const auto doc = d.members.find(m.name);
            std::string raises;
            if (doc != d.members.end())
                for (const std::string& r : doc->second.raises)
                    raises += (raises.empty() ? "" : " ") + r;
            out += "| " + m.name + " | " + Hex(m.dispid) + " | " + KindText(m) + " | " +
                   Cell(HostType(m.type)) + " | " + Cell(FormatParams(m.params)) + " | " +
                   Cell(doc == d.members.end() ? "" : doc->second.what) + " | " + Cell(raises) + " |\n";
        }
        // Skips the rest of this class, so anything to be written for classes without events must
        // come before this line.
        if (c.events.empty()) continue;
        // The leading newline leaves a blank line that ends the member table; without it these
        // rows would join that table.
        out += "\n| Event | DISPID | Parameters | When it is raised |\n|---|---|---|---|\n";
        for (const Event& e : c.events) {
            const auto doc = d.members.find(e.name);
            out += "| " + e.name + " | " + Hex(e.dispid) + " | " + Cell(FormatParams(e.params)) + " | " +
                   Cell(doc == d.members.end() ? "" : doc->second.what) + " |\n";
        }
    }
    return out;
}

// A member Redraw of class Map with DISPID 5 gives "#define TARN_MAP_REDRAW ((int32_t)5)". The
// cast turns a hex literal such as 0xFFFFFFFC, unsigned in C, back into the negative DISPID.
std::string CHeader(const std::vector<ClassInfo>& classes) {
    std::string out =
        "/* The DISPIDs of every class a host reaches, for TarnInvoke: TARN_<CLASS>_<MEMBER> and\n"
        " * TARN_<CLASS>_EV_<EVENT>. Made from the interface declarations at build time. */\n"
        "#ifndef TARN_DISPIDS_H\n#define TARN_DISPIDS_H\n\n#include <stdint.h>\n\n";
    for (const ClassInfo& c : classes) {
        out += "/* " + c.name + (c.progId.empty() ? "" : " (" + c.progId + ")") + " */\n";
        // Going through Members gives a property with a get and a let one macro instead of two.
        for (const Member& m : Members(c.slots))
            out +=
                "#define TARN_" + Upper(c.name) + "_" + Upper(m.name) + " ((int32_t)" + Hex(m.dispid) + ")\n";
        // The EV_ part keeps an event's macro apart from that of a member with the same name.
        for (const Event& e : c.events)
            out += "#define TARN_" + Upper(c.name) + "_EV_" + Upper(e.name) + " ((int32_t)" + Hex(e.dispid) +
                   ")\n";
        out += "\n";
    }
    return out + "#endif\n";
}

} // namespace ref
