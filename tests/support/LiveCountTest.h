#pragma once
// The one leak check of the test suite: every count of live things the platform keeps
// (windows, timers, menus, window properties, drawing objects by kind, automation
// objects), read from one table, taken when a test starts and compared when it ends.
// Fixtures that set up more (a screen, a clock, a form) do so before SetUp and undo
// it after TearDown, so that only the test's own things are counted.
#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace support {

struct LiveCount {
    std::string_view name;
    int64_t (*read)();
};

// Every live count, in the order of a snapshot.
[[nodiscard]] std::span<const LiveCount> LiveCountTable();

using Snapshot = std::vector<int64_t>;
[[nodiscard]] Snapshot TakeSnapshot();
// Between two snapshots, one line per count that differs ("windows 2 -> 3"), in table
// order; empty when none does.
[[nodiscard]] std::vector<std::string> Drift(const Snapshot& before, const Snapshot& after);

class LiveCountTest : public testing::Test {
protected:
    void SetUp() override;
    // Ends the application-global objects and handles what the loop still holds before
    // counting, so that what a test let go of is not taken for a leak.
    void TearDown() override;

private:
    Snapshot m_start; // empty when SetUp failed before counting
};

// The same on the headless display.
class HeadlessTest : public LiveCountTest {
protected:
    void SetUp() override;
};

} // namespace support
