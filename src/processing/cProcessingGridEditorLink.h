#pragma once
// What the worksheet's other parts and the data worksheet ask of the processing grid's editor
// (cProcessingGridEditor implements it): the highlight of the current row, the sort by results and
// the Frohlich colouring, the index editor's row, column and text, and the values of a row's Mohr
// point. The worksheet hands it to the parts that use the grid and returns it from GridEditor().
#include <string>

#include "processing/MohrPointValues.h"

class cProcessingGridEditorLink {
 public:
  virtual ~cProcessingGridEditorLink() = default;

  // The values of a grid row that the Mohr point of the highlighted datum is drawn from.
  virtual MohrPointValues MohrValuesOfRow(int row) const = 0;
  // The grid holds the focus (the Edit menu's Copy copies indexes then).
  virtual bool GridHasFocus() const = 0;
  // The row whose index the editor writes, and the index column it writes (14 when loaded).
  virtual int EditRow() const = 0;
  virtual int EditCol() const = 0;
  // The pointer is over the column titles: a double click sorts, the row highlight waits.
  virtual bool ColHeaderZone() const = 0;
  virtual void ColHeaderZone(bool v) = 0;
  virtual void FgHighlightRowNew() = 0;
  virtual void FgUnhighlightRow(int row) = 0;
  // The results column of the tab in front, in the direction the View menu asks, when sorting by
  // results is on.
  virtual void SortResultsColumn() = 0;
  virtual void FrohlichColor() = 0;
  // An editor that is open writes its text (the grid leaves its cell).
  virtual void DataNew_LeaveCell() = 0;

  // The index editor is open over the grid (a typed digit opened it; a commit, Escape or the
  // grid's focus closes it).
  virtual bool EditorOpen() const = 0;
  // Sets the editor's text as the grid does on a move, without marking the indexes changed.
  virtual void SetEditorTextQuietly(const std::string& text) = 0;
  // An index text the grid takes: empty, or major 0-99, the separator, minor 0-9.
  virtual bool IndexTextAcceptable(const std::string& text) const = 0;
};
