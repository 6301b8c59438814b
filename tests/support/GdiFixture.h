#pragma once
// A 16x16 white memory DC for drawing tests, with ASCII pictures of its pixels; every
// test ends with the live counts where they started.
#include "platform/gdi/Gdi.h"
#include "tests/support/LiveCountTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace support {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

class GdiFixture : public LiveCountTest {
protected:
    static constexpr int kSize = 16;

    explicit GdiFixture(int width = kSize, int height = kSize) : width(width), height(height) {}

    void SetUp() override {
        LiveCountTest::SetUp();
        dc = CreateCompatibleDC(0);
        bitmap = CreateCompatibleBitmap(dc, width, height);
        m_oldBitmap = SelectObject(dc, bitmap);
        Clear(kWhite);
    }

    void TearDown() override {
        SelectObject(dc, m_oldBitmap);
        EXPECT_TRUE(DeleteObject(bitmap));
        EXPECT_TRUE(DeleteDC(dc));
        LiveCountTest::TearDown();
    }

    void Clear(COLORREF color) {
        HBRUSH brush = CreateSolidBrush(color);
        RECT all{0, 0, width, height};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }

    // One character per pixel: '.' white, '#' black, 'r' red, '?' anything else.
    [[nodiscard]] std::vector<std::string> Picture() const {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                COLORREF c = GetPixel(dc, x, y);
                row += c == kWhite ? '.' : c == kBlack ? '#' : c == kRed ? 'r' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Every pixel, for before/after comparisons.
    [[nodiscard]] std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(GetPixel(dc, x, y));
        return pixels;
    }

    // The smallest box holding every pixel that is not `background`; empty if none.
    [[nodiscard]] RECT BoxOfPixelsNot(COLORREF background) const {
        RECT box{width, height, 0, 0};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (GetPixel(dc, x, y) != background)
                    box = RECT{std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                               std::max(box.Bottom, y + 1)};
        return box.Right > box.Left ? box : RECT{};
    }

    // A 16x16 picture drawn in `rows` (top rows only; the rest must be white).
    static std::vector<std::string> Expect(std::vector<std::string> rows) {
        rows.resize(kSize, std::string(kSize, '.'));
        for (std::string& row : rows)
            row.resize(kSize, '.');
        return rows;
    }

    const int width;
    const int height;
    HDC dc = 0;
    HBITMAP bitmap = 0;

private:
    HGDIOBJ m_oldBitmap = 0;
};

} // namespace support

inline std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.Left << "," << r.Top << ")-(" << r.Right << "," << r.Bottom << ")";
}

namespace support {

inline std::string Joined(const std::vector<std::string>& rows) {
    std::string out = "\n";
    for (const std::string& r : rows)
        out += r + "\n";
    return out;
}

} // namespace support
