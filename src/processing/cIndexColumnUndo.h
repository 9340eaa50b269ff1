#pragma once
// The one-level undo of an index column, a value the processing worksheet owns: a command that
// rewrites the working (or temporary) indexes first copies that column into the rows' undo column
// under the caption the Edit menu's Undo will show; the Undo writes the copy back into the column
// it came from; the solutions ask whether a copy is held. Its observers hear each copy taken, with
// its caption, after the rows hold it.
//
//   cIndexColumnUndo undo;
//   undo.Observe([](const std::string& caption) { ... });  // the Edit menu shows the caption
//   undo.Take(rows, ProcessingGridColumns::colWorkingIndex, "Undo Reject data");
//   undo.Restore(rows);                                      // the indexes as they were
#include <string>
#include <utility>

#include "datamodel/GridColumns.h"
#include "engines/ObserverList.h"

class cProcessingRows;

class cIndexColumnUndo {
 public:
  using Observer = ObserverList<const std::string&>::Observer;

  // Every row's text of `column` (the working or the temporary index) copied into its undo
  // column, as one change of the rows; a copy held before is replaced.
  void Take(cProcessingRows& rows, int column, const std::string& caption);
  // Each row's copy written back into the column it was taken from (a row without a copy keeps
  // its index), as one change of the rows; no copy is held afterwards.
  void Restore(cProcessingRows& rows);

  // Whether a copy is held, the column it was taken from and the caption it was taken under.
  bool Held() const { return held_; }
  int Column() const { return column_; }
  const std::string& Caption() const { return caption_; }

  // Adds an observer of the copies taken; returns its id for Forget.
  int Observe(Observer observer) { return taken_.Add(std::move(observer)); }
  void Forget(int id) { taken_.Forget(id); }

 private:
  bool held_ = false;
  int column_ = ProcessingGridColumns::colWorkingIndex;
  std::string caption_;
  ObserverList<const std::string&> taken_;
};
