/*
 * Resolves a ProgID to a class entry and makes objects from it. CreateObject and GetAppObject both
 * go through FindInfo, which searches the process-wide Registry under its lock and loads a library
 * if needed. They call the factory after FindInfo has let go of the lock. Application-global
 * objects are kept in a separate list for each thread.
 */
#include "platform/ole/ClassRegistry.h"

#include "platform/core/CodePage.h"
#include "platform/ole/RegistrationFile.h"
#include "platform/ole/TextCompare.h"

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace ole {

namespace {

namespace fs = std::filesystem;

struct Library {
    std::string path;
    void* handle = nullptr; // loaded on first use and never unloaded: its objects may outlive any caller
};

struct Registry {
    // Recursive: loading a library runs its constructors, which may register classes.
    std::recursive_mutex mutex;
    std::vector<ClassInfo> inProcess;
    std::unordered_map<std::u16string, size_t> fileClasses; // folded ProgID -> index in libraries
    // Entries are only appended, never removed or reordered, because fileClasses refers to them by
    // index.
    std::vector<Library> libraries;
    bool defaultFoldersRead = false;
};

// Constructed on first use, so a static initialiser in another source file can register a class at
// any point of start-up.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

struct AppObject {
    std::u16string foldedProgId;
    Ref<Dispatch> object;
};
// Each thread sees its own list, so it is used without the registry's lock.
thread_local std::vector<AppObject> t_appObjects;

[[noreturn]] void CantCreate(std::u16string_view progId, std::u16string_view why) {
    std::u16string description = u"Can't create object: ";
    description.append(progId).append(u" (").append(why).append(u")");
    core::Raise(kErrCantCreateObject, {}, std::move(description));
}

std::string FolderOfTarnplat() {
    Dl_info info{};
    // Looks up the module that contains this function's own address, which gives the path of the
    // library it was linked into. On failure the result is empty, and ReadFolder skips an empty
    // folder.
    if (!dladdr(reinterpret_cast<void*>(&FolderOfTarnplat), &info) || !info.dli_fname) return {};
    std::error_code ec;
    fs::path path = fs::weakly_canonical(fs::path(info.dli_fname), ec);
    return ec ? std::string() : path.parent_path().string();
}

std::string FolderOfProgram() {
    std::error_code ec;
    // On Linux this link names the running executable, whatever the working directory or the
    // command line.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

// Caller holds the lock. A class registered by an earlier file keeps its library.
void ReadFolder(Registry& r, const std::string& folder) {
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return;
    // The iteration order is unspecified, so precedence is settled between folders, not between
    // two files in the same one.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".tarnreg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::optional<Registration> reg = ParseRegistration(text.str());
        if (!reg) continue;
        std::string libraryPath = (fs::path(folder) / reg->file).string();
        size_t index = 0;
        // Files that name the same library path share one entry, so it has one handle however many
        // classes it provides.
        while (index < r.libraries.size() && r.libraries[index].path != libraryPath)
            ++index;
        if (index == r.libraries.size()) r.libraries.push_back(Library{libraryPath});
        for (const std::u16string& progId : reg->classes)
            r.fileClasses.emplace(FoldCase(progId), index);
    }
}

void ReadDefaultFolders(Registry& r) {
    if (r.defaultFoldersRead) return;
    // Set before the reading, so the folders are read at most once, even if a read throws.
    r.defaultFoldersRead = true;
    std::string program = FolderOfProgram(), tarnplat = FolderOfTarnplat();
    // The program's folder goes first because emplace keeps the entry that is already there.
    ReadFolder(r, program);
    if (tarnplat != program) ReadFolder(r, tarnplat);
}

// The class entry, from this process or from the class's library (loaded here).
ClassInfo FindInfo(std::u16string_view progId) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // A match here returns without reading any folder. The entry is returned by value, so it stays
    // usable after the lock is gone and the vector changes.
    for (const ClassInfo& info : r.inProcess)
        if (EqualsNoCase(info.progId, progId)) return info;
    ReadDefaultFolders(r);
    auto it = r.fileClasses.find(FoldCase(progId));
    if (it == r.fileClasses.end()) CantCreate(progId, u"no registered library provides the class");
    Library& library = r.libraries[it->second];
    std::u16string libraryName = core::Utf8ToWide(library.path);
    if (!library.handle) {
        // RTLD_NOW makes unresolved functions fail here rather than at a later call; RTLD_LOCAL
        // keeps the library's symbols from resolving references in others. After a failure the
        // handle stays null, so the next request tries again.
        library.handle = dlopen(library.path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library.handle) {
            const char* why = dlerror();
            CantCreate(progId, u"the library " + libraryName + u" could not be loaded: " +
                                   core::Utf8ToWide(why ? why : "unknown reason"));
        }
    }
    auto factory = reinterpret_cast<GetClassFactoryFn>(dlsym(library.handle, kClassFactorySymbol));
    if (!factory) CantCreate(progId, u"the library " + libraryName + u" exports no TarnGetClassFactory");
    // progId is a view and may lack a terminator, so the C function gets a temporary string that
    // lives until the call returns.
    const ClassInfo* info = factory(std::u16string(progId).c_str());
    if (!info || !info->create)
        CantCreate(progId, u"the library " + libraryName + u" does not provide the class");
    return *info;
}

Ref<Dispatch> AppInstance(std::u16string_view progId, const ClassInfo& info) {
    std::u16string folded = FoldCase(progId);
    for (const AppObject& app : t_appObjects)
        if (app.foldedProgId == folded) return app.object;
    // The factory may itself ask for other application-global objects and grow the list, so
    // nothing pointing into the list is held across this call. The object is added only once it
    // exists.
    Ref<Dispatch> object = info.create();
    if (!object) CantCreate(progId, u"the class's factory made no object");
    t_appObjects.push_back(AppObject{std::move(folded), object});
    return object;
}

} // namespace

// The result points into classes, so that table must outlive its use. The first match wins.
const ClassInfo* FindClass(std::span<const ClassInfo> classes, const char16_t* progId) noexcept {
    if (!progId) return nullptr;
    for (const ClassInfo& info : classes)
        if (EqualsNoCase(info.progId, progId)) return &info;
    return nullptr;
}

void RegisterClass(const ClassInfo& info) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Replaces an earlier registration of the same name. It locks again on the same thread, which
    // the recursive mutex allows.
    UnregisterClass(info.progId);
    r.inProcess.push_back(info);
}

void UnregisterClass(std::u16string_view progId) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.inProcess, [&](const ClassInfo& info) { return EqualsNoCase(info.progId, progId); });
}

void AddSearchFolder(const std::string& folder) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // The default folders are read first so that an added folder can't take over a class they
    // already name.
    ReadDefaultFolders(r);
    ReadFolder(r, folder);
}

Ref<Dispatch> CreateObject(std::u16string_view progId) {
    ClassInfo info = FindInfo(progId);
    // Tested before the application-global flag: a class with both flags (1 | 2 = 3) is refused
    // here, yet GetAppObject still returns its instance.
    if (info.flags & kClassNotCreatable) CantCreate(progId, u"the class can't be created by a host");
    if (info.flags & kClassAppGlobal) return AppInstance(progId, info);
    Ref<Dispatch> object = info.create();
    if (!object) CantCreate(progId, u"the class's factory made no object");
    return object;
}

Ref<Dispatch> GetAppObject(std::u16string_view progId) {
    ClassInfo info = FindInfo(progId);
    if (!(info.flags & kClassAppGlobal)) CantCreate(progId, u"the class is not application-global");
    return AppInstance(progId, info);
}

void ReleaseAppObjects() {
    // Released outside the list, so a destructor that asks for an app object finds a consistent list.
    std::vector<AppObject> gone = std::move(t_appObjects);
    t_appObjects.clear();
}

} // namespace ole
