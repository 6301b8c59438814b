// tarnref: the host interface reference and the C header of DISPIDs, made from the
// interface declarations of every class a host reaches (the list is in CMakeLists.txt).
//   tarnref markdown SOURCE_DIR OUT.md     writes the reference
//   tarnref check SOURCE_DIR FILE.md       fails when FILE.md is not what markdown writes
//   tarnref header OUT.h                   writes the DISPID constants for C hosts
#include "docs/reference/Reference.h"
#include "platform/ole/Types.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::vector<ref::ClassInfo> Classes() {
    return {
#include "ReferenceClasses.inc"
    };
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    return bool(out << text);
}

std::string Reference(const std::string& sourceDir) {
    const std::vector<ref::ClassInfo> classes = Classes();
    std::vector<ref::Docs> docs;
    for (const ref::ClassInfo& c : classes)
        docs.push_back(ref::ReadDocs(ReadFile(sourceDir + "/" + c.declaration)));
    return ref::Markdown(classes, docs);
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "markdown" && argc == 4) return WriteFile(argv[3], Reference(argv[2])) ? 0 : 1;
    if (command == "header" && argc == 3) return WriteFile(argv[2], ref::CHeader(Classes())) ? 0 : 1;
    if (command == "check" && argc == 4) {
        if (ReadFile(argv[3]) == Reference(argv[2])) return 0;
        std::fprintf(stderr, "%s is out of date: cmake --build build --target reference\n", argv[3]);
        return 1;
    }
    std::fprintf(stderr,
                 "usage: tarnref markdown SOURCE_DIR OUT.md | check SOURCE_DIR FILE.md | header OUT.h\n");
    return 2;
}
