// A data workbook (.xlsx) in the layout the data worksheet writes, made with libxlsxwriter a row
// at a time for the tests and benchmarks of large workbooks: the site block, the three heading
// rows, `dataRows` fault-slip rows from row 23 (Ids "000001" on, every cell a text as the program
// writes them), then the subset block (one set) and the solution block (one solution).
#pragma once

#include <xlsxwriter.h>

#include <cstdio>
#include <string>

namespace testsupport {

// The rows the blocks after the data take: an empty row, Begin, the column names, one set, End,
// Begin, one solution, End.
constexpr int kDataWorkbookBlockRows = 8;

inline bool WriteDataWorkbook(const std::string& path, int dataRows) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* wb = workbook_new_opt(path.c_str(), &options);
  if (!wb) return false;
  lxw_worksheet* ws = workbook_add_worksheet(wb, "Data");
  const auto put = [ws](int row, int col, const char* text) {
    worksheet_write_string(ws, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(col - 1), text,
                           nullptr);
  };
  put(1, 1, "EXCEL Orvane Data File");
  char buf[64];
  for (int k = 0; k < 16; ++k) {
    std::snprintf(buf, sizeof buf, "value %d", k);
    put(3 + k, 6, buf);
  }
  put(20, 1, "   Fault-slip data");
  put(22, 1, " Id ");
  const int last = 22 + dataRows;
  for (int r = 23; r <= last; ++r) {
    const int k = r - 22;
    const int dip = 10 + k % 80, dir = (k * 37) % 360, pl = k % 60, az = (k * 53) % 360;
    std::snprintf(buf, sizeof buf, "%06d", k);
    put(r, 1, buf);
    put(r, 2, "11");
    put(r, 3, "1");
    std::snprintf(buf, sizeof buf, "%02d", dip);
    put(r, 4, buf);
    put(r, 15, buf);
    std::snprintf(buf, sizeof buf, "%03d", dir);
    put(r, 5, buf);
    put(r, 16, buf);
    std::snprintf(buf, sizeof buf, "%02d", pl);
    put(r, 6, buf);
    put(r, 17, buf);
    std::snprintf(buf, sizeof buf, "%03d", az);
    put(r, 7, buf);
    put(r, 18, buf);
    put(r, 8, "N");
    put(r, 9, "C");
    put(r, 10, "2,0");
    put(r, 13, "1,0");
    std::snprintf(buf, sizeof buf, "site %d wall", k % 97);
    put(r, 14, buf);
    put(r, 19, "NS");
    put(r, 20, "1,0");
    put(r, 21, "1,0");
  }
  int r = last + 2;
  put(r++, 1, "Begin Subset Properties");
  put(r, 1, "Index");
  put(r, 2, "Label");
  put(r, 3, "Color Code");
  put(r++, 4, "Selected");
  put(r, 1, "Set_01");
  put(r, 2, "the first set");
  put(r, 3, "255");
  put(r++, 4, "-1");
  put(r++, 1, "End Subset Properties");
  put(r++, 1, "Begin Solution Properties");
  put(r, 1, "Current solution");
  put(r++, 9, "kept");
  put(r, 1, "End Solution Properties");
  return workbook_close(wb) == LXW_NO_ERROR;
}

}  // namespace testsupport
