// Maps through a hosted control: map files and data strings.
#include "HostedControl.h"
#include "control/DataString.h"
#include "control/MapFile.h"
#include "platform/core/CodePage.h"
#include "tests/control/Records.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using rgn::ElementRecord;
using rgn_test::MapWithEveryKind;
using trgn_test::ElementOf;
using trgn_test::RegionBox;
using Order = std::vector<int32_t>;

class Maps : public trgn_test::HostedControl {
protected:
    TRGN& WithMap(const std::vector<ElementRecord>& map) {
        TRGN& c = Place();
        c.SetPLGData(rgn::FormatPLGData(map));
        return c;
    }

    static std::u16string Data(TRGN& c) {
        std::u16string data;
        c.GetPLGData(data);
        return data;
    }

    static std::u16string Wide(const std::filesystem::path& path) { return core::Utf8ToWide(path.string()); }

    support::TempFolder folder;
};

TEST_F(Maps, DataStringRoundTripKeepsEveryField) {
    const std::u16string data = rgn::FormatPLGData(MapWithEveryKind());
    TRGN& c = WithMap(MapWithEveryKind());
    EXPECT_EQ(c.GetElementsCount(), 6);
    EXPECT_EQ(c.DrawOrder(), (Order{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(Data(c), data);
    // Regions are those of the unzoomed points; kinds that are no shape, or lack points, have none.
    EXPECT_EQ(RegionBox(ElementOf(c, 1)->GetHandle()), (RECT{0, 0, 50, 50}));
    for (int32_t i : {5, 6})
        EXPECT_EQ(ElementOf(c, i)->GetHandle(), 0) << i;
    EXPECT_EQ(Data(Place()), u""); // no elements
}

TEST_F(Maps, DataStringReplacesTheElements) {
    TRGN& c = WithMap(MapWithEveryKind());
    c.SetPLGData(rgn::FormatPLGData(std::vector<ElementRecord>{MapWithEveryKind()[2]}));
    EXPECT_EQ(c.GetElementsCount(), 1);
    EXPECT_EQ(ElementOf(c, 1)->GetItemType(), plgElliptic);
    c.SetPLGData(u"");
    EXPECT_EQ(c.GetElementsCount(), 0);
    EXPECT_TRUE(c.DrawOrder().empty());
}

TEST_F(Maps, FileRoundTripKeepsEveryFieldAndResetsTheOrder) {
    TRGN& c = WithMap(MapWithEveryKind());
    int32_t three = 3;
    c.BringToFront(three);
    c.PutZoomFactor(2);
    std::u16string name = Wide(folder / "map.rgn");
    EXPECT_TRUE(c.FileSave(name));

    c.SetPLGData(u"");
    EXPECT_TRUE(c.FileRead(name));
    EXPECT_EQ(Data(c), rgn::FormatPLGData(MapWithEveryKind()));
    EXPECT_EQ(c.DrawOrder(), (Order{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(RegionBox(ElementOf(c, 1)->GetHandle()), (RECT{0, 0, 50, 50})); // zoom 1 until it is set again
    // System colours are written as negative decimals.
    EXPECT_NE(support::ReadBytes(folder / "map.rgn").find("|-2147483643|-2147483640|0|"), std::string::npos);
}

// Maps smaller and larger than the few elements a save reads ahead, every kind among them:
// the file and the data string are each record formatted in element order.
TEST_F(Maps, EveryElementIsWrittenInOrderWhateverTheCount) {
    for (const size_t count : {1, 15, 16, 17, 40, 200}) {
        std::vector<ElementRecord> map;
        for (size_t i = 0; i < count; ++i) {
            ElementRecord r = MapWithEveryKind()[i % 6];
            r.itemData = int32_t(i);
            r.caption += u" " + core::Utf8ToWide(std::to_string(i));
            map.push_back(std::move(r));
        }
        TRGN& c = WithMap(map);
        std::u16string name = Wide(folder / "map.rgn");
        ASSERT_TRUE(c.FileSave(name)) << count;
        EXPECT_EQ(support::ReadBytes(folder / "map.rgn"), rgn::FormatMapFile(map)) << count;
        EXPECT_EQ(Data(c), rgn::FormatPLGData(map)) << count;
    }
}

TEST_F(Maps, AnEmptyNameUsesFileName) {
    TRGN& c = WithMap(MapWithEveryKind());
    std::u16string none;
    EXPECT_FALSE(c.FileSave(none));
    EXPECT_FALSE(c.FileRead(none));
    EXPECT_EQ(c.GetElementsCount(), 6); // nothing changed

    c.PutFileName(Wide(folder / "default.rgn"));
    EXPECT_TRUE(c.FileSave(none));
    EXPECT_EQ(none, c.GetFileName()); // the caller's variable gets the name used
    std::u16string other = Wide(folder / "other.rgn");
    EXPECT_TRUE(c.FileSave(other));
    EXPECT_EQ(c.GetFileName(), Wide(folder / "default.rgn"));
    none.clear();
    EXPECT_TRUE(c.FileRead(none));
    EXPECT_EQ(none, c.GetFileName());
    EXPECT_EQ(c.GetElementsCount(), 6);
}

TEST_F(Maps, NoElementsMakeAnEmptyFileAndAnEmptyFileNoElements) {
    TRGN& c = Place();
    std::u16string name = Wide(folder / "empty.rgn");
    EXPECT_TRUE(c.FileSave(name));
    EXPECT_EQ(std::filesystem::file_size(folder / "empty.rgn"), 0u);
    EXPECT_TRUE(c.FileRead(name));
    EXPECT_EQ(c.GetElementsCount(), 0);
}

TEST_F(Maps, AMissingFileLeavesNoElements) {
    TRGN& c = WithMap(MapWithEveryKind());
    std::u16string name = Wide(folder / "missing.rgn");
    EXPECT_FALSE(c.FileRead(name));
    EXPECT_EQ(c.GetElementsCount(), 0);
    EXPECT_TRUE(c.DrawOrder().empty());
}

TEST_F(Maps, LineFeedsAloneDoNotEndALine) {
    const std::string marker = "\xC5\xC2";
    support::WriteBytes(folder / "lf.rgn", "3|0,50/0,50|A|1|0,0,0,0|1|2|3|" + marker +
                                               "\n3|0,9/0,9|B|2|0,0,0,0|1|2|3|" + marker + "\n");
    TRGN& c = Place();
    std::u16string name = Wide(folder / "lf.rgn");
    EXPECT_TRUE(c.FileRead(name));
    ASSERT_EQ(c.GetElementsCount(), 1);
    EXPECT_EQ(ElementOf(c, 1)->GetCaption(), u"A");
}

// A region table with room for kRoom more regions than live now, for the test's length.
class RegionRoom {
public:
    static constexpr int32_t kRoom = 40;
    RegionRoom() : m_previous(gdi::SetRegionCapacity(uint32_t(gdi::LiveRegionCount()) + kRoom)) {}
    ~RegionRoom() { gdi::SetRegionCapacity(m_previous); }

    // One-pixel rectangles in a row, pixel (i, 0) for element i + 1.
    static std::vector<ElementRecord> Row(int32_t count) {
        std::vector<ElementRecord> row;
        for (int32_t x = 0; x < count; ++x)
            row.push_back(rgn_test::Record(plgRectangle, {{x, 0}, {x + 1, 1}}));
        return row;
    }

    // The first kRoom elements each own the region of their pixel at the zoom; the rest hold 0.
    static void ExpectOwnRegionsOrNone(TRGN& c, int32_t zoom) {
        std::set<HRGN> seen;
        for (int32_t i = 1; i <= c.GetElementsCount(); ++i) {
            SCOPED_TRACE(testing::Message() << "element " << i << " at zoom " << zoom);
            const HRGN region = ElementOf(c, i)->GetHandle();
            if (i > kRoom) {
                EXPECT_EQ(region, 0u);
                continue;
            }
            ASSERT_NE(region, 0u);
            EXPECT_TRUE(seen.insert(region).second) << "shared";
            EXPECT_EQ(RegionBox(region), (RECT{(i - 1) * zoom, 0, i * zoom, zoom}));
        }
    }

private:
    uint32_t m_previous;
};

// More elements than regions: those past the room hold 0 and the reading reports it, the
// others keep regions of their own through a zoom; nothing is left behind.
TEST_F(Maps, AMapPastTheRegionTableFailsToReadAndSharesNoRegion) {
    TRGN& c = Place();
    const RegionRoom room;
    std::u16string full = Wide(folder / "full.rgn"), past = Wide(folder / "past.rgn");
    support::WriteBytes(folder / "full.rgn", rgn::FormatMapFile(RegionRoom::Row(RegionRoom::kRoom)));
    support::WriteBytes(folder / "past.rgn", rgn::FormatMapFile(RegionRoom::Row(RegionRoom::kRoom + 10)));

    EXPECT_TRUE(c.FileRead(full));
    RegionRoom::ExpectOwnRegionsOrNone(c, 1);
    EXPECT_FALSE(c.FileRead(past));
    ASSERT_EQ(c.GetElementsCount(), RegionRoom::kRoom + 10);
    RegionRoom::ExpectOwnRegionsOrNone(c, 1);
    c.PutZoomFactor(2); // each old region goes before its new one is made
    RegionRoom::ExpectOwnRegionsOrNone(c, 2);

    // The data string skips the step as it skips any other.
    c.PutZoomFactor(1);
    EXPECT_TRUE(c.SetPLGData(rgn::FormatPLGData(RegionRoom::Row(RegionRoom::kRoom + 10))).IsEmpty());
    RegionRoom::ExpectOwnRegionsOrNone(c, 1);
}

// A map file of a few bytes may hold outlines 23 million rows tall. The one whose sides move a
// pixel every thousands of rows is read at once; the one whose sides move every third row
// would need millions of boxes, so it keeps no region and the reading reports it. The map
// still saves as it was read.
TEST_F(Maps, TallOutlinesAreReadAtOnceAndOneTooLargeKeepsNoRegion) {
    constexpr int32_t kTall = 23000000;
    const std::vector<ElementRecord> map = {
        rgn_test::Record(plgNormal, {{0, 0}, {200, 0}, {1200, kTall}, {1000, kTall}}, u"slanted"),
        rgn_test::Record(plgNormal, {{0, 0}, {200, 0}, {200 + kTall / 3, kTall}, {kTall / 3, kTall}},
                         u"sliver"),
    };
    const std::string bytes = rgn::FormatMapFile(map);
    support::WriteBytes(folder / "tall.rgn", bytes);
    TRGN& c = Place();
    std::u16string tall = Wide(folder / "tall.rgn"), saved = Wide(folder / "saved.rgn");
    EXPECT_FALSE(c.FileRead(tall));
    ASSERT_EQ(c.GetElementsCount(), 2);
    EXPECT_EQ(RegionBox(ElementOf(c, 1)->GetHandle()), (RECT{0, 0, 1200, kTall}));
    EXPECT_EQ(ElementOf(c, 2)->GetHandle(), 0u);
    EXPECT_TRUE(c.FileSave(saved));
    EXPECT_EQ(support::ReadBytes(folder / "saved.rgn"), bytes);
}

class FailedSave : public Maps {
protected:
    void SetUp() override {
        Maps::SetUp();
        support::WriteBytes(folder / "map.rgn", kOld);
    }
    // The old file is as it was, and nothing else is in its folder.
    void ExpectUntouched() {
        EXPECT_EQ(support::ReadBytes(folder / "map.rgn"), kOld);
        EXPECT_EQ(folder.EntryCount(), 1u);
    }
    std::u16string name = Wide(folder / "map.rgn");
    static constexpr const char* kOld = "old content\r\n";
};

TEST_F(FailedSave, AnElementWithoutAPointArrayLeavesTheOldFile) {
    TRGN& c = WithMap(MapWithEveryKind());
    ElementOf(c, 4)->PutRegData(ole::Variant(u"not points"));
    EXPECT_FALSE(c.FileSave(name));
    ExpectUntouched();
}

TEST_F(FailedSave, AFolderThatCannotBeWrittenLeavesTheOldFile) {
    TRGN& c = WithMap(MapWithEveryKind());
    ::chmod(folder.Path().c_str(), 0500);
    const bool writable = ::access(folder.Path().c_str(), W_OK) == 0;
    const bool saved = !writable && c.FileSave(name);
    ::chmod(folder.Path().c_str(), 0700);
    if (writable) GTEST_SKIP() << "the folder stays writable for this user";
    EXPECT_FALSE(saved);
    ExpectUntouched();
}

TEST_F(Maps, SavingWhereNoFileCanBeFails) {
    TRGN& c = WithMap(MapWithEveryKind());
    std::u16string inMissingFolder = Wide(folder / "no" / "map.rgn");
    EXPECT_FALSE(c.FileSave(inMissingFolder));
    EXPECT_EQ(folder.EntryCount(), 0u);
    // The new file is written in full and then cannot take the place of a folder.
    std::filesystem::create_directory(folder / "taken.rgn");
    std::u16string onAFolder = Wide(folder / "taken.rgn");
    EXPECT_FALSE(c.FileSave(onAFolder));
    EXPECT_EQ(folder.EntryCount(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.rgn"));
}

TEST_F(Maps, SavingThroughALinkReplacesTheFileItLeadsTo) {
    TRGN& c = WithMap(MapWithEveryKind());
    support::TempFolder elsewhere;
    support::WriteBytes(elsewhere / "real.rgn", "old");
    std::filesystem::create_symlink(elsewhere / "real.rgn", folder / "link.rgn");
    std::u16string name = Wide(folder / "link.rgn");
    EXPECT_TRUE(c.FileSave(name));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.rgn"));
    EXPECT_EQ(support::ReadBytes(elsewhere / "real.rgn"), rgn::FormatMapFile(MapWithEveryKind()));
    EXPECT_EQ(folder.EntryCount(), 1u);
    EXPECT_EQ(elsewhere.EntryCount(), 1u);
}

// A file without any write bit is read-only for every user, the superuser too.
TEST_F(FailedSave, AReadOnlyFileIsRefused) {
    TRGN& c = WithMap(MapWithEveryKind());
    std::filesystem::permissions(folder / "map.rgn", std::filesystem::perms(0444));
    EXPECT_FALSE(c.FileSave(name));
    ExpectUntouched();
}

// A save killed at any moment leaves the old map or the new one whole and no partial file.
// Only a kill between naming the finished file and renaming it leaves that complete file
// under its side name, which the next save removes.
TEST_F(FailedSave, AKilledSaveLeavesTheOldMapOrTheNewOneAndNoPartialFile) {
    std::vector<ElementRecord> map;
    for (int32_t i = 0; i < 20000; ++i)
        map.push_back({plgNormal, {{i, 0}, {i + 50, 0}, {i + 25, 25}, {i, 40}, {i + 9, 7}}, u"Place", i,
                       {}, 0x80FFFF, 0xFF, 50});
    TRGN& c = WithMap(map);
    const std::string saved = rgn::FormatMapFile(map);
    const std::filesystem::path side = folder / ".map.rgn.saving";
    auto saveInChild = [&] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(c.FileSave(name) ? 0 : 1);
        return child;
    };

    // How long a whole save takes, so the kills spread over it and a little past it.
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    const pid_t timed = saveInChild();
    ASSERT_EQ(::waitpid(timed, &status, 0), timed);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto whole = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(support::ReadBytes(folder / "map.rgn"), saved);

    std::mt19937 rng(23);
    std::uniform_int_distribution<int64_t> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(whole).count() * 5 / 4);
    int interrupted = 0;
    for (int round = 0; round < 60; ++round) {
        support::WriteBytes(folder / "map.rgn", kOld);
        const pid_t child = saveInChild();
        std::this_thread::sleep_for(std::chrono::microseconds(moment(rng)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string now = support::ReadBytes(folder / "map.rgn");
        ASSERT_TRUE(now == kOld || now == saved) << "round " << round << ": " << now.size() << " bytes";
        interrupted += now == kOld;
        const size_t sideFiles = std::filesystem::exists(side) ? 1 : 0;
        if (sideFiles) {
            EXPECT_EQ(support::ReadBytes(side), saved) << "round " << round;
        }
        ASSERT_EQ(folder.EntryCount(), 1u + sideFiles) << "round " << round;
    }
    EXPECT_GT(interrupted, 0); // some kills came before the end
    EXPECT_TRUE(c.FileSave(name));
    EXPECT_EQ(folder.EntryCount(), 1u);
}

} // namespace
