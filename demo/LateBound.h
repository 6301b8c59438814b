#pragma once
// An object the demo knows only by its dispatch identifiers: every access goes through
// Invoke and is written to the log with its arguments and its result, or its error,
// which is then passed on to the caller.
#include "demo/DemoLog.h"
#include "platform/ole/Dispatch.h"
#include "platform/ole/MemberIds.h"

#include <vector>

namespace demo {

class LateBound {
public:
    LateBound(ole::Ref<ole::Dispatch> object, const DemoLog& log)
        : m_object(std::move(object)), m_log(&log) {}

    ole::Variant Get(ole::MemberId member, std::vector<ole::Variant> args = {}) const;
    void Let(ole::MemberId member, ole::Variant value) const;
    // A property put by reference: the object itself is handed over.
    void Set(ole::MemberId member, ole::Variant object) const;
    ole::Variant Call(ole::MemberId member, std::vector<ole::Variant> args = {}) const;

    [[nodiscard]] ole::Dispatch* Object() const { return m_object.Get(); }

private:
    ole::Variant Invoke(ole::MemberId member, uint16_t flags, std::vector<ole::Variant> args) const;

    ole::Ref<ole::Dispatch> m_object;
    const DemoLog* m_log;
};

} // namespace demo
