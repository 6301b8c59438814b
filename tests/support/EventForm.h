#pragma once
// A form with one of every child control, writing down each event it gets as
// "control_Event arguments" (mouse moves only while a button is held, so that where the
// pointer happens to rest adds nothing), and the user's session with it. The same form
// and session run headless in the unit tests and on a real display end to end.
#include "platform/host/CheckBox.h"
#include "platform/host/Form.h"
#include "platform/host/Frame.h"
#include "platform/host/Image.h"
#include "platform/host/Label.h"
#include "platform/host/PictureBox.h"
#include "platform/host/TextBox.h"
#include "tests/support/InputDriver.h"

#include <string>
#include <vector>

namespace support {

using EventLog = std::vector<std::string>;

class EventForm : public host::Form {
public:
    explicit EventForm(EventLog& log);

    host::Label& lblName;
    host::TextBox& txtName;
    host::Frame& fraOptions;
    host::CheckBox& chkBold;
    host::TextBox& txtNote;
    host::Image& imgIcon;
    host::PictureBox& picDraw;
    host::Label& lblGrow;

protected:
    void OnLoad() override;
    void OnResize() override;
    void OnActivate() override;
    void OnQueryUnload(int16_t& cancel, host::UnloadReason reason) override;
    void OnUnload(int16_t& cancel) override;

private:
    void Note(const std::string& line) { m_log.push_back(line); }
    void WatchFocus(host::Control& control, const std::string& name);
    void WatchKeys(host::Control& control, const std::string& name);
    void WatchMouse(host::Control& control, const std::string& name);

    EventLog& m_log;
};

// The screen point of a point in a control's own client pixels.
[[nodiscard]] POINT OnControl(const host::Control& control, int32_t x, int32_t y);
// The middle of a top-level window's close box, found by hit testing its caption.
[[nodiscard]] POINT CloseBoxOf(HWND hwnd);

// Types, presses Enter, moves the focus with Tab, Shift+Tab and clicks, ticks the check
// box by key and by mouse, clicks the image, drags on the picture box, grows the form
// and closes it with its close box.
void RunSession(EventForm& form, InputDriver& user);

} // namespace support
