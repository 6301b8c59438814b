#pragma once
// A late-bound sink of a tTimer's ThatTime for controls that reach TarnHook only by
// ProgID: it calls its tick until it is cut loose, before its owner goes.
#include "hook/HookTypes.h"
#include "platform/ole/Binding.h"
#include "platform/ole/Dispatch.h"

#include <functional>
#include <utility>

namespace hook {

class TimerTickSink final : public ole::Dispatch {
public:
    explicit TimerTickSink(std::function<void()> tick) : m_tick(std::move(tick)) {}
    [[nodiscard]] const ole::MemberTable& Members() const override {
        static const ole::MemberTable table(
            u"TarnRegion", {ole::Method<&TimerTickSink::ThatTime>(u"ThatTime", tTimerIds::kEvThatTime.id)});
        return table;
    }
    void ThatTime() {
        if (m_tick) m_tick();
    }
    void Detach() { m_tick = nullptr; }

private:
    std::function<void()> m_tick;
};

} // namespace hook
