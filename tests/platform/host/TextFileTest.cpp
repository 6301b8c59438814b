#include "platform/host/TextFile.h"

#include "platform/core/RuntimeError.h"
#include "platform/host/FileErrors.h"
#include "platform/host/LineReader.h"
#include "platform/host/ReplaceFileWriter.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using support::ReadBytes;
using support::TempFolder;
using support::WriteBytes;

std::vector<std::string> Lines(std::string_view bytes, size_t chunkSize) {
    std::vector<std::string> out;
    host::LineReader reader(bytes, chunkSize);
    std::string line;
    while (reader.Next(line))
        out.push_back(line);
    return out;
}

TEST(LineReader, LineEnds) {
    using L = std::vector<std::string>;
    const std::pair<std::string_view, L> cases[] = {
        {"", L{}},
        {"a\r\nb\r\n", L{"a", "b"}},
        {"a\rb\r", L{"a", "b"}},
        {"a\nb\nc", L{"a\nb\nc"}}, // a lone LF is part of the line
        {"a\r\nb", L{"a", "b"}},   // no final line end
        {"\r\n", L{""}},
        {"\r\n\r\n", L{"", ""}},
        {"\r\r\n", L{"", ""}},
        {"a\n\r\n", L{"a\n"}},
        {"a\r\n\nb", L{"a", "\nb"}}, // only one LF belongs to the line end
        {"\n", L{"\n"}},
    };
    // Chunks of one and two bytes cut every line end in two somewhere.
    for (size_t chunkSize : {size_t(1), size_t(2), size_t(3), host::LineReader::kChunkSize})
        for (const auto& [bytes, expected] : cases)
            EXPECT_EQ(Lines(bytes, chunkSize), expected)
                << testing::PrintToString(bytes) << " chunk " << chunkSize;
}

int ErrorNumberOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const core::RuntimeError& e) {
        return e.number;
    }
    return 0;
}

TEST(TextFile, WritesAnsiLinesAndReadsThemBack) {
    TempFolder folder;
    auto path = folder / "map.rgn";
    {
        host::TextFile out(path, host::OpenMode::Output);
        out.Print(u"3|0,50/0,50|\u041F\u0440\u0438\u043C\u0435\u0440|\u0415\u0412");
        out.Write(u"tail");
        out.Close();
    }
    EXPECT_EQ(ReadBytes(path), "3|0,50/0,50|\xCF\xF0\xE8\xEC\xE5\xF0|\xC5\xC2\r\ntail");
    host::TextFile in(path, host::OpenMode::Input);
    EXPECT_EQ(in.LineInput(), u"3|0,50/0,50|\u041F\u0440\u0438\u043C\u0435\u0440|\u0415\u0412");
    EXPECT_FALSE(in.Eof());
    EXPECT_EQ(in.LineInput(), u"tail");
    EXPECT_TRUE(in.Eof());
    EXPECT_EQ(ErrorNumberOf([&] { (void)in.LineInput(); }), host::kErrInputPastEnd);
    EXPECT_EQ(ErrorNumberOf([&] { in.Print(u"x"); }), host::kErrBadFileMode);
}

TEST(TextFile, EmptyFileIsAtItsEnd) {
    TempFolder folder;
    WriteBytes(folder / "empty", "");
    host::TextFile in(folder / "empty", host::OpenMode::Input);
    EXPECT_TRUE(in.Eof());
}

TEST(TextFile, AppendCreatesAndExtends) {
    TempFolder folder;
    auto path = folder / "log.txt";
    for (const char16_t* line : {u"one", u"two"}) {
        host::TextFile out(path, host::OpenMode::Append);
        out.Print(line);
    }
    EXPECT_EQ(ReadBytes(path), "one\r\ntwo\r\n");
    host::TextFile(path, host::OpenMode::Output).Close();
    EXPECT_EQ(ReadBytes(path), "");
}

TEST(TextFile, OpenAndKillErrors) {
    TempFolder folder;
    EXPECT_EQ(ErrorNumberOf([&] { host::TextFile(folder / "missing", host::OpenMode::Input); }),
              host::kErrFileNotFound);
    EXPECT_EQ(ErrorNumberOf([&] { host::TextFile(folder / "no" / "file", host::OpenMode::Output); }),
              host::kErrPathNotFound);
    EXPECT_EQ(ErrorNumberOf([&] { host::TextFile(folder.Path(), host::OpenMode::Append); }),
              host::kErrPathFileAccess);
    EXPECT_EQ(ErrorNumberOf([&] { host::Kill(folder / "missing"); }), host::kErrFileNotFound);
    WriteBytes(folder / "gone", "x");
    host::Kill(folder / "gone");
    EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
}

using Temporary = host::ReplaceFileWriter::Temporary;

// Both ways of writing the new file: unnamed, and under the side name where a file
// system has no unnamed files.
class ReplaceFileWriterTest : public testing::TestWithParam<Temporary> {
protected:
    TempFolder folder;
};

TEST_P(ReplaceFileWriterTest, CommitReplacesTheWholeFileKeepingItsMode) {
    auto path = folder / "map.rgn";
    WriteBytes(path, "old content that is longer\r\n");
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    host::ReplaceFileWriter writer(path, GetParam());
    writer.Print(u"\u0415\u0412");
    writer.Write("raw");
    EXPECT_EQ(ReadBytes(path), "old content that is longer\r\n"); // nothing shows before the commit
    // An unnamed file has no entry in the folder while it is written.
    EXPECT_EQ(folder.EntryCount(), GetParam() == Temporary::Unnamed ? 1u : 2u);
    writer.Commit();
    EXPECT_EQ(ReadBytes(path), "\xC5\xC2\r\nraw");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(folder.EntryCount(), 1u);
}

// Lines, and now and then two blocks larger than the writer's buffer: the first joins what
// is buffered, the second goes out from the caller's memory.
TEST_P(ReplaceFileWriterTest, LargeContentIsWrittenWhole) {
    std::string expected;
    {
        host::ReplaceFileWriter writer(folder / "big", GetParam());
        for (int i = 0; i < 20000; ++i) {
            std::string line = std::to_string(i) + "|0,50/0,50|caption";
            writer.Print(std::u16string(line.begin(), line.end()));
            expected += line + "\r\n";
            if (i % 5000 == 1)
                for (const char fill : {'a', 'b'}) {
                    const std::string block(100000 + size_t(i), char(fill + i % 7));
                    writer.Write(block);
                    expected += block;
                }
        }
        writer.Commit();
    }
    EXPECT_EQ(ReadBytes(folder / "big"), expected);
}

TEST_P(ReplaceFileWriterTest, FailureLeavesTheOldFileAndNoPartialFile) {
    auto path = folder / "map.rgn";
    WriteBytes(path, "old\r\n");
    {
        // Abandoned half-way, as when building a line raises.
        host::ReplaceFileWriter writer(path, GetParam());
        writer.Print(u"partial");
    }
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_EQ(folder.EntryCount(), 1u);

    // The rename itself fails: a folder stands where the file should go.
    std::filesystem::create_directory(folder / "taken");
    std::filesystem::create_directory(folder / "taken" / "inside");
    host::ReplaceFileWriter blocked(folder / "taken", GetParam());
    blocked.Print(u"x");
    EXPECT_NE(ErrorNumberOf([&] { blocked.Commit(); }), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken" / "inside"));
    EXPECT_EQ(folder.EntryCount(), 2u);
    EXPECT_NE(ErrorNumberOf([&] { blocked.Print(u"after"); }), 0);

    EXPECT_EQ(ErrorNumberOf([&] { host::ReplaceFileWriter(folder / "no" / "file", GetParam()); }),
              host::kErrPathNotFound);
}

TEST_P(ReplaceFileWriterTest, ASideFileAKilledSaveLeftGoesWithTheNextSave) {
    auto path = folder / "map.rgn";
    host::ReplaceFileWriter writer(path, GetParam());
    WriteBytes(writer.SidePath(), "left by a killed save");
    {
        host::ReplaceFileWriter next(path, GetParam());
        next.Write("new");
        next.Commit();
    }
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(folder.EntryCount(), 1u);
}

// Through links, relative and absolute, in a chain and to a file not there yet: the file at
// the end is replaced in its own folder, with its mode, and every link stays a link.
TEST_P(ReplaceFileWriterTest, SavingThroughLinksReplacesTheFileTheyLeadTo) {
    TempFolder elsewhere;
    const auto real = elsewhere / "real.rgn";
    WriteBytes(real, "old");
    std::filesystem::permissions(real, std::filesystem::perms(0604));
    std::filesystem::create_symlink(real, folder / "absolute");
    std::filesystem::create_symlink("absolute", folder / "chained");
    std::filesystem::create_symlink("../" + elsewhere.Path().filename().string() + "/real.rgn",
                                    folder / "relative");
    std::filesystem::create_symlink(elsewhere / "new.rgn", folder / "dangling");
    const std::pair<const char*, std::filesystem::path> cases[] = {
        {"absolute", real}, {"chained", real}, {"relative", real}, {"dangling", elsewhere / "new.rgn"}};
    for (const auto& [link, end] : cases) {
        host::ReplaceFileWriter writer(folder / link, GetParam());
        EXPECT_EQ(std::filesystem::weakly_canonical(writer.Target()), end) << link;
        writer.Write(link);
        writer.Commit();
        EXPECT_EQ(ReadBytes(end), link);
        EXPECT_TRUE(std::filesystem::is_symlink(folder / link)) << link;
    }
    EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms(0604));
    EXPECT_EQ(folder.EntryCount(), 4u);
    EXPECT_EQ(elsewhere.EntryCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Both, ReplaceFileWriterTest, testing::Values(Temporary::Unnamed, Temporary::Named),
                         [](const testing::TestParamInfo<Temporary>& info) {
                             return info.param == Temporary::Unnamed ? "Unnamed" : "Named";
                         });

TEST(ReplaceFileWriter, WriteRefusedByModeBitsOrByTheSystemsCheck) {
    const std::tuple<mode_t, bool, bool> cases[] = {
        {0644, true, false}, {0200, true, false}, {0002, true, false}, // any write bit will do
        {0444, true, true},  {0000, true, true},  {0555, true, true},  // the read-only attribute
        {0644, false, true},                                           // not this user's to write
    };
    for (auto [mode, access, refused] : cases)
        EXPECT_EQ(host::IsWriteRefused(mode, access), refused) << std::oct << mode << " " << access;
}

// Refused by its mode even for the superuser: error 70, the file as it was, nothing new.
TEST(ReplaceFileWriter, AReadOnlyFileIsRefused) {
    TempFolder folder;
    const auto path = folder / "map.rgn";
    WriteBytes(path, "old");
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    EXPECT_EQ(ErrorNumberOf([&] { host::ReplaceFileWriter writer(path); }), host::kErrPermissionDenied);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(folder.EntryCount(), 1u);
}

// A user who may write the folder but not the file is refused by the system's check: run as
// such a user in a child process when the tests may switch users.
TEST(ReplaceFileWriter, AnotherUsersFileIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "switching users needs the superuser";
    TempFolder folder;
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0777));
    const auto path = folder / "map.rgn";
    WriteBytes(path, "old");
    std::filesystem::permissions(path, std::filesystem::perms(0644));
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const int error = ErrorNumberOf([&] { host::ReplaceFileWriter writer(path); });
        ::_exit(error == host::kErrPermissionDenied ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(folder.EntryCount(), 1u);
}

// The superuser saving another user's file gives the new file that owner and group.
TEST(ReplaceFileWriter, TheOwnerIsKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file away needs the superuser";
    TempFolder folder;
    const auto path = folder / "map.rgn";
    WriteBytes(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    host::ReplaceFileWriter writer(path);
    writer.Write("new");
    writer.Commit();
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
}

} // namespace
