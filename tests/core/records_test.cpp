// The records' bytes are the save files: their sizes and the index of a cell.
#include "core/records.h"

#include <gtest/gtest.h>

TEST(Records, SizesMatchTheSaveFiles) {
  EXPECT_EQ(sizeof(Level), 1213844u);
  EXPECT_EQ(sizeof(Character), 2764u);
  EXPECT_EQ(sizeof(Monster), 26676u);
  EXPECT_EQ(sizeof(Item), 72u);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(&level) % 8, 0u);
}

TEST(Records, CellIndexPutsXOutermost) {
  EXPECT_EQ(Cell(0, 0), 0);
  EXPECT_EQ(Cell(0, 1), 1);
  EXPECT_EQ(Cell(1, 0), 81);
  EXPECT_EQ(Cell(80, 80), 81 * 81 - 1);
}
