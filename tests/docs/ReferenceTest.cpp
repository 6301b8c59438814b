// The reference's reading of declarations: types and defaults as a host writes them, and
// which doc comment belongs to which member.
#include "docs/reference/Reference.h"

#include <gtest/gtest.h>

namespace {

TEST(Reference, WritesTypesAndParametersAsAHostSeesThem) {
    const struct {
        const char* cpp;
        // Namespaces, the ole::Ref wrapper and a leading underscore are dropped, so
        // "ole::Ref<_clElements>" gives "clElements"; void gives an empty name.
        const char* host;
        // True just for a reference without const: "int32_t&" counts, "const std::u16string&" and
        // a plain ole::Ref<> do not.
        bool byRef;
    } types[] = {
        {"int32_t&", "Long", true},
        {"const std::u16string&", "String", false},
        {"std::u16string", "String", false},
        {"ole::Ref<_clElements>", "clElements", false},
        {"ole::Ref<host::StdPicture>", "StdPicture", false},
        {"ole::Ref<ole::Dispatch>&", "Object", true},
        {"hook::EMsgResponse", "EMsgResponse", false},
        {"const ole::Variant&", "Variant", false},
        {"PLG_TYPE&", "PLG_TYPE", true},
        {"void", "", false},
    };
    for (const auto& t : types) {
        EXPECT_EQ(ref::HostType(t.cpp), t.host) << t.cpp;
        EXPECT_EQ(ref::ByReference(t.cpp), t.byRef) << t.cpp;
    }
    // Each entry holds the C++ type, the name, whether it is optional and its C++ default. The
    // brackets of an optional one enclose ByRef too, the default is rewritten for the host (false
    // to False, u"" to ""), and an empty default leaves out the equals sign, as for Data.
    EXPECT_EQ(ref::FormatParams({{"int32_t", "ElmIndex", false, ""},
                                 {"bool&", "bRepaint", true, "false"},
                                 {"std::u16string&", "sKey", true, "u\"\""},
                                 {"ole::Variant&", "Data", true, ""}}),
              "ElmIndex As Long, [ByRef bRepaint As Boolean = False], [ByRef sKey As String = \"\"], "
              "[ByRef Data As Variant]");
}

TEST(Reference, TakesEachDocCommentForTheMemberBelowIt) {
    // The comma inside ole::Ref<A, B> must not end the first macro argument, or the name would be
    // read as "B>" instead of Count. The blank line after "The class." keeps that text out of
    // Count's doc.
    const ref::Docs docs = ref::ReadDocs("// A header comment, not a doc.\n"
                                         "\n"
                                         "/// The class.\n"
                                         "\n"
                                         "/// Reads the count.\n"
                                         "/// Raises 9 when out of range,\n"
                                         "/// or when empty.\n"
                                         "TARN_GET(ole::Ref<A, B>, Count, 1)\n"
                                         "/// Also lets it.\n"
                                         "TARN_LET(int32_t, Count, 1)\n"
                                         "// Not a doc.\n"
                                         "TARN_METHOD(void, Plain, 2, ())\n"
                                         "/// Something happened.\n"
                                         "TARN_EVENT(Happened, 1, ())\n");
    EXPECT_EQ(docs.classDoc, "The class.");
    // Count's getter and setter share one entry and Happened has the other; Plain has only a //
    // comment above it, so it gets none.
    ASSERT_EQ(docs.members.size(), 2u);
    const ref::Doc& count = docs.members.at("Count");
    EXPECT_EQ(count.what, "Reads the count. Also lets it.");
    // The sentence starting with "Raises" spans two lines, which are joined by a space into one
    // entry and kept out of what.
    EXPECT_EQ(count.raises, std::vector<std::string>{"Raises 9 when out of range, or when empty."});
    EXPECT_EQ(docs.members.at("Happened").what, "Something happened.");
}

} // namespace
