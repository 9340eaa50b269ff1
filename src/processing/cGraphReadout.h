#pragma once
// The read-out of a graph under the pointer: the picture under the cursor, its index in its
// control array and the cursor in its own scale shown while a button is held on it, and the grid
// row of the datum picked on it (0: none). The pointer implements it; the right dihedron's
// commands, whose net shows the read-out and offers the picked datum, are handed it.
namespace forms {
class PictureBox;
}

class cGraphReadout {
 public:
  virtual ~cGraphReadout() = default;

  virtual void DisplayCursorPosition(forms::PictureBox& pct, int Index, float X, float Y) = 0;
  virtual const int& ClosestDataRow() const = 0;
};
