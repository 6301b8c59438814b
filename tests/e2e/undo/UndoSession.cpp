// RegionDemo's form with editing on: the tea house dragged, then Ctrl+Z puts it back and
// Ctrl+Y moves it again, with the map holding the keyboard from the drag's press.
//   undo_e2e_session --headless OUT.png   input injected into the headless screen
//   undo_e2e_session --xdotool OUT.png    a real display (SDL), input sent by xdotool,
//                                         the pictures read back from the X server
// Output: "> step" before each step, the events the control raises as "Name(arg, ...)",
// and after each step "POINTS 5 x,y x,y" (the tea house's stored points) and
// "HISTORY CanUndo CanRedo"; first "TOOLS x", where the Tools window begins. The
// control's client area as the screen shows it goes to OUT-n.png after step n, OUT-0.png
// before the first.
#include "platform/ole/EventSource.h"
#include "tests/e2e/demo/DemoFormSession.h"
#include "tests/support/EventPrinter.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/MapSession.h"
#include "tests/support/Session.h"
#include "tests/support/XdotoolDriver.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int32_t kTeaHouse = 5;

void PrintState(const demo::LateBound& trgn) {
    demo_session::PrintPoints(trgn.Object(), kTeaHouse);
    std::printf("HISTORY %d %d\n", int(trgn.Get(TRGNIds::kCanUndo).ToBool()),
                int(trgn.Get(TRGNIds::kCanRedo).ToBool()));
    std::fflush(stdout);
}

int Play(demo::fDemo& form, const demo::DemoLog& log, bool real, const std::string& out) {
    const demo::LateBound trgn(form.Control().Dispatch(), log);
    const RECT client = support::ClientOnScreen(form.Control().hWnd());
    const auto on = [&](int32_t x, int32_t y) { return POINT{client.Left + x, client.Top + y}; };
    // Open ground of the park, away from every element.
    const POINT home = on(450, 350);
    const std::unique_ptr<support::InputDriver> user = demo_session::UserAt(home, real);
    form.Menus().Find(u"m_edit")->Click();
    user->Settle();
    demo_session::PrintToolsLeft(client);

    ole::EventSourceBase* events = trgn.Object()->Events();
    const uint32_t cookie = events->Connect(ole::MakeRef<support::EventPrinter>(TRGNIds::kEvents));
    int status = 0, shots = 0;
    const auto shoot = [&] {
        const int written = support::WriteSessionPicture(support::Shot(client, real),
                                                         demo_session::PicturePath(out, shots++));
        if (written != 0) status = written;
    };
    const auto step = [&](const char* name, const auto& play) {
        std::printf("> %s\n", name);
        std::fflush(stdout);
        play();
        user->Settle();
        PrintState(trgn);
        shoot();
    };
    shoot();
    // The tea house, (570, 44)-(650, 100) at zoom 2, moves 10 map pixels right and down.
    step("drag the tea house", [&] { user->DragThrough({on(610, 72), on(611, 73), on(620, 80), on(630, 92)}); });
    step("Ctrl+Z", [&] { user->Key("ctrl+z"); });
    step("Ctrl+Y", [&] { user->Key("ctrl+y"); });
    events->Disconnect(cookie);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    return demo_session::DemoSessionMain(argc, argv, false, &Play);
}
