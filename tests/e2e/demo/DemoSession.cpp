// RegionDemo's form used as a user uses its map: the menu "Demo" switches editing on,
// then the keys (arrows, Ctrl+arrows, Shift+arrows, Ctrl+C, Ctrl+V, Delete) and the
// context menu's entries (each Add entry, Copy, Paste, Delete, Edit Mode) act on it.
// The form logs as --log-events does; the session writes a picture of the map at the end.
//   demo_e2e_session --headless OUT.png   input injected into the headless screen
//   demo_e2e_session --xdotool OUT.png    a real display (SDL), input sent by xdotool,
//                                         the picture read back from the X server
// Output, one line each: "> step" before each step, then the form's log lines. Save is
// left to the demo's own end-to-end run, which works on a copy of the map.
#include "demo/fDemo.h"
#include "platform/host/Screen.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/MapSession.h"
#include "tests/support/Session.h"
#include "tests/support/XdotoolDriver.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A menu used as one burst of input: a click that opens it, perhaps a move over an
// entry that opens its submenu, Down `downs` times and Return. The open menu holds the
// loop until it closes, so all of it is sent before the program takes any in.
struct MenuPick {
    POINT click;
    bool right = false;
    std::optional<POINT> hover;
    int downs = 1;
};

void PickHeadless(const MenuPick& pick) {
    display::HeadlessBackend& screen = *display::Headless();
    const user::MouseButton button = pick.right ? user::MouseButton::Right : user::MouseButton::Left;
    screen.MoveMouse(pick.click.x, pick.click.y);
    screen.Press(button);
    screen.Release(button);
    if (pick.hover) screen.MoveMouse(pick.hover->x, pick.hover->y);
    for (int i = 0; i < pick.downs; ++i) {
        screen.KeyDown(VK_DOWN);
        screen.KeyUp(VK_DOWN);
    }
    screen.KeyDown(VK_RETURN);
    screen.KeyUp(VK_RETURN);
}

std::string At(POINT p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

// The platform takes in everything the display has queued at once, so the keys must
// come after the menu opened: xdotool runs beside the loop, pausing between the click
// and the keys, and the loop runs until it is done. The pause before the click keeps it
// from making a double click with the last pick's.
void PickReal(const MenuPick& pick) {
    const std::string done = "/tmp/demo-session-" + std::to_string(getpid()) + ".done";
    std::filesystem::remove(done);
    std::string command = "xdotool sleep 0.6 mousemove --sync " + At(pick.click) + " click " +
                          (pick.right ? "3" : "1") + " sleep 0.3";
    if (pick.hover) command += " mousemove " + At(*pick.hover) + " sleep 0.3";
    for (int i = 0; i < pick.downs; ++i)
        command += " key Down";
    command += " key Return";
    if (std::system(("(" + command + "; touch '" + done + "') &").c_str()) != 0)
        throw std::runtime_error("failed: " + command);
    while (!std::filesystem::exists(done)) {
        host::DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::filesystem::remove(done);
}

int Run(bool real, const char* out) {
    if (real && display::Headless()) {
        std::fprintf(stderr, "no display: the SDL backend did not start\n");
        return 2;
    }
    const demo::DemoLog log(true);
    demo::fDemo form(log);
    form.Show();
    user::PumpMessages();

    const RECT client = support::ClientOnScreen(form.Control().hWnd());
    const auto on = [&](int32_t x, int32_t y) { return POINT{client.Left + x, client.Top + y}; };
    RECT bar{};
    GetMenuItemRect(form.Hwnd(), GetMenu(form.Hwnd()), 0, &bar);
    const POINT demoMenu{(bar.Left + bar.Right) / 2, (bar.Top + bar.Bottom) / 2};
    // Over empty ground of the park, right of the north meadow.
    const POINT menuAt = on(300, 20);
    const POINT pond = on(160, 230);

    std::unique_ptr<support::InputDriver> user;
    if (real)
        user = std::make_unique<support::XdotoolDriver>(on(310, 20));
    else
        user = std::make_unique<support::HeadlessDriver>(*display::Headless());
    user->MoveTo(menuAt);
    user->Settle();
    const auto step = [](const char* name) {
        std::printf("> %s\n", name);
        std::fflush(stdout);
    };
    const auto pick = [&](const char* name, const MenuPick& p) {
        step(name);
        real ? PickReal(p) : PickHeadless(p);
        user->Settle();
    };
    const auto key = [&](const char* keys) {
        step(keys);
        user->Key(keys);
    };
    const auto click = [&](const char* name, POINT at) {
        step(name);
        user->Click(at);
    };
    // The context menu's entries among those it shows while editing, separators
    // skipped: 0 Add, 1 Delete, 2 Copy, 3 Paste, 4 Edit Mode; the Add submenu opens
    // over the first.
    const auto entry = [&](int n) { return MenuPick{menuAt, true, std::nullopt, n + 1}; };
    const auto addEntry = [&](int n) { return MenuPick{menuAt, true, on(330, 30), n + 1}; };

    pick("Demo > Edit", {demoMenu, false, std::nullopt, 1});
    click("click the pond", pond);
    for (const char* keys : {"ctrl+Right", "ctrl+Down", "shift+Left", "shift+Up", "ctrl+c", "ctrl+v", "Delete",
                             "Down", "Down", "Up", "Up"})
        key(keys);
    pick("Add > Free Element", addEntry(0));
    pick("Add > Oval", addEntry(1));
    pick("Add > Rectangle", addEntry(2));
    pick("Add > Round Rectangle", addEntry(3));
    click("click the pond", pond);
    pick("Copy", entry(2));
    pick("Paste", entry(3));
    pick("Delete", entry(1));
    pick("Edit Mode", entry(4));

    const gdi::Image view = support::Shot(client, real);
    form.Unload();
    return support::WriteSessionPicture(view, out);
}

} // namespace

int main(int argc, char** argv) {
    return support::SessionMain(argc, argv, &Run);
}
