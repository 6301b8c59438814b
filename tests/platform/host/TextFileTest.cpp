#include "platform/host/TextFile.h"

#include "platform/core/RuntimeError.h"
#include "platform/host/FileErrors.h"
#include "platform/host/LineReader.h"
#include "platform/host/ReplaceFileWriter.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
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
            EXPECT_EQ(Lines(bytes, chunkSize), expected) << testing::PrintToString(bytes) << " chunk " << chunkSize;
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

TEST(ReplaceFileWriter, CommitReplacesTheWholeFile) {
    TempFolder folder;
    auto path = folder / "map.rgn";
    WriteBytes(path, "old content that is longer\r\n");
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    host::ReplaceFileWriter writer(path);
    writer.Print(u"\u0415\u0412");
    writer.Write("raw");
    EXPECT_EQ(ReadBytes(path), "old content that is longer\r\n"); // nothing shows before the commit
    writer.Commit();
    EXPECT_EQ(ReadBytes(path), "\xC5\xC2\r\nraw");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST(ReplaceFileWriter, LargeContentIsWrittenWhole) {
    TempFolder folder;
    std::string expected;
    {
        host::ReplaceFileWriter writer(folder / "big");
        for (int i = 0; i < 20000; ++i) {
            std::string line = std::to_string(i) + "|0,50/0,50|caption";
            writer.Print(std::u16string(line.begin(), line.end()));
            expected += line + "\r\n";
        }
        writer.Commit();
    }
    EXPECT_EQ(ReadBytes(folder / "big"), expected);
}

TEST(ReplaceFileWriter, FailureLeavesTheOldFileAndNoPartialFile) {
    TempFolder folder;
    auto path = folder / "map.rgn";
    WriteBytes(path, "old\r\n");
    {
        // Abandoned half-way, as when building a line raises.
        host::ReplaceFileWriter writer(path);
        writer.Print(u"partial");
        EXPECT_TRUE(std::filesystem::exists(writer.TemporaryPath()));
    }
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_EQ(folder.EntryCount(), 1u);

    // The rename itself fails: a folder stands where the file should go.
    std::filesystem::create_directory(folder / "taken");
    std::filesystem::create_directory(folder / "taken" / "inside");
    host::ReplaceFileWriter blocked(folder / "taken");
    blocked.Print(u"x");
    EXPECT_NE(ErrorNumberOf([&] { blocked.Commit(); }), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken" / "inside"));
    EXPECT_EQ(folder.EntryCount(), 2u);
    EXPECT_NE(ErrorNumberOf([&] { blocked.Print(u"after"); }), 0);

    EXPECT_EQ(ErrorNumberOf([&] { host::ReplaceFileWriter(folder / "no" / "file"); }),
              host::kErrPathNotFound);
}

} // namespace
