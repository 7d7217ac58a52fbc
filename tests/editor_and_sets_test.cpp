#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/CommandIds.h"
#include "tests/support/GameHarness.h"

// The board editor meeting the set commands: a drawing is only ever stored into the set it was
// started on, and no board is held for a set it was not drawn for.
namespace wyrm::test {
namespace {

constexpr int kCell = 14;  // the game window's cell size at 640 x 480

Point Centre(int x, int y, int cell = kCell) {
  return {x * cell + cell / 2, y * cell + cell / 2};
}

TEST(EditorAndSets, TheEditorKeepsItsCellSizeWhenTheGameWindowIsResized) {
  GameHarness h;
  GameWindow& g = *h.game;
  g.OnCommand(cmd::ModifyBoard);
  FakeOwnedWindow& editor = *h.host.OwnedWindows("Board").at(0);
  h.host.Resize(1280, 1024);
  ASSERT_NE(g.CellSize, kCell);

  editor.MouseDown(Centre(7, 7));
  editor.MouseUp(Centre(7, 7));
  BoardGrid expected = OpenField();
  expected[7][7] = Wall;
  EXPECT_EQ(g.EditGrid, expected);
  editor.Repaint();
  EXPECT_EQ(editor.surface.Pixel(Centre(7, 7).x, Centre(7, 7).y), kBlack);
  EXPECT_EQ(editor.surface.Pixel(Centre(7, 7, g.CellSize).x, Centre(7, 7, g.CellSize).y), kWhite);
  // The border's last column is still where the window's edge is.
  EXPECT_EQ(editor.surface.Pixel(30 * kCell + 1, 5 * kCell), kBlack);
}

}  // namespace
}  // namespace wyrm::test
