#pragma once
// A region control on a shown form of the headless display, driven by the mouse as a
// user drives it: moves, presses and releases injected at client pixels of the control,
// which are exact twips. The events it raises are logged as text, in order.
#include "control/ElementConvert.h"
#include "tests/support/DrawnControl.h"
#include "tests/support/HeadlessDriver.h"

#include <string>
#include <vector>

namespace edit_test {

using support::Add;

// Points as "x,y x,y ...".
inline std::string PointsText(const std::vector<POINTAPI>& points) {
    std::string text;
    for (const POINTAPI& p : points)
        text += (text.empty() ? "" : " ") + std::to_string(p.X) + "," + std::to_string(p.Y);
    return text;
}

// An element's stored points.
inline std::string PointsText(TRGN& control, int32_t index) {
    return PointsText(rgn::PointsOf(control.GetElements()->GetItem(ole::Variant(index))->GetRegData()));
}

class EventLog : public __TRGN {
public:
    explicit EventLog(TRGN& control) : m_control(control) {}

    void SelectedChange(int32_t& OldIndex, int32_t& NewIndex) override {
        Log("SelectedChange " + Of(OldIndex) + " " + Of(NewIndex) + " while " +
            Of(m_control.GetSelectedElement()));
    }
    void ActiveChange(int32_t& OldIndex, int32_t& NewIndex) override {
        Log("ActiveChange " + Of(OldIndex) + " " + Of(NewIndex));
    }
    void Leave(int32_t& ElmIndex) override { Log("Leave " + Of(ElmIndex)); }
    void MouseMove(int16_t& Button, int16_t&, float& X, float& Y, int32_t& lActiveElement) override {
        Log("MouseMove " + Of(Button) + " " + Of(X) + " " + Of(Y) + " " + Of(lActiveElement));
    }
    void MouseUp(int16_t& Button, int16_t&, float& X, float& Y, int32_t& lActiveElement) override {
        Log("MouseUp " + Of(Button) + " " + Of(X) + " " + Of(Y) + " " + Of(lActiveElement));
    }
    void MouseDown(int16_t&, int16_t&, float&, float&, int32_t&) override { Log("MouseDown"); }
    void OnContour(int32_t& ElmIndex, int32_t& X, int32_t& Y) override {
        Log("OnContour " + Of(ElmIndex) + " " + Of(X) + " " + Of(Y));
    }
    void InsideMenuClick(int16_t& Index) override { Log("InsideMenuClick " + Of(Index)); }
    // A resize by command reports the changed points, a drag the pointer's map position.
    void ChangeSmth(ole::Variant& Value, int32_t& Index) override {
        std::string text;
        if (Value.IsArray())
            text = PointsText(rgn::PointsOf(Value));
        else
            for (char16_t c : Value.ToString())
                text += char(c);
        Log("ChangeSmth " + text + " " + Of(Index));
    }
    void StartDrag(int32_t& ElmIndex) override { Log("StartDrag " + Of(ElmIndex)); }
    void EndDrag(int32_t& ElmIndex) override {
        Log("EndDrag " + Of(ElmIndex) + " while " + PointsText(m_control, ElmIndex));
    }

    // What was raised since the last call.
    std::vector<std::string> Take() { return std::exchange(m_events, {}); }

private:
    template <class T> static std::string Of(T value) { return std::to_string(int64_t(value)); }
    void Log(std::string event) { m_events.push_back(std::move(event)); }

    TRGN& m_control;
    std::vector<std::string> m_events;
};

struct Shape {
    PLG_TYPE kind;
    std::vector<POINTAPI> points;
    std::u16string caption;
    OLE_COLOR back;
    OLE_COLOR border = 0;
};

class PointedControl : public support::DrawnControl {
protected:
    using Events = std::vector<std::string>;

    // A control of `size` pixels without a border over a striped picture of `picture`
    // pixels, holding `shapes` as elements 1, 2, ...; its events are logged from when the
    // pointer rests over empty space at (5, 5).
    TRGN& PlaceMap(SIZE size, SIZE picture, const std::vector<Shape>& shapes) {
        TRGN& c = Watch(Place(size, support::kNoBorder));
        c.PutRefBackgroundPicture(support::Stripes(picture.cx, picture.cy));
        for (const Shape& shape : shapes)
            EXPECT_TRUE(Add(c, shape.kind, shape.points, shape.caption, shape.back, 0, shape.border));
        MoveTo(5, 5);
        log->Take();
        return c;
    }

    // The control with its events logged.
    TRGN& Watch(TRGN& control) {
        log = ole::MakeRef<EventLog>(control);
        m_cookie = control.Sinks().Connect(log);
        m_control = &control;
        return control;
    }

    void TearDown() override {
        if (m_control) m_control->Sinks().Disconnect(m_cookie);
        log = nullptr;
        display::Headless()->MoveMouse(1023, 767); // off every test window, for the next test
        user::PumpMessages();
        DrawnControl::TearDown();
    }

    // Client pixels of the control.
    void MoveTo(int32_t x, int32_t y) {
        POINT at{x, y};
        ClientToScreen(m_control->hWnd(), &at);
        display::Headless()->MoveMouse(at.x, at.y);
        user::PumpMessages();
    }
    void Press(user::MouseButton button = user::MouseButton::Left) {
        display::Headless()->Press(button);
        user::PumpMessages();
    }
    void Release(user::MouseButton button = user::MouseButton::Left) {
        display::Headless()->Release(button);
        user::PumpMessages();
    }
    void ClickAt(int32_t x, int32_t y, user::MouseButton button = user::MouseButton::Left) {
        MoveTo(x, y);
        Press(button);
        Release(button);
    }

    // Presses at the first point (client pixels), moves through the others and releases
    // at the last.
    void DragThrough(std::vector<POINT> path) {
        for (POINT& at : path)
            ClientToScreen(m_control->hWnd(), &at);
        support::HeadlessDriver(*display::Headless()).DragThrough(path);
    }

    // The cursor the screen shows.
    static user::CursorShape Cursor() { return display::Headless()->Cursor(); }

    ole::Ref<EventLog> log;

private:
    TRGN* m_control = nullptr;
    uint32_t m_cookie = 0;
};

} // namespace edit_test
