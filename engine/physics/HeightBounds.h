// The lowest and highest sample of each block of cells of a height field. A ray that passes wholly
// above or below the ground under it meets none of its triangles, and most rays near a lake bottom
// do, so they are turned away here before the triangle walk.
#pragma once

#include <vector>

namespace eng {

class HeightBounds {
  public:
    // columns x rows samples, row by row; the grid's middle and its mid height are the origin of the
    // space MayMeet reads, one unit a cell across and one unit of height up.
    void Build(int columns, int rows, const float* heights, float minHeight, float maxHeight);
    bool empty() const { return m_Low.empty(); }
    // Whether the segment from a to b (in that space) may meet the surface: false only when no cell
    // under it reaches its heights.
    bool MayMeet(float ax, float ay, float az, float bx, float by, float bz) const;

  private:
    int m_Columns = 0, m_Rows = 0;  // cells, one fewer than samples
    int m_Block = 1;                // cells a block is wide
    int m_BlockColumns = 0, m_BlockRows = 0;
    float m_MidHeight = 0;
    std::vector<float> m_Low, m_High;
};

}  // namespace eng
