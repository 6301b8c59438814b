/*
 * Turns records into the bytes of a map file and back. When writing, each line is built directly
 * in the writer's block, which goes to the sink as it fills; Finish has to be called after the
 * last Add, since nothing else hands on the remainder. When reading, lines are pulled one by one
 * through a single reader, because a failed step falls back on the previous record's value.
 */
#include "control/MapFile.h"

#include "control/MapRecord.h"
#include "control/MapRecordReader.h"
#include "platform/core/CodePage.h"
#include "platform/host/LineReader.h"

#include <algorithm>

namespace rgn {

namespace {

bool IsAscii(std::u16string_view text) {
    // Any unit at or above 0x80 leaves a high bit in the OR: 0x41 with 0x0415 gives 0x0455. An
    // empty text counts as ASCII.
    char16_t bits = 0;
    for (const char16_t c : text)
        bits |= c;
    return bits < 0x80;
}

} // namespace

MapLineWriter::MapLineWriter(Sink sink, size_t blockSize)
    : m_sink(std::move(sink)), m_block(std::make_unique_for_overwrite<char[]>(blockSize)),
      m_capacity(blockSize), m_asciiKept(core::AnsiKeepsAscii()), m_marker(core::WideToAnsi(kMarker)) {}

// NOTE: a line is made where it goes, and a caption in ASCII is not converted at all: lines
// made as strings of their own, converted character by character through the code page's
// table and copied into the file's buffer, took half of a 100 000-element save.
void MapLineWriter::Add(const RecordFields& record) {
    char* at = nullptr;
    if (!m_asciiKept) {
        m_line = core::WideToAnsi(FormatRecord(record)); // the marker too
        at = std::copy(m_line.begin(), m_line.end(), Room(m_line.size() + 2));
    } else {
        const size_t ending = m_marker.size() + 2;
        if (IsAscii(record.caption)) {
            // The room is an upper bound: four points and a five-character caption ask for (8 + 9)
            // * 12 + 2 + 5 + 1 = 212, plus the marker and line end.
            at = WriteAsciiFields(Room(FieldsRoom(record, record.caption.size()) + ending), record);
        } else {
            m_line = core::WideToAnsi(record.caption);
            at = WriteFields(Room(FieldsRoom(record, m_line.size()) + ending), record, m_line);
        }
        at = std::copy(m_marker.begin(), m_marker.end(), at);
    }
    at = std::copy_n("\r\n", 2, at);
    // Counts only what was written, so the next line overwrites the unused room.
    m_size = size_t(at - m_block.get());
}

void MapLineWriter::Finish() {
    if (m_size == 0) return;
    m_sink(std::string_view(m_block.get(), m_size));
    m_size = 0;
}

char* MapLineWriter::Room(size_t size) {
    if (m_size + size > m_capacity) {
        // The block must be handed on before it is replaced or refilled, or its lines would be
        // lost. Finish leaves m_size at 0, so the size alone then decides whether a larger block
        // is needed.
        Finish();
        if (size > m_capacity) {
            m_block = std::make_unique_for_overwrite<char[]>(size);
            m_capacity = size;
        }
    }
    return m_block.get() + m_size;
}

std::string FormatMapFile(std::span<const ElementRecord> records) {
    std::string bytes;
    // The view points into a block that is reused, so the sink has to copy it during the call.
    MapLineWriter lines([&](std::string_view block) { bytes += block; });
    for (const ElementRecord& record : records)
        lines.Add(FieldsOf(record));
    lines.Finish();
    return bytes;
}

bool ReadMapLines(const std::function<bool(std::string& line)>& next, const RecordSink& add) {
    MapRecordReader reader;
    std::string line;
    try {
        while (next(line))
            if (auto record = reader.ReadAnsi(line)) add(std::move(*record));
    } catch (const core::RuntimeError&) {
        return false;
    }
    // Each record that is not blank resets the error state, so a failure skipped in a middle line
    // no longer counts here.
    return !reader.HasPendingError();
}

MapFileContent ReadMapFile(std::string_view bytes) {
    MapFileContent content;
    host::LineReader lines(bytes);
    content.complete =
        ReadMapLines([&](std::string& line) { return lines.Next(line); },
                     [&](ElementRecord&& record) { content.records.push_back(std::move(record)); });
    return content;
}

} // namespace rgn
