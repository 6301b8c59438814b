// A seeded random soak of the region control on the demo's map, hosted on a form of the
// headless display: `map_soak [SEED] [COUNT]` plays COUNT input events (100 000 unless
// given) in gestures drawn from one table, and after every event checks that the
// stacking order is a permutation of the elements, every element's region is live and
// the selected element exists. Between gestures the selected element's grips must be
// those its marks put on it, the window's DC out of inverting mode and the live drawing
// objects, windows, timers and window properties back at their level (regions counted
// without the elements', the grips' and the kept hover outline's own, which follow the map,
// the selection and the pointer).
// The first broken rule ends the run with the seed, the event and what broke.
#include "control/ElementConvert.h"
#include "control/TRGN.h"
#include "edit/GripLayout.h"
#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/display/Display.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/ClassRegistry.h"
#include "platform/user/User.h"
#include "render/ElementView.h"
#include "tests/support/LiveCountTest.h"
#include "tests/support/Twips.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

constexpr SIZE kControl{600, 450}; // pixels, without a border
// Room right of the map for the Tools window, which opens at the top right of the form, so
// that the pointer playing on the map never rests on it. Its labels keep a timer running
// while the pointer is over them, and that would make its level wander.
constexpr int32_t kToolsRoom = 240;
constexpr POINT kFormAt{0, 0};

class Soak {
public:
    Soak(uint32_t seed, const std::filesystem::path& data) : m_rng(seed), m_seed(seed), m_data(data) {
        // In memory where there is such a folder: a save's fsync there costs nothing.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tarn-soak-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        m_folder = pattern;
        m_form = std::make_unique<host::Form>(u"fSoak");
        m_form->SetBorderStyle(host::FormBorder::None);
        m_form->Move(float(kFormAt.x * support::kTwips), float(kFormAt.y * support::kTwips),
                     float((kControl.cx + 20 + kToolsRoom) * support::kTwips),
                     float((kControl.cy + 20) * support::kTwips));
        m_form->SetUserMode(true);
        m_form->LoadSettings("[TRGN1]\nBorderStyle = Long 0\n");
        m_form->Show();
        m_site = &m_form->AddControl(
            u"TarnRegion.TRGN", u"TRGN1",
            {0, 0, float(kControl.cx * support::kTwips), float(kControl.cy * support::kTwips)});
        user::PumpMessages();
        // As the demo starts: the park map at zoom 2 over its picture, editing on.
        Control().PutRefBackgroundPicture(host::StdPicture::Load(m_data / "park.png"));
        ReadMap(u"Test2.rgn");
        Control().PutZoomFactor(2);
        Control().PutEditMode(true);
        user::PumpMessages();
        // A handler that fails is reported here instead of reaching the loop.
        user::SetErrorHook([this](const std::string& what) { Fail("a handler failed: " + what); });
    }
    ~Soak() {
        user::SetErrorHook(nullptr);
        m_site = nullptr;
        m_form->Unload();
        m_form.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Plays gestures until `count` events have been played; false at the first broken rule.
    bool Run(uint64_t count) {
        while (m_events < count) {
            const std::span<const Gesture> gestures = Gestures();
            static constexpr Gesture kCloseTools{"tools close", &Soak::CloseTools};
            const Gesture& gesture = m_toolsGestures == 1 ? kCloseTools : gestures[Pick(gestures.size())];
            m_gesture = gesture.name;
            const int tools = ToolsState();
            const support::Snapshot level = Level();
            (this->*gesture.play)();
            if (!m_failure.empty()) return false;
            if (!GripsBelongToSelection()) return false;
            if (GetROP2(Control().hDC()) == R2_NOT) return Fail("the window's DC stays in inverting mode");
            if (!LevelHolds(tools, level)) return false;
        }
        // The turns must reach the map: most of them have something to move.
        if (m_wheelTurns >= 20 && m_wheelMoves == 0) return Fail("no wheel turn moved the view");
        return true;
    }

    [[nodiscard]] const std::string& Failure() const { return m_failure; }
    // What the run reached, for its last line.
    [[nodiscard]] std::string Summary() const {
        return std::to_string(MenuChoice::picked) + " menu entries picked, " + std::to_string(m_wheelMoves) +
               " wheel turns moved the view, " + std::to_string(m_toolsOpen) +
               " gestures with the Tools window open, " + std::to_string(m_errors) +
               " calls failed with a numbered error";
    }

private:
    struct Gesture {
        const char* name;
        void (Soak::*play)();
    };
    // What a user does, each a gesture of one or more events; a new gesture is one row.
    static std::span<const Gesture> Gestures();

    TRGN& Control() { return *m_site->As<TRGN>(); }

    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(m_rng); }

    // A point of the control's client area, now and then a little outside it.
    POINT RandomPoint() {
        POINT at{int32_t(Pick(size_t(kControl.cx) + 40)) - 20, int32_t(Pick(size_t(kControl.cy) + 40)) - 20};
        ClientToScreen(Control().hWnd(), &at);
        return at;
    }

    // One event: played, the loop pumped, the invariants checked.
    void Event(const std::function<void()>& play) {
        if (!m_failure.empty()) return;
        ++m_events;
        try {
            play();
        } catch (const core::RuntimeError&) {
            // A host's call may fail with a numbered error; the control must stay sound.
            ++m_errors;
        }
        user::PumpMessages();
        CheckElements();
    }

    void CheckElements() {
        TRGN& c = Control();
        const int32_t count = c.GetElementsCount();
        std::vector<int32_t> order = c.DrawOrder();
        std::sort(order.begin(), order.end());
        for (int32_t i = 0; i < int32_t(order.size()); ++i)
            if (order.size() != size_t(count) || order[size_t(i)] != i + 1) {
                Fail("the stacking order is no permutation of the " + std::to_string(count) + " elements");
                return;
            }
        for (int32_t i = 1; i <= count; ++i)
            if (!IsLive(c.GetElements()->GetItem(ole::Variant(i))->GetHandle())) {
                Fail("element " + std::to_string(i) + " holds a dead region handle");
                return;
            }
        for (HRGN grip : c.GripRegions())
            if (grip == 0 || !IsLive(grip)) {
                Fail("a grip region is dead");
                return;
            }
        const int32_t selected = c.GetSelectedElement();
        if (selected < 0 || selected > count)
            Fail("element " + std::to_string(selected) + " is selected among " + std::to_string(count));
    }

    // The selected element's grips, when it has any, are the squares its marks put on it
    // as it lies now, so a press on one reaches the element it shows. Deselecting may
    // leave grips, which the gestures then ignore.
    bool GripsBelongToSelection() {
        TRGN& c = Control();
        const std::vector<HRGN>& grips = c.GripRegions();
        if (c.GetSelectedElement() == 0 || grips.empty()) return true;
        const ole::Ref<_Element> element = c.GetElements()->GetItem(ole::Variant(c.GetSelectedElement()));
        const POINTAPI origin = c.ViewOrigin();
        RECT box{};
        const bool boxKnown = c.GetSelectionBox() && GetRgnBox(element->GetHandle(), &box) != ERROR;
        box = {box.Left - origin.X, box.Top - origin.Y, box.Right - origin.X, box.Bottom - origin.Y};
        const std::vector<POINTAPI> points =
            rgn::ViewPointsOf(plgNothing, rgn::PointsOf(element->GetRegData()), c.GetZoomFactor(), origin);
        const rgn::GripLayout layout =
            rgn::LayOutGrips(c.GetSelectionBox(), true, boxKnown ? &box : nullptr, points);
        bool same = layout.centres.size() == grips.size();
        for (size_t i = 0; same && i < grips.size(); ++i) {
            RECT square{};
            GetRgnBox(grips[i], &square);
            same = square == rgn::GripSquare(layout.centres[i], layout.halfSize);
        }
        return same || Fail("the grips of element " + std::to_string(c.GetSelectedElement()) +
                            " are not where its marks put them");
    }

    // True for no region (0) and for a live one.
    static bool IsLive(HRGN region) {
        RECT box{};
        return region == 0 || GetRgnBox(region, &box) != ERROR;
    }

    // The Tools window's own windows, timers and drawing objects make a level of their own,
    // one for each editing mode, for which it is built anew; 0 while it is closed.
    int ToolsState() { return Control().GetShowToolForm() ? 1 + int(Control().GetEditMode()) : 0; }

    // The counts after a gesture are those before it, while the Tools window stays as it
    // was; once it has closed, those from before it opened. It stays open for a number of
    // gestures, then closes.
    bool LevelHolds(int toolsBefore, const support::Snapshot& before) {
        const int tools = ToolsState();
        if (toolsBefore == 0 && tools != 0) {
            m_closedLevel = before;
            m_toolsGestures = 10 + Pick(50);
        }
        if (tools != 0) ++m_toolsOpen;
        if (tools != 0 && m_toolsGestures > 1) --m_toolsGestures;
        if (tools == 0) m_toolsGestures = 0;
        const support::Snapshot* expected = tools == toolsBefore ? &before
                                            : tools == 0         ? &m_closedLevel
                                                                 : nullptr;
        if (!expected) return true;
        const std::vector<std::string> drift = support::Drift(*expected, Level());
        return drift.empty() || Fail("live counts drift: " + drift.front());
    }

    // The live counts, regions without those the elements, the selection's grips and the
    // hover frame hold.
    support::Snapshot Level() {
        support::Snapshot level = support::TakeSnapshot();
        const std::span<const support::LiveCount> table = support::LiveCountTable();
        int64_t held = int64_t(Control().GripRegions().size()) + (Control().KeptHoverOutline() != 0);
        const int32_t count = Control().GetElementsCount();
        for (int32_t i = 1; i <= count; ++i)
            held += Control().GetElements()->GetItem(ole::Variant(i))->GetHandle() != 0;
        for (size_t i = 0; i < table.size(); ++i) {
            const std::string_view name = table[i].name;
            if (name == "regions") level[i] -= held;
            // Automation objects and menus come and go with the host's calls.
            if (name == "automation objects" || name == "menus") level[i] = 0;
        }
        return level;
    }

    bool Fail(const std::string& what) {
        if (m_failure.empty())
            m_failure = "seed " + std::to_string(m_seed) + ", event " + std::to_string(m_events) + " (" +
                        m_gesture + "): " + what;
        return false;
    }

    void ReadMap(const std::u16string& name) {
        std::u16string path = core::Utf8ToWide((m_data / std::filesystem::path(name)).string());
        Control().FileRead(path);
    }

    static user::MouseButton Button(size_t i) {
        return i == 0 ? user::MouseButton::Left : user::MouseButton::Right;
    }

    // The gestures.
    void Move() {
        const POINT at = RandomPoint();
        Event([&] { display::Headless()->MoveMouse(at.x, at.y); });
    }
    void Click() {
        const POINT at = RandomPoint();
        Event([&] { display::Headless()->MoveMouse(at.x, at.y); });
        Event([&] { display::Headless()->Press(); });
        Event([&] { display::Headless()->Release(); });
    }
    void Drag() {
        const POINT from = RandomPoint();
        Event([&] { display::Headless()->MoveMouse(from.x, from.y); });
        Event([&] { display::Headless()->Press(); });
        for (size_t steps = 1 + Pick(6); steps > 0; --steps) {
            const POINT to = RandomPoint();
            Event([&] { display::Headless()->MoveMouse(to.x, to.y); });
        }
        Event([&] { display::Headless()->Release(); });
    }
    // A right press opens the context menu; one of its entries is picked, or it is dismissed.
    void MenuPick() {
        const POINT at = RandomPoint();
        Event([&] { display::Headless()->MoveMouse(at.x, at.y); });
        MenuChoice::entry = Pick(12);
        MenuChoice::previous = SetWindowLongA(Control().hWnd(), GWL_WNDPROC, WndProcToken(&MenuChoice::Proc));
        Event([&] { display::Headless()->Press(user::MouseButton::Right); });
        SetWindowLongA(Control().hWnd(), GWL_WNDPROC, LONG(MenuChoice::previous));
        Event([&] { display::Headless()->Release(user::MouseButton::Right); });
    }
    void CloseTools() {
        Event([&] { Control().PutShowToolForm(false); });
    }
    void Key() {
        static constexpr int kKeys[] = {VK_LEFT,   VK_RIGHT,  VK_UP,  VK_DOWN,  VK_DELETE,
                                        VK_ESCAPE, VK_RETURN, VK_TAB, VK_SHIFT, VK_CONTROL,
                                        'A',       'C',       'V',    'X',      'Z'};
        const int vk = kKeys[Pick(std::size(kKeys))];
        Event([&] { display::Headless()->KeyDown(vk); });
        Event([&] { display::Headless()->KeyUp(vk); });
    }
    void FileRead() {
        Event([&] { ReadMap(Pick(2) ? u"Test1.rgn" : u"Test2.rgn"); });
    }
    void FileSave() {
        Event([&] {
            std::u16string path = core::Utf8ToWide((m_folder / "saved.rgn").string());
            Control().FileSave(path);
        });
    }
    void Zoom() {
        static constexpr double kZooms[] = {0.5, 1, 1.5, 2, 3};
        Event([&] { Control().PutZoomFactor(kZooms[Pick(std::size(kZooms))]); });
    }
    void EditMode() {
        Event([&] { Control().PutEditMode(!Control().GetEditMode()); });
    }
    // A turn of the wheel, at times part of a notch or tilted, with Ctrl, Shift or nothing
    // held, and at times during a press.
    void Wheel() {
        static constexpr int kDeltas[] = {120, -120, 240, -360, 40, -60};
        static constexpr int kHeld[] = {0, VK_LCONTROL, VK_LSHIFT};
        const POINT at = RandomPoint();
        const int delta = kDeltas[Pick(std::size(kDeltas))], held = kHeld[Pick(std::size(kHeld))];
        const bool tilted = Pick(4) == 0, pressed = Pick(4) == 0;
        Event([&] { display::Headless()->MoveMouse(at.x, at.y); });
        if (pressed) Event([&] { display::Headless()->Press(); });
        if (held) Event([&] { display::Headless()->KeyDown(held); });
        const auto view = [&] {
            SCROLLINFO h{}, v{};
            h.cbSize = v.cbSize = sizeof h;
            h.fMask = v.fMask = SIF_POS;
            GetScrollInfo(Control().hWnd(), SB_HORZ, &h);
            GetScrollInfo(Control().hWnd(), SB_VERT, &v);
            return std::tuple(Control().GetZoomFactor(), h.nPos, v.nPos);
        };
        const auto before = view();
        Event([&] { display::Headless()->Wheel(delta, tilted); });
        ++m_wheelTurns;
        m_wheelMoves += view() != before;
        if (held) Event([&] { display::Headless()->KeyUp(held); });
        if (pressed) Event([&] { display::Headless()->Release(); });
    }

    // A press on a grip of the selected element, dragged a little: it moves a vertex or
    // resizes the element. Without a selection a random element is selected instead.
    void GripDrag() {
        const std::vector<HRGN>& grips = Control().GripRegions();
        if (grips.empty()) {
            SelectAny();
            return;
        }
        RECT box{};
        GetRgnBox(grips[Pick(grips.size())], &box);
        POINT from{(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
        ClientToScreen(Control().hWnd(), &from);
        Event([&] { display::Headless()->MoveMouse(from.x, from.y); });
        Event([&] { display::Headless()->Press(); });
        for (size_t steps = 1 + Pick(4); steps > 0; --steps) {
            const int32_t dx = int32_t(Pick(61)) - 30, dy = int32_t(Pick(61)) - 30;
            Event([&] { display::Headless()->MoveMouse(from.x + dx, from.y + dy); });
        }
        Event([&] { display::Headless()->Release(); });
    }
    void MiddleDrag() {
        const POINT from = RandomPoint(), to = RandomPoint();
        Event([&] { display::Headless()->MoveMouse(from.x, from.y); });
        Event([&] { display::Headless()->Press(user::MouseButton::Middle); });
        Event([&] { display::Headless()->MoveMouse(to.x, to.y); });
        Event([&] { display::Headless()->Release(user::MouseButton::Middle); });
    }
    void SelectAny() {
        Event([&] {
            bool repaint = Pick(2) != 0;
            Control().SelectElement(int32_t(Pick(size_t(Control().GetElementsCount()) + 1)), repaint);
        });
    }
    // A guide line across the map, at a random place, to be dragged or snapped to.
    void GuideLine() {
        Event([&] {
            bool vertical = Pick(2) != 0, refresh = true;
            Control().AddLine(int32_t(Pick(600)), vertical, refresh);
        });
    }
    // The point modes and the selection box the host switches, then a click to use them.
    void PointMode() {
        switch (Pick(3)) {
        case 0:
            Event([&] { Control().PutFindDotForAdd(true); });
            break;
        case 1:
            Event([&] { Control().PutFindDotForRemove(true); });
            break;
        default:
            Event([&] { Control().PutSelectionBox(!Control().GetSelectionBox()); });
        }
        Click();
    }

    // Picks the chosen entry of the menu shown, or dismisses it when there is none.
    struct MenuChoice {
        static inline LONG_PTR previous = 0;
        static inline HMENU shown = 0;
        static inline size_t entry = 0;
        static inline uint64_t picked = 0;

        static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
            if (msg == WM_INITMENUPOPUP) shown = HMENU(wParam);
            if (msg == WM_ENTERIDLE && wParam == MSGF_MENU) {
                if (entry < UINT(GetMenuItemCount(shown)) &&
                    display::Headless()->ClickMenuItem(shown, UINT(entry))) {
                    ++picked;
                    entry = SIZE_MAX; // a disabled entry leaves the menu open: dismissed next time
                } else {
                    EndMenu();
                }
            }
            return CallWindowProcA(previous, hwnd, msg, wParam, lParam);
        }
    };

    std::mt19937 m_rng;
    uint32_t m_seed;
    std::filesystem::path m_data, m_folder;
    std::unique_ptr<host::Form> m_form;
    host::ControlSite* m_site = nullptr;
    uint64_t m_events = 0;
    uint64_t m_errors = 0;
    uint64_t m_wheelTurns = 0;
    uint64_t m_wheelMoves = 0;
    std::string m_gesture;
    std::string m_failure;
    // The level before the Tools window opened, and how many gestures it stays open for.
    support::Snapshot m_closedLevel;
    size_t m_toolsGestures = 0;
    uint64_t m_toolsOpen = 0;
};

std::span<const Soak::Gesture> Soak::Gestures() {
    // Moves twice as often as the rest: they are most of what a pointer does.
    static const Gesture gestures[] = {
        {"move", &Soak::Move},
        {"move", &Soak::Move},
        {"click", &Soak::Click},
        {"drag", &Soak::Drag},
        {"menu pick", &Soak::MenuPick},
        {"key", &Soak::Key},
        {"file read", &Soak::FileRead},
        {"file save", &Soak::FileSave},
        {"zoom", &Soak::Zoom},
        {"edit mode", &Soak::EditMode},
        {"grip drag", &Soak::GripDrag},
        {"middle drag", &Soak::MiddleDrag},
        {"select", &Soak::SelectAny},
        {"guide line", &Soak::GuideLine},
        {"point mode", &Soak::PointMode},
        {"wheel", &Soak::Wheel},
    };
    return gestures;
}

} // namespace

int main(int argc, char** argv) {
    const uint32_t seed = argc > 1 ? uint32_t(std::strtoul(argv[1], nullptr, 10)) : 1;
    const uint64_t count = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 100000;
    if (!display::UseHeadless()) return 2;
    const support::Snapshot start = support::TakeSnapshot();
    bool passed = false;
    std::string summary;
    {
        Soak soak(seed, TARN_DEMO_DATA);
        passed = soak.Run(count);
        if (!passed) std::fprintf(stderr, "soak failed: %s\n", soak.Failure().c_str());
        summary = soak.Summary();
    }
    ole::ReleaseAppObjects();
    user::PumpMessages();
    const std::vector<std::string> left = support::Drift(start, support::TakeSnapshot());
    for (const std::string& line : left)
        std::fprintf(stderr, "left alive: %s\n", line.c_str());
    if (passed && left.empty())
        std::printf("soak passed: seed %u, %llu events (%s)\n", seed, (unsigned long long)count,
                    summary.c_str());
    return passed && left.empty() ? 0 : 1;
}
