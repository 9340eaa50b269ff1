#pragma once
// Reads the cell values of a workbook's worksheets: .xlsx (a zip of XML members) through libzip
// and expat, legacy .xls through libfreexl. The kind is told by the file's first bytes, not by its
// name. Every cell comes back as a text: a number in its shortest decimal form with the
// process-wide decimal sign, a text as stored, an empty cell as the empty text; whether the
// cell held a number is kept beside it. The data file's reader takes the first worksheet row
// by row as it is unpacked (ReadFirstSheet), holding none of it; Open keeps every cell.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class cWorkbookReader {
 public:
  struct Cell {
    std::string text;
    bool numeric = false;
  };
  struct Sheet {
    std::string name;
    std::map<std::pair<int, int>, Cell> cells;  // (row, column), both from 1
    int lastRow = 0;
    int lastCol = 0;
    // The cell at (row, column), the empty cell when there is none.
    const Cell& At(int row, int col) const;
    const std::string& Text(int row, int col) const { return At(row, col).text; }
  };

  // A row of a worksheet as it is read: its number (from 1) and its cells from column 1 up to
  // its last filled one.
  struct Row {
    int number = 0;
    std::vector<Cell> cells;
    // The cell of a column (from 1), the empty cell past the row's last one.
    const Cell& At(int col) const;
    const std::string& Text(int col) const { return At(col).text; }
  };
  using RowFunction = std::function<void(const Row&)>;

  // The share of the worksheets read (0 to 1), reported as the reading goes on; false stops it.
  using ProgressFunction = std::function<bool(double)>;

  // Reads every worksheet; false with an error description when the file is no workbook, or
  // false with Cancelled() when the progress function asked to stop (no sheet is kept then).
  // Without firstSheetCells the first worksheet comes back with its name only.
  bool Open(const std::string& path, std::string& error, const ProgressFunction& progress = {},
            bool firstSheetCells = true);
  // Reads the first worksheet a row at a time, handing each row that holds a filled cell to
  // `row` in ascending order and keeping none of them; the other worksheets are not read.
  // Sheets() then holds the first worksheet's name, without cells. A worksheet whose rows come
  // out of order is refused. Fails as Open does.
  bool ReadFirstSheet(const std::string& path, std::string& error, const RowFunction& row,
                      const ProgressFunction& progress = {});
  bool Cancelled() const { return cancelled_; }
  const std::vector<Sheet>& Sheets() const { return sheets_; }

  // A number as a cell text: shortest decimal form, the process-wide decimal sign.
  static std::string NumberText(double value);

 private:
  bool OpenXlsx(const std::string& bytes, std::string& error);
  bool OpenXls(const std::string& path, const std::string& bytes, std::string& error);
  // Reports the share done; false (and Cancelled) once the progress function asked to stop.
  bool Going(double share);
  bool Start(const std::string& path, std::string& error, const ProgressFunction& progress);
  // Where a worksheet's cells go: into the sheet, or (the first one, when streamed) to the row
  // function a row at a time.
  std::vector<Sheet> sheets_;
  bool firstSheetCells_ = true;
  RowFunction stream_;
  ProgressFunction progress_;
  int percent_ = -1;
  bool cancelled_ = false;
};
