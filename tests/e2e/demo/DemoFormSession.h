#pragma once
// What the session programs on RegionDemo's form share: the form shown and played on,
// the numbered pictures and the stored points they print.
#include "control/TRGNIds.h"
#include "demo/fDemo.h"
#include "model/ElementIds.h"
#include "platform/display/Display.h"
#include "platform/host/Form.h"
#include "platform/ole/Array.h"
#include "platform/ole/ClassRegistry.h"
#include "platform/user/User.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/Session.h"
#include "tests/support/XdotoolDriver.h"

#include <cstdio>
#include <memory>
#include <string>

namespace demo_session {

// OUT.png becomes OUT-n.png.
inline std::string PicturePath(const std::string& out, int n) {
    const std::string stem = out.ends_with(".png") ? out.substr(0, out.size() - 4) : out;
    return stem + "-" + std::to_string(n) + ".png";
}

// "POINTS k x,y x,y ...": element k's stored points in map pixels.
inline void PrintPoints(ole::Dispatch* trgn, int32_t k) {
    const ole::Ref<ole::Dispatch> elements =
        ole::CallMember(trgn, TRGNIds::kElements.id, DISPATCH_PROPERTYGET).ToObject();
    const ole::Ref<ole::Dispatch> element =
        ole::CallMember(elements.Get(), clElementsIds::kItem.id, DISPATCH_PROPERTYGET | DISPATCH_METHOD,
                        {ole::Variant(k)})
            .ToObject();
    const ole::Variant points = ole::CallMember(element.Get(), ElementIds::kRegData.id, DISPATCH_PROPERTYGET);
    std::string line = "POINTS " + std::to_string(k);
    for (const POINTAPI& p : points.ToArray().Points())
        line += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
    std::printf("%s\n", line.c_str());
}

// The control's Tools window while it is open.
inline host::Form* ToolsWindow() {
    for (host::Form* form : host::Form::LoadedForms())
        if (form->Caption() == u"Tools" && form->Visible()) return form;
    return nullptr;
}

// "TOOLS x": where the Tools window's left edge lies in the client area, in pixels
// from its left edge (the client's width when the window is closed).
inline void PrintToolsLeft(const RECT& client) {
    RECT tools{client.Right, 0, client.Right, 0};
    if (host::Form* window = ToolsWindow()) GetWindowRect(window->Hwnd(), &tools);
    std::printf("TOOLS %d\n", int(tools.Left - client.Left));
}

// The user: xdotool on a real display, else the headless screen's input; the pointer rests
// at home (screen pixels).
inline std::unique_ptr<support::InputDriver> UserAt(POINT home, bool real) {
    if (real) return std::make_unique<support::XdotoolDriver>(home);
    auto user = std::make_unique<support::HeadlessDriver>(*display::Headless());
    user->MoveTo(home);
    user->Settle();
    return user;
}

using FormPlay = int (*)(demo::fDemo& form, const demo::DemoLog& log, bool real, const std::string& out);

// Shows the demo's form, logging its calls and events when logCalls, and plays on it;
// 2 when a real display was asked for and none started.
inline int PlayOnDemoForm(bool real, const char* out, bool logCalls, FormPlay play) {
    int status = 2;
    {
        const demo::DemoLog log(logCalls);
        demo::fDemo form(log);
        form.Show();
        user::PumpMessages();
        if (real && display::Headless())
            std::fprintf(stderr, "no display: the SDL backend did not start\n");
        else
            status = play(form, log, real, out);
    }
    // As the demo ends: the application-global objects go with the program.
    ole::ReleaseAppObjects();
    return status;
}

// main() of a session played on the demo's form.
inline int DemoSessionMain(int argc, char** argv, bool logCalls, FormPlay play) {
    return support::SessionMain(argc, argv, [=](bool real, const char* out) {
        return PlayOnDemoForm(real, out, logCalls, play);
    });
}

} // namespace demo_session
