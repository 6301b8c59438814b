// RegionDemo's Tools window used as a user uses it: there at start beside the map; with
// editing on, a click on the tea house fills its fields, a caption typed into the caption
// box renames it once the box is left, a colour picked from the palette under the Back box
// recolours it, the spin boxes' arrows move and resize it, each of the twelve command
// labels acts, and the close box closes the window, which the context menu then shows
// without its tick. Every click point comes from the window's controls as they lie now.
//   tools_e2e_session --headless OUT.png   input injected into the headless screen
//   tools_e2e_session --xdotool OUT.png    a real display (SDL), input sent by xdotool,
//                                          the pictures read back from the X server
// Output: "> step" before each step, the events the control raises as "Name(arg, ...)",
// then the state after it (and first "CLIENT w h", the form's client size, and the state
// at start):
//   TOOLS x y w h | TOOLS closed      the Tools window in the form's client pixels
//   MAP x y w h                       the map's client area left of the Tools window
//   FIELDS 'selected' 'caption' 'data' left width top height fore back border|-
//                                     what the window shows of the selected element
//   ELEMENT 'caption' data back fore border x,y x,y   the tea house as the map holds it
//   SELECTED k x,y ...                the selected element and its points
//   ELEMENTS n 'last caption' dotadd dotremove selectionbox showtoolform
//   PICKED column                     the palette column a colour was picked from
//   FILE lines pavilion               the saved map: its lines, and whether it has the caption
// The form's client area as the screen shows it goes to OUT-n.png after step n (OUT-0.png
// at start); an open context menu to OUT-menu-n.png.
#include "platform/core/CodePage.h"
#include "platform/host/Frame.h"
#include "platform/host/Label.h"
#include "platform/host/PictureBox.h"
#include "platform/host/Screen.h"
#include "platform/host/TextBox.h"
#include "platform/ole/EventSource.h"
#include "spin/TSpinIds.h"
#include "tests/e2e/demo/DemoFormSession.h"
#include "tests/support/EventPrinter.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/MapSession.h"
#include "tests/support/Session.h"
#include "tests/support/XdotoolDriver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>

namespace {

constexpr int32_t kTeaHouse = 5;

std::string Utf8(const std::u16string& text) {
    return core::WideToUtf8(text);
}

// The controls of a container and of the frames and picture boxes in it, in the order
// they were put there, until visit says it has found what it looked for.
bool Walk(const host::Container& in, const std::function<bool(host::Control&)>& visit) {
    for (const auto& control : in.Controls()) {
        if (visit(*control)) return true;
        if (auto* inner = dynamic_cast<const host::Container*>(control.get()); inner && Walk(*inner, visit))
            return true;
    }
    return false;
}

// The Tools window's controls, looked up by name as the window names them.
class ToolsView {
public:
    explicit ToolsView(host::Form& window) : m_window(window) {}

    [[nodiscard]] host::Form& Window() const { return m_window; }
    // The n-th control of that name.
    template <class T = host::Control> [[nodiscard]] T& Named(std::u16string_view name, int n = 0) const {
        T* found = nullptr;
        Walk(m_window, [&](host::Control& c) {
            if (c.Name() != name || n-- > 0) return false;
            found = dynamic_cast<T*>(&c);
            return true;
        });
        if (!found)
            throw std::runtime_error("no control " + Utf8(std::u16string(name)) + " in the Tools window");
        return *found;
    }
    // The label showing that caption.
    [[nodiscard]] host::Label& Label(std::u16string_view caption) const {
        host::Label* found = nullptr;
        Walk(m_window, [&](host::Control& c) {
            auto* label = dynamic_cast<host::Label*>(&c);
            if (!label || label->Caption() != caption) return false;
            found = label;
            return true;
        });
        if (!found)
            throw std::runtime_error("no label " + Utf8(std::u16string(caption)) + " in the Tools window");
        return *found;
    }
    [[nodiscard]] host::ControlSite& Spin(int i) const {
        return Named<host::ControlSite>(u"TSpin2(" + std::u16string(1, char16_t(u'0' + i)) + u")");
    }
    [[nodiscard]] int32_t SpinValue(int i) const {
        return ole::CallMember(Spin(i).Dispatch().Get(), TSpinIds::kValue.id, DISPATCH_PROPERTYGET).ToInt32();
    }

private:
    host::Form& m_window;
};

// A control's rectangle on the screen.
RECT OnScreen(const host::Control& c) {
    RECT r{};
    if (c.hWnd()) {
        GetWindowRect(c.hWnd(), &r);
        return r;
    }
    r = c.PixelRect();
    POINT corner{r.Left, r.Top};
    ClientToScreen(c.Parent()->ClientHwnd(), &corner);
    return {corner.x, corner.y, corner.x + r.Right - r.Left, corner.y + r.Bottom - r.Top};
}

// A few pixels inside the left edge, half way down: on the text of a label.
POINT NearLeft(const RECT& r) {
    return {r.Left + 3, (r.Top + r.Bottom) / 2};
}

POINT Centre(const RECT& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// The middle of the window's close box, found by asking the window what lies under each
// point of its caption bar.
POINT CloseBox(HWND hwnd) {
    RECT window{};
    GetWindowRect(hwnd, &window);
    RECT box{window.Right, window.Bottom, window.Left, window.Top};
    for (int32_t y = window.Top; y < std::min(window.Top + 40, window.Bottom); ++y)
        for (int32_t x = window.Left; x < window.Right; ++x)
            if (SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x),
                       std::max(box.Bottom, y)};
    if (box.Left > box.Right) throw std::runtime_error("the Tools window shows no close box");
    return Centre(box);
}

// " x,y x,y ...": an element's stored points.
std::string PointsOf(ole::Dispatch* element) {
    const ole::Variant points = ole::CallMember(element, ElementIds::kRegData.id, DISPATCH_PROPERTYGET);
    std::string text;
    for (const POINTAPI& p : points.ToArray().Points())
        text += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
    return text;
}

std::string Rect(const RECT& r, const RECT& origin) {
    return std::to_string(r.Left - origin.Left) + " " + std::to_string(r.Top - origin.Top) + " " +
           std::to_string(r.Right - r.Left) + " " + std::to_string(r.Bottom - r.Top);
}

// The context menu as the screen shows it, taken from a timer while the menu's own loop
// runs, then closed with Escape.
struct MenuShot {
    bool real = false;
    POINT inside;                 // a point the open menu covers
    std::vector<HWND> underneath; // the windows there while it is closed
    int seen = 0;                 // ticks that found it open
    gdi::Image picture;
};
// Ticks of 100 ms the menu shows before it is pictured: time to reach the real screen.
constexpr int kMenuTicks = 3;
MenuShot* g_menu = nullptr;

void TakeMenuShot(HWND, UINT, UINT_PTR id, DWORD) {
    HWND top = GetAncestor(WindowFromPoint(g_menu->inside), GA_ROOT);
    // Not open yet, or open too shortly: the next tick looks again.
    if (!top ||
        std::find(g_menu->underneath.begin(), g_menu->underneath.end(), top) != g_menu->underneath.end())
        return;
    if (++g_menu->seen < kMenuTicks) return;
    KillTimer(0, id);
    RECT r{};
    GetWindowRect(top, &r);
    g_menu->picture = support::Shot(r, g_menu->real);
    if (g_menu->real) {
        if (std::system("xdotool key Escape") != 0) throw std::runtime_error("failed: xdotool key Escape");
    } else {
        display::Headless()->KeyDown(VK_ESCAPE);
        display::Headless()->KeyUp(VK_ESCAPE);
    }
}

int Play(demo::fDemo& form, const demo::DemoLog& log, bool real, const std::string& out) {
    const demo::LateBound trgn(form.Control().Dispatch(), log);
    const RECT client = support::ClientOnScreen(form.Hwnd());
    const RECT mapClient = support::ClientOnScreen(form.Control().hWnd());
    const auto onMap = [&](int32_t x, int32_t y) { return POINT{mapClient.Left + x, mapClient.Top + y}; };
    const auto tools = [] {
        host::Form* window = demo_session::ToolsWindow();
        if (!window) throw std::runtime_error("the Tools window is not open");
        return ToolsView(*window);
    };
    // Where the pointer rests between steps: on the Tools window's status caption
    // "Selected", which nothing highlights, or on open ground of the park.
    const auto restPoint = [&] {
        if (!demo_session::ToolsWindow()) return onMap(450, 350);
        return NearLeft(OnScreen(tools().Named(u"lbl1(0)")));
    };
    const std::unique_ptr<support::InputDriver> user = demo_session::UserAt(restPoint(), real);

    // The map is saved to a copy of its own, and read back from there.
    const std::string stem = out.ends_with(".png") ? out.substr(0, out.size() - 4) : out;
    const std::string copy = stem + "-map.rgn";
    std::filesystem::copy_file(Utf8(trgn.Get(TRGNIds::kFileName).ToString()), copy,
                               std::filesystem::copy_options::overwrite_existing);
    trgn.Let(TRGNIds::kFileName, ole::Variant(core::Utf8ToWide(copy)));

    const auto element = [&](int32_t k) {
        const ole::Ref<ole::Dispatch> elements = trgn.Get(TRGNIds::kElements).ToObject();
        return ole::CallMember(elements.Get(), clElementsIds::kItem.id,
                               DISPATCH_PROPERTYGET | DISPATCH_METHOD, {ole::Variant(k)})
            .ToObject();
    };
    const auto printState = [&] {
        host::Form* window = demo_session::ToolsWindow();
        RECT map = mapClient;
        if (window) {
            RECT r{};
            GetWindowRect(window->Hwnd(), &r);
            std::printf("TOOLS %s\n", Rect(r, client).c_str());
            map.Right = std::min(map.Right, r.Left);
        } else {
            std::printf("TOOLS closed\n");
        }
        std::printf("MAP %s\n", Rect(map, client).c_str());
        if (window) {
            const ToolsView w(*window);
            std::printf("FIELDS '%s' '%s' '%s' %d %d %d %d",
                        Utf8(w.Named<host::Label>(u"lbl2(0)").Caption()).c_str(),
                        Utf8(w.Named<host::TextBox>(u"txt1", 0).Text()).c_str(),
                        Utf8(w.Named<host::TextBox>(u"txt1", 1).Text()).c_str(), w.SpinValue(0),
                        w.SpinValue(1), w.SpinValue(2), w.SpinValue(3));
            for (int i = 0; i < 3; ++i) {
                const auto& box = w.Named<host::PictureBox>(u"pic1", i);
                if (box.IsVisibleInTree())
                    std::printf(" %u", unsigned(box.BackColor()));
                else
                    std::printf(" -");
            }
            std::printf("\n");
        }
        const ole::Ref<ole::Dispatch> tea = element(kTeaHouse);
        const auto get = [&](const ole::MemberId& member) {
            return ole::CallMember(tea.Get(), member.id, DISPATCH_PROPERTYGET);
        };
        std::printf("ELEMENT '%s' %d %u %u %u", Utf8(get(ElementIds::kCaption).ToString()).c_str(),
                    get(ElementIds::kItemData).ToInt32(), unsigned(get(ElementIds::kBackColor).ToInt32()),
                    unsigned(get(ElementIds::kForeColor).ToInt32()),
                    unsigned(get(ElementIds::kBorderColor).ToInt32()));
        std::printf("%s", PointsOf(tea.Get()).c_str());
        const int32_t selected = trgn.Get(TRGNIds::kSelectedElement).ToInt32();
        std::printf("\nSELECTED %d%s", selected,
                    selected > 0 ? PointsOf(element(selected).Get()).c_str() : "");
        const int32_t count = trgn.Get(TRGNIds::kElementsCount).ToInt32();
        const auto flag = [&](const ole::MemberId& member) { return int(trgn.Get(member).ToBool()); };
        std::printf("\nELEMENTS %d '%s' %d %d %d %d\n", count,
                    Utf8(ole::CallMember(element(count).Get(), ElementIds::kCaption.id, DISPATCH_PROPERTYGET)
                             .ToString())
                        .c_str(),
                    flag(TRGNIds::kFindDotForAdd), flag(TRGNIds::kFindDotForRemove),
                    flag(TRGNIds::kSelectionBox), flag(TRGNIds::kShowToolForm));
        std::fflush(stdout);
    };

    ole::EventSourceBase* events = trgn.Object()->Events();
    const uint32_t cookie = events->Connect(ole::MakeRef<support::EventPrinter>(TRGNIds::kEvents));
    int status = 0, shots = 0;
    const auto keep = [&](const gdi::Image& picture, const std::string& path) {
        if (const int written = support::WriteSessionPicture(picture, path); written != 0) status = written;
    };
    // Timers end hover highlights a tick after the pointer left: the pointer rests, and
    // the loop runs long enough for them on either screen.
    const auto rest = [&] {
        user->MoveTo(restPoint());
        user->Settle();
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(250)) {
            host::DoEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    const auto step = [&](const std::string& name, const auto& play) {
        std::printf("> %s\n", name.c_str());
        std::fflush(stdout);
        play();
        user->Settle();
        rest();
        printState();
        keep(support::Shot(client, real), demo_session::PicturePath(out, ++shots));
    };
    // The context menu opened on open ground of the park, pictured and closed.
    const auto contextMenu = [&](const char* name) {
        step(name, [&] {
            MenuShot menu{real, onMap(470, 370), {form.Hwnd()}, 0, {}};
            if (host::Form* window = demo_session::ToolsWindow()) menu.underneath.push_back(window->Hwnd());
            g_menu = &menu;
            SetTimer(0, 0, 100, &TakeMenuShot);
            user->Click(onMap(450, 350), user::MouseButton::Right);
            g_menu = nullptr;
            if (menu.picture.pixels.empty()) throw std::runtime_error("the context menu did not open");
            keep(menu.picture, stem + "-menu-" + std::to_string(shots + 1) + ".png");
        });
    };

    rest();
    std::printf("CLIENT %d %d\n", int(client.Right - client.Left), int(client.Bottom - client.Top));
    printState();
    keep(support::Shot(client, real), demo_session::PicturePath(out, 0));

    // The Tools window closes and opens again with its commands and options.
    step("Demo > Edit", [&] { form.Menus().Find(u"m_edit")->Click(); });
    contextMenu("the context menu with the Tools window open");
    // The tea house, (570, 44)-(650, 100) at zoom 2.
    step("click the tea house", [&] { user->Click(onMap(610, 72)); });
    step("type a caption and leave the box", [&] {
        user->Click(NearLeft(OnScreen(tools().Named(u"txt1", 0))));
        user->Key("End");
        for (size_t i = 0; i < std::u16string_view(u"Tea house").size(); ++i)
            user->Key("BackSpace");
        user->Type("pavilion");
        user->Click(NearLeft(OnScreen(tools().Named(u"txt1", 1))));
    });
    step("drop the palette down from the Back box",
         [&] { user->Click(Centre(OnScreen(tools().Named(u"pic1", 1)))); });
    step("pick a colour a third along the palette", [&] {
        const RECT palette = OnScreen(tools().Named(u"picColor"));
        const int32_t column = (palette.Right - palette.Left) / 3;
        std::printf("PICKED %d\n", column);
        user->Click({palette.Left + column, (palette.Top + palette.Bottom) / 2});
    });
    // The arrows of Left, Width, Top and Height: up, up, down, up.
    for (const auto& [spin, arrow, name] : {std::tuple{0, 0, "Left up"}, std::tuple{1, 0, "Width up"},
                                            std::tuple{2, 1, "Top down"}, std::tuple{3, 0, "Height up"}})
        step(name, [&] {
            const host::Control* button = tools().Spin(spin).Object().Find(u"imgButt", int16_t(arrow));
            if (!button) throw std::runtime_error("a spin box without arrows");
            user->Click(Centre(OnScreen(*button)));
        });
    const auto command = [&](const char16_t* caption) {
        step(Utf8(caption), [&] { user->Click(NearLeft(OnScreen(tools().Label(caption)))); });
    };
    for (const char16_t* caption : {u"Add Line X", u"Add Line Y", u"Draw Grid", u"Clear Grid", u"Dot Add"})
        command(caption);
    // Points go only from a free polygon: the visitor centre, (480, 410)-(610, 496) at
    // zoom 2; the press that selects it ends the point-adding mode.
    step("click the visitor centre", [&] { user->Click(onMap(520, 470)); });
    command(u"Dot Remove");
    // With "Selection Box" unticked the grips sit on the points: the top right one goes.
    step("press the visitor centre's top right point", [&] { user->Click(onMap(610, 410)); });
    for (const char16_t* caption : {u"Add Rectangle", u"Add Round Rect.", u"File Save"})
        command(caption);
    {
        std::ifstream saved(copy);
        int lines = 0;
        bool renamed = false;
        for (std::string line; std::getline(saved, line); ++lines)
            renamed = renamed || line.find("|pavilion|") != std::string::npos;
        std::printf("FILE %d %d\n", lines, int(renamed));
    }
    for (const char16_t* caption : {u"Add Oval", u"Add Free", u"File Open"})
        command(caption);
    step("close the Tools window with its close box",
         [&] { user->Click(CloseBox(tools().Window().Hwnd())); });
    contextMenu("the context menu with the Tools window closed");

    events->Disconnect(cookie);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    return demo_session::DemoSessionMain(argc, argv, false, &Play);
}
