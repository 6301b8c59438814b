/*
 * Checks how objects are created from a ProgID: on demand from a shared library, from classes
 * registered inside the process, and as one application object per thread. Refusals go through
 * CreateError, which turns the exception into its description so that a test can look for the
 * phrase naming the cause. The tests work on registry state that outlives a single call, so they
 * release application objects and unregister classes they added. The last test covers the parser
 * of registration files alone, on text held in memory.
 */
#include "platform/core/CodePage.h"
#include "platform/ole/ClassRegistry.h"
#include "platform/ole/RegistrationFile.h"
#include "tests/platform/ole/Gadget.h"
#include "tests/support/LiveCountTest.h"

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace ole;
namespace fs = std::filesystem;
using ClassRegistry = support::LiveCountTest;

// The description of the error CreateObject raises, after checking its number.
std::u16string CreateError(std::u16string_view progId) {
    // The cast to void discards the object, since only the exception matters. A call that succeeds
    // falls through to ADD_FAILURE and yields an empty text, so a phrase searched for by the
    // caller is missing as well.
    try {
        (void)CreateObject(progId);
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.number, kErrCantCreateObject);
        EXPECT_NE(e.description.find(progId), std::u16string::npos) << "names the ProgID";
        return e.description;
    }
    ADD_FAILURE() << "created an object";
    return {};
}

bool Mentions(const std::u16string& text, std::u16string_view part) {
    return text.find(part) != text.npos;
}

// Resolves the running test binary, so the library is looked for beside it whatever the working
// directory is.
std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().string();
}

TEST_F(ClassRegistry, LoadsALibraryOnFirstUse) {
    std::string path = ProgramFolder() + "/libtarnole_lazy.so";
    // RTLD_NOLOAD loads nothing: it returns a handle only for a library already in the process.
    // Null here and non-null after CreateObject together prove that the creation did the loading.
    ASSERT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "nothing loads it before";
    Ref<Dispatch> thing = CreateObject(u"tarnolelazy.THING");
    ASSERT_TRUE(thing);
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(handle, nullptr);
    if (handle) dlclose(handle); // drops only the reference NOLOAD took
}

TEST_F(ClassRegistry, CreatesRegisteredClassesByProgID) {
    // The inner scope drops both references before the count is compared, so an object kept alive
    // by a leaked reference shows up as a difference.
    int64_t live = Object::LiveCount();
    {
        Ref<Dispatch> a = CreateObject(u"TarnOleTest.Gadget");
        Ref<Dispatch> b = CreateObject(u"TarnOleTest.Gadget");
        ASSERT_TRUE(a && b);
        EXPECT_NE(a.Get(), b.Get());
        // Value is put on one object only: 5 plus the argument 1 gives the 6 expected from Add.
        CallByName(a.Get(), u"Value", DISPATCH_PROPERTYPUT, {Variant(5)});
        EXPECT_EQ(CallByName(a.Get(), u"Add", DISPATCH_METHOD, {Variant(1)}).ToInt32(), 6);
    }
    EXPECT_EQ(Object::LiveCount(), live);
}

TEST_F(ClassRegistry, RefusesWhatCannotBeCreated) {
    EXPECT_TRUE(Mentions(CreateError(u"TarnOleTest.Nope"), u"no registered library"));
    EXPECT_TRUE(Mentions(CreateError(u"TarnOleTest.Ghost"), u"does not provide"));
    EXPECT_TRUE(Mentions(CreateError(u"TarnOleTest.Hidden"), u"can't be created by a host"));
    // An empty ProgID passes the name check in CreateError trivially, because find of an empty
    // text returns 0; only the phrase tests something here.
    EXPECT_TRUE(Mentions(CreateError(u""), u"no registered library"));
}

TEST_F(ClassRegistry, AMissingLibraryIsAClearError) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("tarn-registry-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the folder is added to the search.
    std::ofstream(folder / "Broken.tarnreg")
        << "library Broken\nfile libnot-there.so\nclass TarnOleBroken.Thing\n";
    AddSearchFolder(folder.string());
    std::u16string description = CreateError(u"TarnOleBroken.Thing");
    EXPECT_TRUE(Mentions(description, u"could not be loaded")) << core::WideToUtf8(description);
    fs::remove_all(folder);
}

TEST_F(ClassRegistry, AppGlobalObjectsAreOnePerThread) {
    Ref<Dispatch> first = CreateObject(u"TarnOleTest.Global");
    EXPECT_EQ(CreateObject(u"tarnoletest.global").Get(), first.Get());
    EXPECT_EQ(GetAppObject(u"TarnOleTest.Global").Get(), first.Get());
    // Kept for its address only. It must not be dereferenced, since the thread gives up its
    // application objects before it ends.
    Dispatch* other = nullptr;
    std::thread([&] {
        other = GetAppObject(u"TarnOleTest.Global").Get();
        ReleaseAppObjects();
    }).join();
    EXPECT_NE(other, first.Get());
    ReleaseAppObjects();
    // The first object is still held, so its address can't be reused and a different pointer
    // really means a new object.
    EXPECT_NE(GetAppObject(u"TarnOleTest.Global").Get(), first.Get());
    ReleaseAppObjects();
    // With this thread's application objects released, the local reference is the only one left.
    EXPECT_EQ(first->RefCount(), 1);
    try {
        (void)GetAppObject(u"TarnOleTest.Gadget");
        ADD_FAILURE();
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.number, kErrCantCreateObject);
    }
}

TEST_F(ClassRegistry, ClassesRegisteredInProcess) {
    // Static storage keeps the description valid from registration until the class is unregistered
    // below.
    static const ClassInfo info{u"TarnOleTest.InProcess", kClassCreatable,
                                [] { return Ref<Dispatch>(MakeRef<oletest::Gadget>()); }};
    RegisterClass(info);
    Ref<Dispatch> object = CreateObject(u"TARNOLETEST.INPROCESS");
    EXPECT_NE(dynamic_cast<oletest::Gadget*>(object.Get()), nullptr);
    UnregisterClass(u"TarnOleTest.InProcess");
    CreateError(u"TarnOleTest.InProcess");
}

TEST(RegistrationFile, Lines) {
    // The good text mixes CRLF and LF endings, a comment, an empty line, indentation, a tab as
    // separator and trailing blanks; none of these may end up in the parsed names.
    auto reg = ParseRegistration("# written by the build\r\nlibrary TarnRegion\r\n\r\nfile libTarnRgn.so\n"
                                 "class TarnRegion.TRGN\n  class\tTarnRegion.Element  \n");
    ASSERT_TRUE(reg);
    EXPECT_EQ(reg->library, "TarnRegion");
    EXPECT_EQ(reg->file, "libTarnRgn.so");
    EXPECT_EQ(reg->classes, (std::vector<std::u16string>{u"TarnRegion.TRGN", u"TarnRegion.Element"}));

    for (const char* bad : {"", "library X\n", "file x.so\nclass A.B\n", "library X\nfile x.so\nobject A\n",
                            "library X\nfile\n"})
        EXPECT_FALSE(ParseRegistration(bad)) << bad;
}

} // namespace
