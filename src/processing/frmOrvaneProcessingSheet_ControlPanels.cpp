// The results panels of the processing worksheet: where the labels of the optimisation, P-B-T
// and right dihedron results sit in their frames, with their titles. CreateProcessingSheetControls
// calls PlaceProcessingResultsPanels once the inventory's controls exist.
#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "processing/ProcessingSheetControls.h"

namespace {

// The optimisation panel: the results of the current tensor under the stress frame, three title
// and value pairs a row; the separation counts in their frame; the uncertainty table; and the
// Mohr tab's copies of the function, its mean, the Mohr distance, the data-type match and the
// used-data ratio. Titles are labels of the lblShear and lblShearAlpha arrays; the members the table
// does not name show nothing and stay hidden.
struct PanelPlace {
  const char* name;
  int index;
  const char* in;
  const char* caption;
  int l, t, w, h;
};

constexpr const char* RO = "fraRotationalOptimisation";
constexpr const char* SEP = "fraShearDataOptimSep(0)";
constexpr const char* UNC = "fraUncertainties";
constexpr const char* MOHR = "fraMohr";

// The results band: rows 240 apart from 1995; pairs at 90, 1395 and 2700, the title 660 wide
// and its value 585 wide after it.
constexpr int Row(int r) { return 1995 + 240 * r; }
constexpr int Title(int pair) { return 90 + 1305 * pair; }
constexpr int Value(int pair) { return Title(pair) + 690; }
constexpr int TW = 660, VW = 585, RH = 195;

// The uncertainty table: columns (left, width) and rows 255 apart from 240.
constexpr int kUncLeft[] = {120, 540, 1500, 2280, 2940};
constexpr int kUncWidth[] = {360, 900, 720, 600, 600};
constexpr int UncRow(int r) { return 240 + 255 * r; }

#define UNC_CELL(name, index, caption, row, col) \
  {name, index, UNC, caption, kUncLeft[col], UncRow(row), kUncWidth[col], 240}

const PanelPlace kOptimisationPanel[] = {
    // Function: mean, standard deviation, maximum.
    {"lblShear", 57, RO, "F", Title(0), Row(0), TW, RH},
    {"lblShear", 58, RO, "", Value(0), Row(0), VW, RH},
    {"lblShear", 8, RO, "s.d.", Title(1), Row(0), TW, RH},
    {"lblShear", 59, RO, "", Value(1), Row(0), VW, RH},
    {"lblShear", 9, RO, "max.", Title(2), Row(0), TW, RH},
    {"lblShear", 60, RO, "", Value(2), Row(0), VW, RH},
    // Misfit angle: mean, standard deviation, maximum.
    {"lblShearAlpha", 0, RO, "Misfit", Title(0), Row(1), TW, RH},
    {"lblShearAlpha", 1, RO, "", Value(0), Row(1), VW, RH},
    {"lblShearAlpha", 2, RO, "s.d.", Title(1), Row(1), TW, RH},
    {"lblShearAlpha", 3, RO, "", Value(1), Row(1), VW, RH},
    {"lblShearAlpha", 4, RO, "max.", Title(2), Row(1), TW, RH},
    {"lblShearAlpha", 5, RO, "", Value(2), Row(1), VW, RH},
    // Friction angle, Mohr distance, data-type match.
    {"lblShear", 13, RO, "Phi", Title(0), Row(2), TW, RH},
    {"lblShear", 61, RO, "", Value(0), Row(2), VW, RH},
    {"lblShear", 14, RO, "MohrD", Title(1), Row(2), TW, RH},
    {"lblShear", 52, RO, "", Value(1), Row(2), VW, RH},
    {"lblShear", 16, RO, "DTm", Title(2), Row(2), TW, RH},
    {"lblShear", 47, RO, "", Value(2), Row(2), VW, RH},
    // Quality ranks and their criteria.
    {"lblShear", 33, RO, "QRwsm", Title(0), Row(3), TW, RH},
    {"lblShearQRValue", 4, RO, "", Value(0), Row(3), VW, RH},
    {"lblShear", 36, RO, "QRt", Title(1), Row(3), TW, RH},
    {"lblShearQRValue", 7, RO, "", Value(1), Row(3), VW, RH},
    {"lblShear", 19, RO, "n/nt", Title(2), Row(3), TW, RH},
    {"lblShearQRValue", 1, RO, "", Value(2), Row(3), VW, RH},
    {"lblShear", 20, RO, "CLw", Title(0), Row(4), TW, RH},
    {"lblShearQRValue", 2, RO, "", Value(0), Row(4), VW, RH},
    {"lblShear", 21, RO, "DTw", Title(1), Row(4), TW, RH},
    {"lblShearQRValue", 3, RO, "", Value(1), Row(4), VW, RH},
    {"lblShear", 23, RO, "Plen", Title(2), Row(4), TW, RH},
    {"lblShearQRValue", 5, RO, "", Value(2), Row(4), VW, RH},
    {"lblShear", 24, RO, "Slen", Title(0), Row(5), TW, RH},
    {"lblShearQRValue", 6, RO, "", Value(0), Row(5), VW, RH},
    // Horizontal stresses and the deviations.
    {"lblShear", 25, RO, "SHmax", Title(1), Row(5), TW, RH},
    {"lblShearSHmaxValue", 0, RO, "", Value(1), Row(5), VW, RH},
    {"lblShear", 27, RO, "SH s.d.", Title(2), Row(5), TW, RH},
    {"lblShearSHmaxValue", 1, RO, "", Value(2), Row(5), VW, RH},
    {"lblShear", 28, RO, "Shmin", Title(0), Row(6), TW, RH},
    {"lblShearShminValue", -1, RO, "", Value(0), Row(6), VW, RH},
    {"lblShear", 31, RO, "R' s.d.", Title(1), Row(6), TW, RH},
    {"lblShear", 26, RO, "", Value(1), Row(6), VW, RH},
    {"lblShear", 30, RO, "Valid", Title(2), Row(6), TW, RH},
    {"lblShearValidDataValue", -1, RO, "", Value(2), Row(6), VW, RH},
    // The regime (in words in its title's tool tip), and the data used.
    {"lblShear", 15, RO, "Stress Regime", Title(0), Row(7), TW + VW - 30, RH},
    {"lblShearWSMRegimeValue", -1, RO, "", Value(1) - 300, Row(7), VW, RH},
    {"lblShear", 29, RO, "n", Title(2), Row(7), TW, RH},
    {"lblShearSelectedDataValue", -1, RO, "", Value(2), Row(7), VW, RH},

    // Separation: the threshold, the ratio used, the two counts and the final subset.
    {"lblShear", 37, SEP, "Final subset", 2220, 990, 900, RH},
    {"lblShearDataAfterSeparationValue", -1, SEP, "0", 3180, 990, 555, RH},
    {"lblShear", 17, SEP, "Mean F +", 120, 1335, 1035, RH},
    {"lblFunctionTreshold", -1, SEP, "", 1200, 1335, 615, RH},
    {"lblShear", 32, SEP, "Used data", 1920, 1335, 855, RH},
    {"lblShearUsedDataRatio", 0, SEP, "0", 2820, 1335, 735, RH},
    {"lblShear", 34, SEP, "Compatible", 120, 1575, 855, RH},
    {"lblShearCompatibleData", -1, SEP, "", 1020, 1575, 495, RH},
    {"lblShear", 35, SEP, "Non compatible", 1620, 1575, 1155, RH},
    {"lblShearNonCompatibleData", -1, SEP, "", 2820, 1575, 495, RH},

    // The uncertainty table: headings, row titles and values (11 and 19 are no cells).
    UNC_CELL("lblShearUncValue", 0, "Stress Axis", 0, 1),
    UNC_CELL("lblShear", 41, "Av. Unc.", 0, 2),
    UNC_CELL("lblShear", 49, "1\xcf\x83", 0, 3),
    UNC_CELL("lblShear", 50, "Ang.", 0, 4),
    UNC_CELL("lblShear", 39, "\xcf\x83" "1", 1, 0),
    UNC_CELL("lblShear", 22, "\xcf\x83" "2", 2, 0),
    UNC_CELL("lblShear", 18, "\xcf\x83" "3", 3, 0),
    UNC_CELL("lblShear", 40, "R'", 4, 0),
    UNC_CELL("lblShear", 42, "SH", 5, 0),
    UNC_CELL("lblShear", 46, "Diff.", 4, 4),
    UNC_CELL("lblShearUncValue", 1, "", 1, 1),
    UNC_CELL("lblShearUncValue", 2, "", 1, 2),
    UNC_CELL("lblShearUncValue", 3, "", 1, 3),
    UNC_CELL("lblShearUncValue", 16, "", 1, 4),
    UNC_CELL("lblShearUncValue", 4, "", 2, 1),
    UNC_CELL("lblShearUncValue", 5, "", 2, 2),
    UNC_CELL("lblShearUncValue", 6, "", 2, 3),
    UNC_CELL("lblShearUncValue", 17, "", 2, 4),
    UNC_CELL("lblShearUncValue", 7, "", 3, 1),
    UNC_CELL("lblShearUncValue", 8, "", 3, 2),
    UNC_CELL("lblShearUncValue", 9, "", 3, 3),
    UNC_CELL("lblShearUncValue", 18, "", 3, 4),
    UNC_CELL("lblShearUncValue", 10, "", 4, 1),
    UNC_CELL("lblShearUncValue", 12, "", 4, 3),
    UNC_CELL("lblShearUncValue", 13, "", 5, 1),
    UNC_CELL("lblShearUncValue", 14, "", 5, 2),
    UNC_CELL("lblShearUncValue", 15, "", 5, 3),
    UNC_CELL("lblShearUncValue", 20, "", 5, 4),

    // The Mohr tab's copies, low in its frame.
    {"lblShear", 62, MOHR, "F", 120, 5760, 495, RH},
    {"lblShear", 63, MOHR, "", 660, 5760, 615, RH},
    {"lblShear", 38, MOHR, "MohrD", 1380, 5760, 660, RH},
    {"lblShear", 55, MOHR, "", 2085, 5760, 615, RH},
    {"lblShear", 43, MOHR, "DTm", 120, 6000, 495, RH},
    {"lblShear", 48, MOHR, "", 660, 6000, 615, RH},
    {"lblShear", 44, MOHR, "Used data", 1380, 6000, 855, RH},
    {"lblShearUsedDataRatio", 1, MOHR, "0", 2280, 6000, 735, RH},
};
#undef UNC_CELL

// The P-B-T panel: the counts, the mean kinematic axes with their Rm and cone angles and the
// stress axes in a table of p, b and t columns, then the deviations, R, the horizontal stresses
// and the quality ranks in title and value pairs; the separation threshold and counts in their
// frame. Titles are labels of the lblPBTan array (its member 32 is the subset combo's caption);
// lblPBTValue(19), whose tool tip tells the regime in words, titles the regime.
constexpr const char* PBT = "fraPBT(0)";
constexpr const char* PBTSEP = "fraPBT(1)";
constexpr int kAxisCol[] = {90, 1020, 1980, 2940};
constexpr int AW = 900, ATW = 930;
// Rows 240 apart under the counts' row.
constexpr int DRow(int r) { return 300 + 240 * r; }

const PanelPlace kPBTPanel[] = {
    {"lblPBTan", 0, PBT, "Data Selected", 90, 300, 1095, RH},
    {"lblPBTValue", 0, PBT, "0", 1200, 300, 600, RH},
    {"lblPBTan", 1, PBT, "Valid", 1830, 300, 420, RH},
    {"lblPBTValue", 16, PBT, "0", 2265, 300, 600, RH},
    {"lblPBTan", 2, PBT, "Used", 2895, 300, 420, RH},
    {"lblPBTValue", 31, PBT, "0", 3330, 300, 585, RH},
    {"lblPBTan", 3, PBT, "p", kAxisCol[1], DRow(1), AW, RH},
    {"lblPBTan", 4, PBT, "b", kAxisCol[2], DRow(1), AW, RH},
    {"lblPBTan", 5, PBT, "t", kAxisCol[3], DRow(1), AW, RH},
    {"lblPBTan", 6, PBT, "Mean axis", kAxisCol[0], DRow(2), ATW, RH},
    {"lblPBTValue", 1, PBT, "", kAxisCol[1], DRow(2), AW, RH},
    {"lblPBTValue", 2, PBT, "", kAxisCol[2], DRow(2), AW, RH},
    {"lblPBTValue", 3, PBT, "", kAxisCol[3], DRow(2), AW, RH},
    {"lblPBTan", 7, PBT, "Rm", kAxisCol[0], DRow(3), ATW, RH},
    {"lblPBTValue", 7, PBT, "", kAxisCol[1], DRow(3), AW, RH},
    {"lblPBTValue", 8, PBT, "", kAxisCol[2], DRow(3), AW, RH},
    {"lblPBTValue", 9, PBT, "", kAxisCol[3], DRow(3), AW, RH},
    {"lblPBTan", 8, PBT, "Cone angle", kAxisCol[0], DRow(4), ATW, RH},
    {"lblPBTValue", 10, PBT, "", kAxisCol[1], DRow(4), AW, RH},
    {"lblPBTValue", 11, PBT, "", kAxisCol[2], DRow(4), AW, RH},
    {"lblPBTValue", 12, PBT, "", kAxisCol[3], DRow(4), AW, RH},
    {"lblPBTan", 9, PBT, "\xcf\x83" "1, 2, 3", kAxisCol[0], DRow(5), ATW, RH},
    {"lblPBTValue", 4, PBT, "", kAxisCol[1], DRow(5), AW, RH},
    {"lblPBTValue", 5, PBT, "", kAxisCol[2], DRow(5), AW, RH},
    {"lblPBTValue", 6, PBT, "", kAxisCol[3], DRow(5), AW, RH},
    // Deviations of the data from the axes: mean, standard deviation, maximum.
    {"lblPBTan", 10, PBT, "Dev.", Title(0), DRow(6), TW, RH},
    {"lblPBTValue", 13, PBT, "", Value(0), DRow(6), VW, RH},
    {"lblPBTan", 11, PBT, "s.d.", Title(1), DRow(6), TW, RH},
    {"lblPBTValue", 14, PBT, "", Value(1), DRow(6), VW, RH},
    {"lblPBTan", 12, PBT, "max.", Title(2), DRow(6), TW, RH},
    {"lblPBTValue", 15, PBT, "", Value(2), DRow(6), VW, RH},
    {"lblPBTan", 13, PBT, "R", Title(0), DRow(7), TW, RH},
    {"lblPBTValue", 17, PBT, "", Value(0), DRow(7), VW, RH},
    {"lblPBTan", 14, PBT, "R'", Title(1), DRow(7), TW, RH},
    {"lblPBTValue", 18, PBT, "", Value(1), DRow(7), VW, RH},
    {"lblPBTan", 15, PBT, "n/nt", Title(2), DRow(7), TW, RH},
    {"lblPBTValue", 20, PBT, "", Value(2), DRow(7), VW, RH},
    {"lblPBTan", 16, PBT, "SHmax", Title(0), DRow(8), TW, RH},
    {"lblPBTValue", 33, PBT, "", Value(0), DRow(8), VW, RH},
    {"lblPBTan", 17, PBT, "SH s.d.", Title(1), DRow(8), TW, RH},
    {"lblPBTValue", 35, PBT, "", Value(1), DRow(8), VW, RH},
    {"lblPBTan", 18, PBT, "Shmin", Title(2), DRow(8), TW, RH},
    {"lblPBTValue", 34, PBT, "", Value(2), DRow(8), VW, RH},
    {"lblPBTan", 19, PBT, "CLw", Title(0), DRow(9), TW, RH},
    {"lblPBTValue", 21, PBT, "", Value(0), DRow(9), VW, RH},
    {"lblPBTan", 20, PBT, "DTw", Title(1), DRow(9), TW, RH},
    {"lblPBTValue", 22, PBT, "", Value(1), DRow(9), VW, RH},
    {"lblPBTan", 21, PBT, "QRw", Title(2), DRow(9), TW, RH},
    {"lblPBTValue", 23, PBT, "", Value(2), DRow(9), VW, RH},
    {"lblPBTan", 22, PBT, "Plen", Title(0), DRow(10), TW, RH},
    {"lblPBTValue", 24, PBT, "", Value(0), DRow(10), VW, RH},
    {"lblPBTan", 23, PBT, "Slen", Title(1), DRow(10), TW, RH},
    {"lblPBTValue", 25, PBT, "", Value(1), DRow(10), VW, RH},
    {"lblPBTan", 24, PBT, "QRt", Title(2), DRow(10), TW, RH},
    {"lblPBTValue", 26, PBT, "", Value(2), DRow(10), VW, RH},
    {"lblPBTValue", 19, PBT, "Stress Regime", Title(0), DRow(11), TW + VW - 30, RH},
    {"lblPBTValue", 32, PBT, "", Value(1) - 300, DRow(11), VW, RH},

    // Separation: the threshold, the two counts and the share of the initial data kept.
    {"lblPBTan", 25, PBTSEP, "Mean Dev.+ ", 120, 990, 960, RH},
    {"lblPBTan", 26, PBTSEP, "= ", 1080, 990, 300, RH},
    {"lblPBTValue", 27, PBTSEP, "", 1440, 990, 735, RH},
    {"lblPBTan", 27, PBTSEP, "Compatible", 120, 1245, 900, RH},
    {"lblPBTValue", 28, PBTSEP, "0", 1080, 1245, 495, RH},
    {"lblPBTan", 28, PBTSEP, "Non compatible", 1785, 1245, 1200, RH},
    {"lblPBTValue", 29, PBTSEP, "0", 3000, 1245, 495, RH},
    {"lblPBTan", 29, PBTSEP, "Used data", 120, 1500, 900, RH},
    {"lblPBTValue", 30, PBTSEP, "0", 1080, 1500, 735, RH},
};

// The right dihedron panel: under the counts, the stress axes as counted (raw), orthogonalised,
// with the node numbers, counting values and angles at sigma 1 and 3; then R, R', the counting
// deviation, the horizontal stresses and the quality ranks in title and value pairs; then the
// uncertainties of the trial tensors. Titles are unused members of the lblDieder array;
// lblDiederStressTensorType, whose tool tip tells the regime in words, titles the regime.
constexpr const char* DR = "fraDiederResults";
constexpr int kSigmaCol[] = {90, 480, 1170, 1860, 2370, 3000};
constexpr int kSigmaW[] = {360, 660, 660, 480, 600, 600};
constexpr int kDUncCol[] = {90, 1110, 1860, 2610};
constexpr int kDUncW[] = {990, 720, 720, 900};

#define SIGMA_CELL(name, index, caption, row, col) \
  {name, index, DR, caption, kSigmaCol[col], DRow(row), kSigmaW[col], RH}
#define DUNC_CELL(name, index, caption, row, col) \
  {name, index, DR, caption, kDUncCol[col], DRow(row), kDUncW[col], RH}

const PanelPlace kDiederPanel[] = {
    SIGMA_CELL("lblDieder", 2, "Raw", 1, 1),
    SIGMA_CELL("lblDieder", 3, "Orthog", 1, 2),
    SIGMA_CELL("lblDieder", 4, "Nbr.", 1, 3),
    SIGMA_CELL("lblDieder", 5, "C.V.", 1, 4),
    SIGMA_CELL("lblDieder", 6, "C.A.", 1, 5),
    SIGMA_CELL("lblDieder", 7, "\xcf\x83" "1", 2, 0),
    SIGMA_CELL("lblDieder", 8, "\xcf\x83" "2", 3, 0),
    SIGMA_CELL("lblDieder", 9, "\xcf\x83" "3", 4, 0),
    SIGMA_CELL("lblRawSigma", 1, "", 2, 1),
    SIGMA_CELL("lblRawSigma", 2, "", 3, 1),
    SIGMA_CELL("lblRawSigma", 3, "", 4, 1),
    SIGMA_CELL("lblOrthogSigma", 1, "", 2, 2),
    SIGMA_CELL("lblOrthogSigma", 2, "", 3, 2),
    SIGMA_CELL("lblOrthogSigma", 3, "", 4, 2),
    SIGMA_CELL("lblNbrPoints", 1, "", 2, 3),
    SIGMA_CELL("lblNbrPoints", 3, "", 4, 3),
    SIGMA_CELL("lblCV", 1, "", 2, 4),
    SIGMA_CELL("lblCV", 2, "", 3, 4),
    SIGMA_CELL("lblCV", 3, "", 4, 4),
    SIGMA_CELL("lblCA", 1, "", 2, 5),
    SIGMA_CELL("lblCA", 3, "", 4, 5),
    // R and R' with its spread over the trial tensors; the counting deviation.
    {"lblDieder", 10, DR, "R", Title(0), DRow(5), TW, RH},
    {"lblDiederRvalue", -1, DR, "", Value(0), DRow(5), VW, RH},
    {"lblDieder", 11, DR, "R'", Title(1), DRow(5), TW, RH},
    {"lblDiederRPrimeValue", 0, DR, "", Value(1), DRow(5), VW, RH},
    {"lblDieder", 12, DR, "R' s.d.", Title(2), DRow(5), TW, RH},
    {"lblDiederRPrimeValue", 1, DR, "", Value(2), DRow(5), VW, RH},
    {"lblDieder", 13, DR, "C.D.", Title(0), DRow(6), TW, RH},
    {"lblDiederCDmean", -1, DR, "", Value(0), DRow(6), VW, RH},
    {"lblDieder", 14, DR, "s.d.", Title(1), DRow(6), TW, RH},
    {"lblDiederCDSD", -1, DR, "", Value(1), DRow(6), VW, RH},
    {"lblDieder", 15, DR, "max.", Title(2), DRow(6), TW, RH},
    {"lblDiederCDmax", -1, DR, "", Value(2), DRow(6), VW, RH},
    {"lblDieder", 16, DR, "SHmax", Title(0), DRow(7), TW, RH},
    {"lblDiederSHmaxValue", 0, DR, "", Value(0), DRow(7), VW, RH},
    {"lblDieder", 17, DR, "SH s.d.", Title(1), DRow(7), TW, RH},
    {"lblDiederSHmaxValue", 1, DR, "", Value(1), DRow(7), VW, RH},
    {"lblDieder", 26, DR, "Shmin", Title(2), DRow(7), TW, RH},
    {"lblDiederShminValue", -1, DR, "", Value(2), DRow(7), VW, RH},
    // Quality ranks and their criteria.
    {"lblDieder", 27, DR, "n/nt", Title(0), DRow(8), TW, RH},
    {"lblDiederQRValue", 1, DR, "", Value(0), DRow(8), VW, RH},
    {"lblDieder", 28, DR, "CLw", Title(1), DRow(8), TW, RH},
    {"lblDiederQRValue", 2, DR, "", Value(1), DRow(8), VW, RH},
    {"lblDieder", 29, DR, "DTw", Title(2), DRow(8), TW, RH},
    {"lblDiederQRValue", 3, DR, "", Value(2), DRow(8), VW, RH},
    {"lblDieder", 30, DR, "Plen", Title(0), DRow(9), TW, RH},
    {"lblDiederQRValue", 5, DR, "", Value(0), DRow(9), VW, RH},
    {"lblDieder", 31, DR, "Slen", Title(1), DRow(9), TW, RH},
    {"lblDiederQRValue", 6, DR, "", Value(1), DRow(9), VW, RH},
    {"lblDieder", 32, DR, "QRw", Title(2), DRow(9), TW, RH},
    {"lblDiederQRValue", 4, DR, "", Value(2), DRow(9), VW, RH},
    {"lblDieder", 33, DR, "QRt", Title(0), DRow(10), TW, RH},
    {"lblDiederQRValue", 7, DR, "", Value(0), DRow(10), VW, RH},
    {"lblDiederStressTensorType", -1, DR, "Stress Regime", Title(1), DRow(10), TW + VW - 30, RH},
    {"lblDiederWSMRegimeValue", -1, DR, "", Value(2) - 300, DRow(10), VW, RH},
    // The uncertainties: the solution, the trial tensors' mean and its cone angle per axis; the
    // mean R' and its deviation; the solution's SHmax, their mean and its deviation.
    DUNC_CELL("lblDieder", 34, "Uncertainties", 11, 0),
    DUNC_CELL("lblDieder", 35, "Solution", 11, 1),
    DUNC_CELL("lblDieder", 36, "Mean", 11, 2),
    DUNC_CELL("lblDieder", 37, "Cone, s.d.", 11, 3),
    DUNC_CELL("lblDieder", 38, "\xcf\x83" "1", 12, 0),
    DUNC_CELL("lblDieder", 39, "\xcf\x83" "2", 13, 0),
    DUNC_CELL("lblDieder", 40, "\xcf\x83" "3", 14, 0),
    DUNC_CELL("lblDieder", 41, "R'", 15, 0),
    DUNC_CELL("lblDieder", 42, "SH", 16, 0),
    DUNC_CELL("lblDiederUncValue", 1, "", 12, 1),
    DUNC_CELL("lblDiederUncValue", 2, "", 12, 2),
    DUNC_CELL("lblDiederUncValue", 3, "", 12, 3),
    DUNC_CELL("lblDiederUncValue", 4, "", 13, 1),
    DUNC_CELL("lblDiederUncValue", 5, "", 13, 2),
    DUNC_CELL("lblDiederUncValue", 6, "", 13, 3),
    DUNC_CELL("lblDiederUncValue", 7, "", 14, 1),
    DUNC_CELL("lblDiederUncValue", 8, "", 14, 2),
    DUNC_CELL("lblDiederUncValue", 9, "", 14, 3),
    DUNC_CELL("lblDiederUncValue", 10, "", 15, 2),
    DUNC_CELL("lblDiederUncValue", 12, "", 15, 3),
    DUNC_CELL("lblDiederUncValue", 13, "", 16, 1),
    DUNC_CELL("lblDiederUncValue", 14, "", 16, 2),
    DUNC_CELL("lblDiederUncValue", 15, "", 16, 3),
};
#undef SIGMA_CELL
#undef DUNC_CELL

forms::Control* ContainerNamed(forms::Form& f, const std::string& written) {
  std::string name = written;
  int index = -1;
  if (auto p = name.find('('); p != std::string::npos) {
    index = std::stoi(name.substr(p + 1));
    name = name.substr(0, p);
  }
  return f.Find(name, index);
}

}  // namespace

// Places the results panels' labels (`panel`: those created for them; a title a table names that
// the design has not created is made here); the ones no table names show nothing and are hidden.
void PlaceProcessingResultsPanels(forms::Form& f, const std::vector<forms::Control*>& panel) {
  std::vector<const forms::Control*> placed;
  auto place = [&](std::span<const PanelPlace> table) {
    for (const PanelPlace& p : table) {
      forms::Control* box = ContainerNamed(f, p.in);
      if (!box) throw std::logic_error(std::string("container ") + p.in + " of " + p.name + " not created");
      auto* existing = dynamic_cast<forms::Label*>(f.Find(p.name, p.index));
      auto& l = existing ? *existing : f.Add<forms::Label>(p.name, p.index);
      l.Container(box);
      l.Move(p.l, p.t, p.w, p.h);
      if (*p.caption) l.Caption(p.caption);
      placed.push_back(&l);
    }
  };
  place(kOptimisationPanel);
  place(kPBTPanel);
  place(kDiederPanel);
  for (forms::Control* c : panel)
    if (std::find(placed.begin(), placed.end(), c) == placed.end()) c->Visible(false);
}
