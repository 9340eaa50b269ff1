/*
 * Supplies the file lists of the Save As and Append dialogs and links Save As entries with
 * extensions both ways: an entry's number gives the extension to write, and a path's extension
 * gives the entry to propose. Numbers start at 1 in the order of the filter, so the filter text,
 * the extension table and the list in FilterIndexOf must change together.
 */
#include "datasheet/cDataSheetFile.h"
#include "geometry/cOrvaneFileName.h"

namespace {

// The Save As list: the chosen entry gives the extension and the format.
const char* const kSaveAsFilter =
    "OVX (Orvane) (*.ovx)|*.ovx|"
    "Dat (DOS Orvane) (*.dat)|*.dat|"
    "Excel (Orvane Excel) (*.xlsx)|*.xlsx|"
    "CSV (Orvane Comma delimited) (*.csv)|*.csv|"
    "TXT (Orvane Tab delimited) (*.txt)|*.txt|"
    "TSV (Orient Tab delimited) (*.tsv)|*.tsv|"
    "SG2PS (Kessaly program) (*.rgf)|*.rgf|";
const char* const kSaveAsExtensions[7] = {".ovx", ".dat", ".xlsx", ".csv", ".txt", ".tsv", ".rgf"};

// Has no .tsv entry, so from the sixth entry on its numbers differ from those of the Save As list.
const char* const kAppendFilter =
    "OVX (Orvane) (*.ovx)|*.ovx|"
    "Dat (DOS Orvane) (*.dat)|*.dat|"
    "Excel (Orvane Excel)(*.xlsx)|*.xlsx|"
    "CSV (Orvane Comma delimited) (*.csv)|*.csv|"
    "TXT (Orvane Tab delimited) (*.txt)|*.txt|"
    "SG2PS (Kessaly program) (*.rgf)|*.rgf|"
    "Bln (Surfer) (*.bln)|*.bln|"
    "DXF (*.dxf)|*.dxf|"
    "All Orvane files (*.xlsx;*.dat;*.csv;*.txt;*.rgf;*.bln;*.dxf) |*.xlsx;*.dat;*.csv;*.txt;*.rgf;*.bln;*.dxf|"
    "All files (*.*)|*.*";

}  // namespace

const char* cDataSheetFile::SaveAsFilter() { return kSaveAsFilter; }

const char* cDataSheetFile::SaveAsExtension(int index) {
  // An index outside 1 to 7 gives an empty text instead of reading past the table.
  return index >= 1 && index <= 7 ? kSaveAsExtensions[index - 1] : "";
}

const char* cDataSheetFile::AppendFilter() { return kAppendFilter; }

int cDataSheetFile::FilterIndexOf(const std::string& upperExt) {
  const char* const exts[7] = {".OVX", ".DAT", ".XLS", ".CSV", ".TXT", ".TSV", ".RGF"};
  for (int i = 0; i < 7; ++i)
    if (upperExt == exts[i] || (i == 2 && upperExt == ".XLSX")) return i + 1;
  return 0;
}

std::string cDataSheetFile::SafeFileName(const std::string& text) { return cOrvaneFileName::SafeFileName(text); }
