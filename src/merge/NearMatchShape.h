#pragma once

// A near match planted on a new board: a pair on an anchor cell and its right neighbour, and a
// third chip one swap away from joining them. The shape gives the third chip's offset from the
// anchor and the range of anchor cells that keeps all three on the visible board.
struct NearMatchShape {
  int x = 0;
  int y = 0;
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
};
