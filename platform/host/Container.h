#pragma once
// A place controls are put on: a form, a picture box, a frame or a user control. It
// owns its controls, makes their windows when it has its own, draws the windowless
// ones (labels, images) in its paint and hands them the mouse input that falls on them.
#include "platform/host/Control.h"
#include "platform/host/ControlArray.h"
#include "platform/host/StdFont.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

class ControlSite;

class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container();

    // A control named name at rect (twips, in this container's client area).
    template <class T, class... A> T& Add(std::u16string name, const TwipsRect& rect, A&&... args) {
        auto control = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *control;
        Adopt(std::move(control), std::move(name), -1, rect);
        return ref;
    }
    // A control array; members are added with Load.
    template <class T> ControlArray<T>& AddArray(std::u16string name) {
        auto array = std::make_unique<ControlArray<T>>(*this, name);
        ControlArray<T>& ref = *array;
        m_arrays.push_back(std::move(array));
        return ref;
    }
    // The control or array member of that name (and index), null when there is none.
    [[nodiscard]] Control* Find(std::u16string_view name, int16_t index = -1) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Control>>& Controls() const { return m_controls; }
    // Removes and destroys a control (Unload of an array member).
    void Remove(Control& control);

    // The window the controls' windows live in; 0 until the container has one.
    [[nodiscard]] virtual HWND ClientHwnd() const = 0;
    [[nodiscard]] virtual Form* OwnerForm() = 0;
    // Visible and enabled as a container (a frame's Enabled reaches its controls).
    [[nodiscard]] virtual bool ContainerVisible() const { return true; }
    [[nodiscard]] virtual bool ContainerEnabled() const { return true; }
    [[nodiscard]] virtual const Control* AsControl() const { return nullptr; }
    // The font controls put here start with (a copy of it), and a user control's ambient font.
    [[nodiscard]] virtual ole::Ref<StdFont> ContainerFont() const = 0;

    // A user control made by ProgID through the class registry, sited here; its life
    // cycle starts when this container has a window. Error 429 when the class cannot be
    // made, 13 when it makes an object that is no user control.
    ControlSite& AddControl(std::u16string_view progId, std::u16string name, const TwipsRect& rect);

    // The cursor of the windowless control under the point (client pixels); 0 when there is none.
    [[nodiscard]] HCURSOR WindowlessCursorAt(POINT client) const;

protected:
    void RealizeControls();
    // The controls' windows go; the controls stay, to be shown again by RealizeControls.
    void UnrealizeControls();
    // Draws the windowless controls that meet area (client pixels), back to front.
    void PaintWindowlessControls(HDC hdc, const RECT& area);
    // WM_PAINT of a container that draws nothing of its own under its windowless controls.
    void PaintClientArea();
    // Gives a mouse message of the container's window to the windowless control under
    // the point (or to the one that took the press); true when one took it.
    bool RouteWindowlessMouse(UINT msg, WPARAM wParam, LPARAM lParam);
    [[nodiscard]] Control* WindowlessAt(POINT client) const;

private:
    friend class Control;
    template <class T> friend class ControlArray;

    void Adopt(std::unique_ptr<Control> control, std::u16string name, int16_t index, const TwipsRect& rect);
    void BringToFront(Control& control, bool front);

    std::vector<std::unique_ptr<Control>> m_controls; // back to front
    std::vector<std::unique_ptr<ControlArrayBase>> m_arrays;
    Control* m_windowlessPress = nullptr; // took the press: gets the moves and the release
};

// WM_SETCURSOR of a host window: over its client area, the cursor of the windowless
// control of `windowless` under the pointer, else `own`. False when neither names one,
// so the default handling shows the class cursor.
bool SetClientCursor(HWND hwnd, WPARAM wParam, LPARAM lParam, const Container* windowless, HCURSOR own);

template <class T>
template <class... A>
T& ControlArray<T>::Load(int16_t index, const TwipsRect& rect, A&&... args) {
    if (Contains(index)) RaiseAlreadyLoaded(m_name, index);
    auto control = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *control;
    m_container.Adopt(std::move(control), m_name, index, rect);
    m_members[index] = &ref;
    for (auto& bind : m_binders)
        bind(index, ref);
    return ref;
}

template <class T> void ControlArray<T>::Unload(int16_t index) {
    T& member = (*this)(index);
    m_members.erase(index);
    m_container.Remove(member);
}

} // namespace host
