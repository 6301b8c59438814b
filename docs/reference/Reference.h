#pragma once
// The host interface reference: every class a host reaches, its members and events as
// their one declaration gives them (names, DISPIDs, kinds, parameters and defaults), with
// what each does and the errors it raises taken from the declaration's doc comments:
//   /// one line on what the member does       before any of the member's lines
//   /// Raises 380 when ...                    a line on an error it raises
//   /// ... followed by a blank line           the class itself
// From it come docs/reference.md and the C header of DISPID constants.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ref {

enum class SlotKind { Get, Let, Set, Method };

struct Param {
    std::string type; // as declared: "int32_t&", "const std::u16string&" ...
    std::string name;
    bool optional = false;
    std::string defaultValue; // as declared, empty for none
};

struct Slot {
    SlotKind kind;
    std::string type; // the result of a get or method, the value of a let or set
    std::string name;
    int32_t dispid;
    std::vector<Param> params;
};

struct Event {
    std::string name;
    int32_t dispid;
    std::vector<Param> params;
};

struct Doc {
    std::string what;
    std::vector<std::string> raises;
};

struct Docs {
    std::string classDoc;
    std::map<std::string, Doc, std::less<>> members; // members and events by name
};

struct ClassInfo {
    std::string name;
    std::string progId; // empty for an object a host gets from another
    std::string declaration;
    std::vector<Slot> slots;
    std::vector<Event> events;
};

// The type as a host's language names it: "Long", "String", "Boolean", "clElements" ...
[[nodiscard]] std::string HostType(std::string_view cppType);
[[nodiscard]] bool ByReference(std::string_view cppType);
// A declared default as a host writes it: False, True, "", 0 ...
[[nodiscard]] std::string HostDefault(std::string_view cppDefault);
[[nodiscard]] std::string FormatParams(const std::vector<Param>& params);

[[nodiscard]] Docs ReadDocs(std::string_view declarationText);

[[nodiscard]] std::string Markdown(const std::vector<ClassInfo>& classes, const std::vector<Docs>& docs);
[[nodiscard]] std::string CHeader(const std::vector<ClassInfo>& classes);

} // namespace ref
