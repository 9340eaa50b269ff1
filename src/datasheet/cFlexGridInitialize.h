#pragma once
// Lays out the data worksheet's grid fgData and keeps its header captions in step with the
// current row: MSHFlexGrid_Initialize prepares a fresh grid once, GridHeader (re)writes the
// captions and every column width from the one column table of DataGridColumns, GridDataLabel
// writes the unit captions of the input columns for the current row's type and format, and
// ColumnHeaders captions and places the 22 header boxes txtFGHeader(0..21) that float over
// header rows 0 and 1.
//
// The class holds nothing but FooterRows: a fresh instance serves every operation.
#include <array>
#include <optional>
#include <string>

namespace forms {
class Form;
class Grid;
}  // namespace forms

class cFlexGridInitialize {
public:
  // Number of header boxes over the grid.
  static constexpr int kHeaderBoxes = 22;

  void FooterRows(int value) { m_footerRows = value; }
  int FooterRows() const { return m_footerRows; }

  // Prepares a fresh grid: FooterRows + 4 rows (3 header rows, one data row numbered "1", the
  // footer rows with two blanks in column 0), alignments, captions and widths, row 0 300 twips
  // high, the footer block and the data row's compiled cells grey (&HE0E0E0), the latter italic,
  // the fill style left on the whole selection, the current cell on the data row's Id.
  // bInitializing is True while the routine moves the current cell. A failing step is reported
  // in a warning box and the next step runs.
  void MSHFlexGrid_Initialize(forms::Grid& fgData, bool Multiselect, bool ShowComments,
                              bool& bInitializing);
  // Captions of header rows 0 to 2 and the width of every column; with ShowComments the
  // comments column takes the rest of the grid's width.
  void GridHeader(forms::Grid& fgData, bool Multiselect, bool ShowComments);
  // Captions and places the header boxes txtFGHeader(0..21) of the worksheet form over its grid
  // fgData, and writes the unit captions of the compiled columns for the current row's type.
  void ColumnHeaders(forms::Form& MyForm);
  // Unit captions (header row 2) of input columns 4 to 7 and the captions of columns 8 and 10
  // for the current row's data type and format.
  void GridDataLabel(forms::Grid& fgData);

  // --- the plain functions behind ColumnHeaders -------------------------------------------------
  // What one header box shows. caption is empty (nullopt) where the caption is left as it was;
  // the box is moved to (left, top, width, height) only when move is true.
  struct HeaderBox {
    std::optional<std::string> caption;
    bool visible = false;
    bool move = false;
    int left = 0, top = 0, width = 0, height = 0;
  };
  // Captions, places (in the container's twips, from the grid's Left and Top) and visibility of
  // the 22 boxes for the grid as it stands: its current row's Type cell, its scrolling, column
  // widths, row heights and size.
  static std::array<HeaderBox, kHeaderBoxes> HeaderBoxes(const forms::Grid& fgData);
  // Writes the element and unit captions of the compiled columns 15 to 19 and 22 to 26 (header
  // rows 1 and 2) for a data type text.
  static void WriteCompiledCaptions(forms::Grid& fgData, const std::string& typeText);

private:
  int m_footerRows = 0;
};
