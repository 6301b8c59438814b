/*
 * Follows a user control from creation to its end on a form, by way of a probe that writes each
 * notification into one shared log. The tests compare that log with the expected order, so they
 * clear it just before the step they look at. One control is designed, saved as text and loaded
 * into a second form; others are called by name through the site's dispatch object or sent raw
 * mouse messages. The class must be registered before a form can add the control by its ProgID,
 * which the fixture does around each test.
 */
#include "HostFixture.h"
#include "platform/core/CodePage.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/host/UserControl.h"
#include "platform/ole/Binding.h"
#include "platform/ole/ClassRegistry.h"

#include <string>
#include <vector>

namespace {

// The log outlives every probe, so Terminate can still be read after the control has gone. It is
// shared by all tests here, hence the Clear in SetUp.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// A control that writes down every notification and keeps two persisted settings.
class Probe : public host::UserControl {
public:
    // Both entries carry the id 1, which makes the getter and the setter two sides of one Caption
    // property.
    [[nodiscard]] const ole::MemberTable& Members() const override {
        static const ole::MemberTable table(u"Probe", {ole::PropertyGet<&Probe::GetCaption>(u"Caption", 1),
                                                       ole::PropertyLet<&Probe::SetCaption>(u"Caption", 1)});
        return table;
    }
    [[nodiscard]] std::u16string GetCaption() const { return caption; }
    // The notification is what puts Caption on the site's list of dirty properties; without it the
    // designer test would find the list empty after the change.
    void SetCaption(std::u16string value) {
        caption = std::move(value);
        PropertyChanged(u"Caption");
    }

    std::u16string caption;
    // Starts at a value that neither InitProperties nor ReadProperties gives by default, so a 1
    // seen later proves that one of them ran.
    int32_t style = -1;
    bool userMode = false;
    HDC dcAtInitialize = 0;

protected:
    // Takes the device context here to show that the control already has one in its very first
    // notification.
    void Initialize() override {
        Log().push_back("Initialize");
        dcAtInitialize = hDC();
    }
    // Runs for a control with no saved settings, in the place where a saved one gets
    // ReadProperties.
    void InitProperties() override {
        Log().push_back("InitProperties");
        userMode = Ambient().UserMode;
        caption = u"new";
        style = 1;
    }
    // The defaults here must equal those in WriteProperties. A value equal to its default is not
    // stored, so a different default here would bring back another value than the one saved.
    void ReadProperties(host::PropertyBag& bag) override {
        Log().push_back("ReadProperties");
        userMode = Ambient().UserMode;
        caption = bag.ReadProperty(u"Caption", ole::Variant(u"new")).ToString();
        style = bag.ReadProperty(u"BorderStyle", ole::Variant(int32_t(1))).ToInt32();
    }
    void WriteProperties(host::PropertyBag& bag) override {
        Log().push_back("WriteProperties");
        bag.WriteProperty(u"Caption", ole::Variant(caption), ole::Variant(u"new"));
        bag.WriteProperty(u"BorderStyle", ole::Variant(style), ole::Variant(int32_t(1)));
    }
    void Resize() override { Log().push_back("Resize"); }
    void Paint() override { Log().push_back("Paint"); }
    void MouseDown(int16_t button, int16_t shift, float x, float y) override {
        Log().push_back("MouseDown " + std::to_string(button) + " " + std::to_string(shift) + " " +
                        std::to_string(int(x)) + " " + std::to_string(int(y)));
    }
    bool MouseWheel(int16_t delta, bool tilted, int16_t button, int16_t shift, float x, float y) override {
        Log().push_back("MouseWheel " + std::to_string(delta) + " " + std::to_string(tilted) + " " +
                        std::to_string(button) + " " + std::to_string(shift) + " " + std::to_string(int(x)) +
                        " " + std::to_string(int(y)));
        return true;
    }
    void Terminate() override { Log().push_back("Terminate"); }
};

const ole::ClassInfo kProbeClass{u"HostTest.Probe", ole::kClassCreatable,
                                 [] { return ole::Ref<ole::Dispatch>(ole::MakeRef<Probe>()); }};

class Lifecycle : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ole::RegisterClass(kProbeClass);
        Log().clear();
    }
    void TearDown() override {
        HostTest::TearDown();
        ole::UnregisterClass(u"HostTest.Probe");
    }
};

using Strings = std::vector<std::string>;

TEST_F(Lifecycle, NewControlInDesignModeThenSavedAndLoadedInUserMode) {
    // Declared outside the block, so the saved text outlives the designer form and can feed the
    // second one.
    std::string settings;
    {
        host::Form designer(u"fDesign");
        // Set before Load, because InitProperties reads the mode from the ambient properties while
        // the form loads.
        designer.SetUserMode(false);
        host::ControlSite& site = designer.AddControl(u"HostTest.Probe", u"Probe1", {0, 30, 3495, 1395});
        EXPECT_TRUE(Log().empty()); // nothing runs before the form has its window
        designer.Load();
        EXPECT_EQ(Log(), (Strings{"Initialize", "InitProperties", "Resize"}));
        Probe& probe = *site.As<Probe>();
        EXPECT_FALSE(probe.userMode);
        EXPECT_NE(probe.dcAtInitialize, 0u);

        probe.SetCaption(u"designed");
        EXPECT_EQ(site.DirtyProperties(), std::vector<std::u16string>{u"Caption"});
        // Saving also clears the dirty state, as the next check shows.
        settings = designer.SaveSettings();
        EXPECT_FALSE(site.IsDirty());
        EXPECT_EQ(settings, "[Probe1]\nCaption = String \"designed\"\n"); // BorderStyle 1 is the default
        Log().clear();
        EXPECT_TRUE(designer.Unload());
        EXPECT_EQ(Log(), Strings{"Terminate"});
    }
    Log().clear();
    host::Form program(u"fProgram");
    // The settings go in before the control is added. Their section [Probe1] matches the control's
    // name, so it gets ReadProperties instead of InitProperties.
    program.LoadSettings(settings);
    host::ControlSite& site = program.AddControl(u"HostTest.Probe", u"Probe1", {0, 30, 3495, 1395});
    program.Show();
    user::PumpMessages();
    // Guards the range below: begin() + 4 on a shorter log would run past its end.
    ASSERT_GE(Log().size(), 4u);
    EXPECT_EQ(Strings(Log().begin(), Log().begin() + 4),
              (Strings{"Initialize", "ReadProperties", "Resize", "Paint"}));
    Probe& probe = *site.As<Probe>();
    EXPECT_TRUE(probe.userMode);
    EXPECT_EQ(probe.caption, u"designed");
    EXPECT_EQ(probe.style, 1); // the key the bag leaves out reads as its default
    program.Unload();
    EXPECT_EQ(Log().back(), "Terminate");
}

TEST_F(Lifecycle, ExtenderAndControlMembersThroughOneDispatch) {
    // Held outside the form's block on purpose, to ask the object for its members once the form is
    // destroyed.
    ole::Ref<ole::Dispatch> object;
    {
        host::Form form;
        host::ControlSite& site = form.AddControl(u"HostTest.Probe", u"Probe1", {0, 30, 3495, 1395});
        form.Load();
        object = site.Dispatch();
        EXPECT_EQ(ole::CallByName(object.Get(), u"Left", DISPATCH_PROPERTYGET).ToDouble(), 0);
        // Only left and top are given, so the width stays at 3495.
        ole::CallByName(object.Get(), u"Move", DISPATCH_METHOD, {ole::Variant(150.0), ole::Variant(300.0)});
        EXPECT_EQ(ole::CallByName(object.Get(), u"top", DISPATCH_PROPERTYGET).ToDouble(), 300);
        EXPECT_EQ(ole::CallByName(object.Get(), u"Width", DISPATCH_PROPERTYGET).ToDouble(), 3495);
        RECT r;
        GetWindowRect(site.hWnd(), &r);
        EXPECT_EQ(r.Right - r.Left, 233); // 3495 twips at 15 per pixel
        // Caption is the control's own member, reached through the same object that answers for
        // Left and Width.
        ole::CallByName(object.Get(), u"Caption", DISPATCH_PROPERTYPUT, {ole::Variant(u"late")});
        EXPECT_EQ(site.As<Probe>()->caption, u"late");
        EXPECT_THROW(ole::CallByName(object.Get(), u"Width", DISPATCH_PROPERTYPUT, {ole::Variant(-15.0)}),
                     core::RuntimeError);
        form.Unload();
        // The control stays with the unloaded form.
        EXPECT_EQ(ole::CallByName(object.Get(), u"Left", DISPATCH_PROPERTYGET).ToDouble(), 150);
    }
    // The extender outlives the form: its own members now fail, the control's still answer.
    EXPECT_THROW(ole::CallByName(object.Get(), u"Left", DISPATCH_PROPERTYGET), core::RuntimeError);
    EXPECT_EQ(ole::CallByName(object.Get(), u"Caption", DISPATCH_PROPERTYGET).ToString(), u"late");
}

TEST_F(Lifecycle, MouseNotificationsCarryTwips) {
    host::Form form;
    host::ControlSite& site = form.AddControl(u"HostTest.Probe", u"Probe1", {0, 0, 3000, 1500});
    form.Show();
    Log().clear();
    // SendMessage returns after the window has handled the message, so the log is complete without
    // pumping. Pixel (10, 20) becomes 10 * 15 = 150 and 20 * 15 = 300 twips.
    SendMessageA(site.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 20));
    SendMessageA(site.hWnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(0, 1));
    EXPECT_EQ(Log(), (Strings{"MouseDown 1 0 150 300", "MouseDown 2 0 0 15"}));
    form.Unload();
}

TEST_F(Lifecycle, TheWheelCarriesItsTurnButtonsAndTheClientPointInTwips) {
    host::Form form;
    host::ControlSite& site = form.AddControl(u"HostTest.Probe", u"Probe1", {0, 0, 3000, 1500});
    form.Show();
    POINT at{10, 20};
    ClientToScreen(site.hWnd(), &at); // the wheel's messages carry screen points
    Log().clear();
    SendMessageA(site.hWnd(), WM_MOUSEWHEEL, MAKEWPARAM(int(MK_LBUTTON), -WHEEL_DELTA), MAKELPARAM(at.x, at.y));
    // Ten pixels further left is client x 0, and two notches give 240. The horizontal wheel
    // arrives with tilted set, logged as 1.
    SendMessageA(site.hWnd(), WM_MOUSEHWHEEL, MAKEWPARAM(0, 2 * WHEEL_DELTA), MAKELPARAM(at.x - 10, at.y));
    // The third turn goes to a disabled control and must leave no entry, so the expected log has
    // two lines.
    site.SetEnabled(false);
    SendMessageA(site.hWnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(at.x, at.y));
    EXPECT_EQ(Log(), (Strings{"MouseWheel -120 0 1 0 150 300", "MouseWheel 240 1 0 0 0 300"}));
    form.Unload();
}

TEST_F(Lifecycle, UnknownProgIdIsAClearError) {
    host::Form form;
    try {
        (void)form.AddControl(u"HostTest.Missing", u"X", {});
        ADD_FAILURE();
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.number, 429);
        // The description must name the missing ProgID, so that whoever reads the error knows
        // which class was asked for.
        EXPECT_NE(core::WideToUtf8(e.description).find("HostTest.Missing"), std::string::npos);
    }
}

} // namespace
