#include "engine/physics/HeightBounds.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Sizes are compared with a little room, so a ray grazing a sample is left to the exact test.
constexpr float kRoom = 1e-3f;
// Fields larger than this many blocks on a side share blocks of several cells.
constexpr int kMaxBlocksOnASide = 256;

}  // namespace

void HeightBounds::Build(int columns, int rows, const float* heights, float minHeight, float maxHeight) {
    m_Low.clear();
    m_High.clear();
    if (columns < 2 || rows < 2 || !heights) return;
    m_Columns = columns - 1;
    m_Rows = rows - 1;
    m_MidHeight = (minHeight + maxHeight) * 0.5f;
    m_Block = std::max(1, (std::max(m_Columns, m_Rows) + kMaxBlocksOnASide - 1) / kMaxBlocksOnASide);
    m_BlockColumns = (m_Columns + m_Block - 1) / m_Block;
    m_BlockRows = (m_Rows + m_Block - 1) / m_Block;
    m_Low.assign(size_t(m_BlockColumns) * size_t(m_BlockRows), INFINITY);
    m_High.assign(m_Low.size(), -INFINITY);
    // A cell's triangles lie between its four corner samples, so a block takes the samples on its
    // edges as well as inside it.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const float h = heights[size_t(r) * size_t(columns) + size_t(c)];
            const int br0 = std::max(0, (r - 1) / m_Block), br1 = std::min(m_BlockRows - 1, r / m_Block);
            const int bc0 = std::max(0, (c - 1) / m_Block), bc1 = std::min(m_BlockColumns - 1, c / m_Block);
            for (int br = br0; br <= br1; ++br) {
                for (int bc = bc0; bc <= bc1; ++bc) {
                    const size_t i = size_t(br) * size_t(m_BlockColumns) + size_t(bc);
                    m_Low[i] = std::min(m_Low[i], h);
                    m_High[i] = std::max(m_High[i], h);
                }
            }
        }
    }
}

bool HeightBounds::MayMeet(float ax, float ay, float az, float bx, float by, float bz) const {
    if (empty()) return true;
    // Into cells from the grid's first sample, and heights as the samples hold them.
    const float halfColumns = float(m_Columns) * 0.5f, halfRows = float(m_Rows) * 0.5f;
    const float x0 = std::min(ax, bx) + halfColumns - kRoom, x1 = std::max(ax, bx) + halfColumns + kRoom;
    const float z0 = std::min(az, bz) + halfRows - kRoom, z1 = std::max(az, bz) + halfRows + kRoom;
    // Written so that a NaN anywhere leaves the question to the exact test.
    if (!(x0 <= x1 && z0 <= z1 && ay == ay && by == by)) return true;
    if (x1 < 0 || z1 < 0 || x0 > float(m_Columns) || z0 > float(m_Rows)) return false;  // off the grid
    // Non-negative here, so the conversions round down.
    const int c0 = int(std::max(x0, 0.0f)) / m_Block, c1 = int(std::min(x1, float(m_Columns - 1))) / m_Block;
    const int r0 = int(std::max(z0, 0.0f)) / m_Block, r1 = int(std::min(z1, float(m_Rows - 1))) / m_Block;
    float low = INFINITY, high = -INFINITY;
    for (int r = r0; r <= r1; ++r) {
        const size_t row = size_t(r) * size_t(m_BlockColumns);
        for (int c = c0; c <= c1; ++c) {
            low = std::min(low, m_Low[row + size_t(c)]);
            high = std::max(high, m_High[row + size_t(c)]);
        }
    }
    const float y0 = std::min(ay, by) + m_MidHeight, y1 = std::max(ay, by) + m_MidHeight;
    const float room = kRoom * (1.0f + std::max(std::fabs(low), std::fabs(high)));
    return y1 >= low - room && y0 <= high + room;
}

}  // namespace eng
