// RegionDemo's form edited with the mouse as a user does once editing is on: an element
// dragged in box mode and one in point mode, a box corner dragged past the opposite
// corner, a point of a polygon dragged, a guide line dragged and a box dragged until it
// snaps to that line, a point added on an edge and removed again. The demo's own menu
// entry "Edit" switches editing on (its Click, as choosing it runs; DemoEndToEnd plays the
// menu itself); box mode, the guide line and the point modes have no entry
// in the demo (the Tools window will set them), so the session sets them through the
// control's dispatch identifiers, logged as the demo logs its own calls.
//   demo_mouse_e2e_session --headless OUT.png   input injected into the headless screen
//   demo_mouse_e2e_session --xdotool OUT.png    a real display (SDL), input sent by xdotool,
//                                               the pictures read back from the X server
// Output: the demo's --log-events lines, with "> gesture" before each gesture and, after
// it, "POINTS k x,y ..." with the stored points of the element k it changed. After
// gesture n it writes the control's client area as the screen shows it to OUT-n.png.
#include "DemoFormSession.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/MapSession.h"
#include "tests/support/Session.h"
#include "tests/support/XdotoolDriver.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

using demo_session::PicturePath;
using demo_session::PrintPoints;

int Play(demo::fDemo& form, const demo::DemoLog& log, bool real, const std::string& out) {
    const demo::LateBound trgn(form.Control().Dispatch(), log);
    const RECT client = support::ClientOnScreen(form.Control().hWnd());
    // Client points in view pixels; the view stays at the map's top-left corner throughout.
    const auto on = [&](int32_t x, int32_t y) { return POINT{client.Left + x, client.Top + y}; };
    // Open ground of the park, away from every element and grip.
    const POINT home = on(450, 350);
    const std::unique_ptr<support::InputDriver> user = demo_session::UserAt(home, real);

    int status = 0, shots = 0;
    const auto gesture = [](const char* name) {
        std::printf("> %s\n", name);
        std::fflush(stdout);
    };
    // Each gesture ends with the points of the element it changed and a picture.
    const auto shoot = [&](int32_t changed) {
        if (changed) PrintPoints(trgn.Object(), changed);
        const int written =
            support::WriteSessionPicture(support::Shot(client, real), PicturePath(out, ++shots));
        if (written != 0) status = written;
    };
    const auto hover = [&](POINT to) {
        user->MoveTo(to);
        user->Settle();
    };

    gesture("Edit on");
    form.Menus().Find(u"m_edit")->Click();
    user->Settle();
    shoot(0);

    // Box mode, the control's default. The tea house, (570, 44)-(650, 100), moves with the
    // pointer from the first move on: 19 pixels right and down, 9.5 map pixels, which
    // round to the even 10.
    gesture("drag the tea house in box mode");
    user->DragThrough({on(610, 72), on(611, 73), on(620, 80), on(630, 92)});
    shoot(5);

    // Its box grip 1, the top-left corner now at (590, 64), dragged past the bottom-right
    // corner (670, 120) to (680, 135).
    gesture("drag box grip 1 of the tea house past its opposite corner");
    user->DragThrough({on(590, 64), on(630, 100), on(675, 128), on(680, 135)});
    shoot(5);

    // The boathouse, (328, 184)-(372, 214), moved 29 right and 20 down: 14.5 map pixels
    // round to the even 14, and 10.
    gesture("drag the boathouse in point mode");
    trgn.Let(TRGNIds::kSelectionBox, false);
    user->DragThrough({on(350, 199), on(351, 200), on(365, 210), on(380, 220)});
    shoot(4);

    // The visitor centre's point 1, the top-right corner at (610, 410).
    gesture("drag a point of the visitor centre");
    user->Click(on(500, 450));
    user->DragThrough({on(610, 410), on(615, 405), on(630, 400)});
    shoot(10);

    // A vertical line at map x 250 runs through (500, 350), on open ground; it is dragged to 460.
    gesture("drag a guide line");
    trgn.Call(TRGNIds::kAddLine, {ole::Variant(int32_t(250)), ole::Variant(true)});
    hover(on(500, 350));
    user->DragThrough({on(500, 350), on(490, 350), on(470, 350), on(460, 350)});
    shoot(0);

    // The fountain, (478, 264)-(522, 308), dragged 17 left: its left side comes within 1
    // pixel of the line at 460 and snaps onto it, 9 map pixels from where it was.
    gesture("drag the fountain in box mode until it snaps to the line");
    trgn.Let(TRGNIds::kSelectionBox, true);
    user->DragThrough({on(500, 286), on(501, 286), on(490, 286), on(484, 286)});
    shoot(7);

    // The visitor centre's bottom edge between (480, 496) and (572, 496): the marker
    // follows it, and a press adds a point there.
    gesture("add a point on the visitor centre's bottom edge");
    trgn.Let(TRGNIds::kSelectionBox, false);
    user->Click(on(500, 450));
    trgn.Let(TRGNIds::kFindDotForAdd, true);
    hover(on(520, 497));
    user->Click(on(530, 497));
    shoot(10);

    // The new point (265, 248) has its grip at (530, 496).
    gesture("remove the new point");
    trgn.Let(TRGNIds::kFindDotForRemove, true);
    user->Click(on(530, 496));
    hover(home);
    shoot(10);

    return status;
}

} // namespace

int main(int argc, char** argv) {
    return demo_session::DemoSessionMain(argc, argv, true, &Play);
}
