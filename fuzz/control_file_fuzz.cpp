// Map file bytes through the region control as a late-bound host drives it, on a form of
// the headless display: FileRead of the bytes, GetPLGData, a zoom that rebuilds every
// region, FileSave, and FileRead of the saved file. What the control holds after the
// second read must be what it held after the first, and SetPLGData of its data string
// must give that string back where the string can carry the fields.
#include "control/MapRecord.h"
#include "control/TRGNIds.h"
#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/display/Display.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/ole/Dispatch.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// libFuzzer ends by _Exit on a crash, a timeout or a signal, past every destructor: a
// helper process waits for this one to be gone, however it ends, and removes the folder.
// It only reads a pipe and runs rm, which is safe in the child of a threaded process, and
// outlives the signals that end the fuzzer with its process group.
void RemoveWhenGone(const std::filesystem::path& folder) {
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    const pid_t helper = fork();
    if (helper < 0) std::abort();
    if (helper == 0) {
        for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            signal(sig, SIG_IGN);
        close(ends[1]);
        char byte;
        ssize_t got;
        do
            got = read(ends[0], &byte, 1);
        while (got < 0 && errno == EINTR);
        execl("/bin/rm", "rm", "-rf", "--", folder.c_str(), static_cast<char*>(nullptr));
        _exit(1);
    }
    // The write end stays open for this process's life; no child of it may inherit it.
    close(ends[0]);
    fcntl(ends[1], F_SETFD, FD_CLOEXEC);
}

struct Session {
    std::filesystem::path folder;
    std::unique_ptr<host::Form> form;
    ole::Ref<ole::Dispatch> control;

    Session() {
        // In memory where there is such a folder: a save's fsync there costs nothing.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tarn-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        RemoveWhenGone(folder);
        if (!display::UseHeadless()) std::abort();
        form = std::make_unique<host::Form>(u"fFuzz");
        form->SetUserMode(true);
        control = form->AddControl(u"TarnRegion.TRGN", u"TRGN1", {0, 0, 4800, 3600}).Dispatch();
        form->Load();
    }
    ~Session() {
        control = {};
        form->Unload();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    ole::Variant Call(ole::MemberId member, std::vector<ole::Variant> args = {}) {
        return ole::CallMember(control.Get(), member.id, DISPATCH_METHOD, std::move(args));
    }
    void Let(ole::MemberId member, ole::Variant value) {
        ole::CallMember(control.Get(), member.id, DISPATCH_PROPERTYPUT, {std::move(value)});
    }
    bool Read(const std::filesystem::path& file) {
        ole::Variant name(core::Utf8ToWide(file.string()));
        return Call(TRGNIds::kFileRead, {ole::Variant::ByRef(name)}).ToBool();
    }
    int32_t Count() {
        return int32_t(
            ole::CallMember(control.Get(), TRGNIds::kElementsCount.id, DISPATCH_PROPERTYGET).ToInt32());
    }
    std::u16string Data() {
        ole::Variant data{std::u16string()};
        Call(TRGNIds::kGetPLGData, {ole::Variant::ByRef(data)});
        return data.ToString();
    }
};

// Says which rule broke, with the data strings involved, and stops.
[[noreturn]] void Broken(const char* rule, const std::u16string& expected = {},
                         const std::u16string& got = {}) {
    std::fprintf(stderr, "%s\nexpected: %s\ngot:      %s\n", rule, core::WideToUtf8(expected).c_str(),
                 core::WideToUtf8(got).c_str());
    std::abort();
}

// The data string cannot carry a marker letter inside a field: only a string whose
// markers all end one record each must come back whole through SetPLGData.
bool MarkersEndRecordsOnly(std::u16string_view data, int32_t records) {
    int32_t ends = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        if (data[i] == rgn::kMarkerLast) return false;
        if (data[i] != rgn::kMarkerFirst) continue;
        if (i + 1 == data.size() || data[i + 1] != rgn::kMarkerLast) return false;
        ++ends;
        ++i;
    }
    return ends == records;
}

// A numbered error stops that step the way it stops a host's call; the comparison that
// follows still has to hold.
template <class F> void Step(F&& step) {
    try {
        step();
    } catch (const core::RuntimeError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Session session;
    const std::filesystem::path input = session.folder / "in.rgn", saved = session.folder / "saved.rgn";
    std::ofstream(input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Step([&] { session.Read(input); });
    const std::u16string first = session.Data();
    Step([&] { session.Let(TRGNIds::kZoomFactor, ole::Variant(1.5)); });
    Step([&] { session.Let(TRGNIds::kZoomFactor, ole::Variant(1.0)); });
    bool wrote = false;
    Step([&] {
        ole::Variant name(core::Utf8ToWide(saved.string()));
        wrote = session.Call(TRGNIds::kFileSave, {ole::Variant::ByRef(name)}).ToBool();
    });
    if (!wrote) Broken("FileSave answered False");
    // The answers may differ (a faulty file reads False, its saved copy cleanly; a region
    // that cannot be made reads False in both): what was read must come back the same.
    Step([&] { session.Read(saved); });
    if (const std::u16string again = session.Data(); again != first)
        Broken("the saved map reads back otherwise", first, again);
    if (!MarkersEndRecordsOnly(first, session.Count())) return 0;
    Step([&] { session.Call(TRGNIds::kSetPLGData, {ole::Variant(first)}); });
    if (const std::u16string again = session.Data(); again != first)
        Broken("SetPLGData gives another data string", first, again);
    return 0;
}
