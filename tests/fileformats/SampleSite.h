#pragma once
// A small site used by the data-file tests: a few rows of different kinds, subset nodes,
// solutions and minor groups, with texts that carry delimiters, a degree sign, accented
// letters and a character outside Windows-1252.
#include <string>

#include "DataFileTestSupport.h"

namespace testdata {

// Fixed-column solution parameters: method tag, three axes, R and Psi.
inline const std::string kParams0 = "ROptim: 12/045  75/210  05/315  0,50  0,30";
inline const std::string kParams1 = "PBT   : 08/100  80/250  03/010  0,25  0,10";

inline void FillSampleGrid(forms::Grid& g) {
  ShapeGrid(g, 5);
  // A fault with striae and the compiled columns of a validated row.
  SetRow(g, 3, {"001", "11", "1", "45", "120", "30", "150", "N", "C", "2,0", "2", "2", "1,0",
                "striae; clear, \"good\"", "45", "120", "30", "150", "N", "1,0", "1,0", "",
                "", "", "", "", "", "", "30", "45", "-90", "90", "", "", "", "", "75", "300",
                "10", "30", "12", "120", "30", "120", "0,5", "NF", "14"});
  // A deleted row and a row with one orientation cell: neither is written.
  SetRow(g, 4, {"002", "11", "1", "50", "130", "40", "160"});
  g.TextMatrix(4, 0, "IsDeleted");
  SetRow(g, 5, {"003", "11", "4", "60"});
  // Conjugate planes with the second compiled set.
  SetRow(g, 6, {"004", "11", "2", "60", "090", "55", "270", "X", "P", "1,5", "1", "3", "0,3",
                "caf\xC3\xA9 \xCE\xA9", "60", "090", "55", "270", "N", "0,3", "0,3", "55", "270",
                "00", "000", "I", "0,3", "0,3"});
  SetRow(g, 7, {"A12", "11", "4", "10", "200", "", "", "", "S", "2,0", "2", "2", "1,0",
                "bedding\ttab"});
}

inline void FillSampleMembers(cDataSheetFileIO& o) {
  o.PrimaryNodeLabel(0, "Initial; data");
  o.PrimaryNodeColor(0, 255);
  o.PrimaryNodeChecked(0, true);
  o.SecondaryNodeLabel(53, "Minor \xC3\xA9");
  o.SecondaryNodeColor(53, 65280);
  o.PrimaryNodeChecked(12, true);  // selected only
  o.nSolutions(1);
  o.Solution(0, {"Current solution", kParams0, "1,0 1,1", "12", "first; try", "9\t1\t2,5"});
  o.Solution(1, {"Sol 2", kParams1, "0,3", "8", "45\xC2\xB0 \xE2\x86\x92 north", ""});
  for (int j = 0; j < 10; ++j) {
    o.SubsetLabel(j, "group " + std::to_string(j));
    o.SubsetSelect(j, j % 2 == 0);
    o.SubsetColor(j, 1000 * j);
  }
}

inline SiteProperties SampleSite() {
  SiteProperties p;
  p[0] = "PRJ;1";
  p[1] = "Outcrop \"A\"";
  p[2] = "Vall\xC3\xA9" "e, north";
  p[3] = "Ann\tBob";
  p[4] = "12/05/2024";
  p[5] = "13/05/2024";
  p[6] = "2W";
  p[7] = "12,5";                 // longitude
  p[8] = "45\xC2\xB0" "30'N";    // latitude
  p[9] = "good";
  p[10] = "Jurassic";
  p[11] = "limestone";
  p[12] = "fold limb";
  p[13] = "Miocene";
  p[14] = "30";
  p[15] = "11";
  return p;
}

}  // namespace testdata
