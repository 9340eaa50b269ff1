#pragma once
// A text box of the data worksheet that the Edit commands act on: the value box, the cell editor
// or one of the sixteen site-property boxes.

struct DataSheetBox {
  enum class Kind { Formula, Editor, Property };
  Kind kind = Kind::Formula;
  // The site property's number (0..15) for a site-property box.
  int property = 0;

  static DataSheetBox Formula() { return {Kind::Formula, 0}; }
  static DataSheetBox Editor() { return {Kind::Editor, 0}; }
  static DataSheetBox Property(int i) { return {Kind::Property, i}; }
};
