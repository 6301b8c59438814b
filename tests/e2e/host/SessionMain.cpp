// The event form's session as a program, printing the events it got one per line:
//   host_event_session --headless   input injected into the headless screen
//   host_event_session --xdotool    a real display (SDL), input sent by xdotool
#include "platform/display/Display.h"
#include "tests/support/EventForm.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/XdotoolDriver.h"

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "--headless" && mode != "--xdotool") {
        std::fprintf(stderr, "usage: %s --headless | --xdotool\n", argv[0]);
        return 2;
    }
    if (mode == "--headless" && !display::UseHeadless()) return 1;
    support::EventLog log;
    try {
        support::EventForm form(log);
        form.Show();
        std::unique_ptr<support::InputDriver> user;
        if (mode == "--headless")
            user = std::make_unique<support::HeadlessDriver>(*display::Headless());
        else
            user = std::make_unique<support::XdotoolDriver>(support::OnControl(form.lblName, 2, 2));
        support::RunSession(form, *user);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    for (const std::string& line : log)
        std::printf("%s\n", line.c_str());
    return 0;
}
