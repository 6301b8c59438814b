/*
 * Reads all live counts through one constant table and compares them by position: a snapshot is
 * the table read from top to bottom, and Drift pairs two snapshots with the table's names by
 * index. The fixtures take one snapshot in SetUp and check it against another in TearDown, so a
 * new row is compared without further changes here.
 */
#include "tests/support/LiveCountTest.h"

#include "platform/display/Display.h"
#include "platform/gdi/Gdi.h"
#include "platform/ole/ClassRegistry.h"
#include "platform/ole/Object.h"
#include "platform/user/User.h"

namespace support {

namespace {

// The member is a template argument, so each instance is a plain function that fits
// LiveCount::read.
template <size_t gdi::LiveCounts::*kind> int64_t Objects() {
    return int64_t(gdi::CountLiveObjects().*kind);
}

constexpr LiveCount kLiveCounts[] = {
    {"windows", [] { return int64_t(user::LiveWindowCount()); }},
    {"timers", [] { return int64_t(user::LiveTimerCount()); }},
    {"menus", [] { return int64_t(user::LiveMenuCount()); }},
    {"window properties", [] { return int64_t(user::LivePropertyCount()); }},
    {"pens", &Objects<&gdi::LiveCounts::pens>},
    {"brushes", &Objects<&gdi::LiveCounts::brushes>},
    {"fonts", &Objects<&gdi::LiveCounts::fonts>},
    {"bitmaps", &Objects<&gdi::LiveCounts::bitmaps>},
    {"device contexts", &Objects<&gdi::LiveCounts::dcs>},
    {"regions", &Objects<&gdi::LiveCounts::regions>},
    {"automation objects", [] { return ole::Object::LiveCount(); }},
};

} // namespace

std::span<const LiveCount> LiveCountTable() {
    return kLiveCounts;
}

Snapshot TakeSnapshot() {
    Snapshot counts;
    for (const LiveCount& count : kLiveCounts)
        counts.push_back(count.read());
    return counts;
}

// Both snapshots must be full ones from TakeSnapshot; their sizes are not checked.
std::vector<std::string> Drift(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < std::size(kLiveCounts); ++i)
        if (before[i] != after[i])
            lines.push_back(std::string(kLiveCounts[i].name) + " " + std::to_string(before[i]) + " -> " +
                            std::to_string(after[i]));
    return lines;
}

void LiveCountTest::SetUp() {
    m_start = TakeSnapshot();
}

void LiveCountTest::TearDown() {
    ole::ReleaseAppObjects();
    user::PumpMessages();
    // The framework runs TearDown even after a fatal failure in SetUp; with no starting counts
    // there is nothing to compare.
    if (m_start.empty()) return;
    EXPECT_EQ(Drift(m_start, TakeSnapshot()), std::vector<std::string>{})
        << "what the test left alive (count at its start -> at its end)";
}

void HeadlessTest::SetUp() {
    // A failure returns here, before the base takes its snapshot. The display comes first so that
    // whatever it creates belongs to the starting counts.
    ASSERT_NE(display::UseHeadless(), nullptr);
    LiveCountTest::SetUp();
}

} // namespace support
