/*
 * Builds the tab-separated results of a method tab by joining blocks of fields: site, method
 * section, quality figures and options. The words and the values of a block are separate lists
 * tied by position alone, so a column added, moved or dropped in one must be changed in the other.
 * ResultsText picks the blocks by the tab's kind of results and keeps no state between calls.
 */
#include "processing/ResultsLine.h"

#include <initializer_list>
#include <vector>

#include "fileformats/mTextFile.h"

namespace ResultsLine {

namespace {

// Puts a Tab between fields and none after the last, and keeps empty fields: "a", "", "c" gives a,
// Tab, Tab, c. The Tab between two blocks is the caller's to add.
std::string Join(const std::vector<std::string>& fields) {
  std::string s;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) s += '\t';
    s += fields[i];
  }
  return s;
}

// Characters, not bytes: a degree sign counts as one.
std::string Right(const std::string& text, std::size_t n) {
  const std::u32string u = mTextFile::ToU32(text);
  return u.size() <= n ? text : mTextFile::FromU32(u.substr(u.size() - n));
}

std::vector<std::string> SiteWords() {
  return {"SiteID", "Long", "Lat", "Location", "Stratigraphy", "Structure", "Comment", "Solution", "Subset"};
}

// Same order as SiteWords; Context goes under the heading Stratigraphy.
std::vector<std::string> SiteValues(const Site& s) {
  return {s.Id, s.Long, s.Lat, s.Location, s.Context, s.Structure, s.Comment, s.Solution, s.Subsets};
}

const char* const kQualityWords[] = {"n/nt", "CLw", "DTw", "QRw", "Plen", "Slen", "QRt"};

// Twenty columns common to the inversion tabs, then eleven of the tab's own: fields 10 to 40,
// after the nine of the site.
std::vector<std::string> InversionWords(ProcessingTab tab) {
  std::vector<std::string> w = {"Method", "n",  "nt",     "S1pl",   "S1az",   "S2pl",   "S2az",
                                "S3pl",   "S3az", "R",    "R'",     "SHmax",  "Shmin",  "S1_StD",
                                "S2_StD", "S3_StD", "R'_StD", "SH_StD", "Reg", "Stress Regime"};
  std::vector<std::string> more;
  if (tab == ProcessingTab::PbtAxes) more = {"AngDev", "Std.Dev.", "max."};
  if (tab == ProcessingTab::RightDihedron) more = {"CD", "CD_StD", "max.", "C.Val.", "N CVmin", "N CVmax"};
  if (tab == ProcessingTab::Optimisation)
    more = {"Misfit_Val", "Misfit_StD", "max.",     "Fct",       "Fct_Val",      "Fct_StD",
            "max.",       "Aver.Phi",   "Aver.Nmag", "Aver.Tmag", "Aver. MohrDist"};
  // Pads the three words of the P-B-T tab or the six of the right dihedron tab with empty ones, so
  // that the quality columns start at field 41 on each inversion tab.
  more.resize(11);
  w.insert(w.end(), more.begin(), more.end());
  return w;
}

std::vector<std::string> OptionWords(ProcessingTab tab) {
  std::vector<std::string> w = {"IDrejected", "Weighting", "W-mode"};
  if (tab == ProcessingTab::PbtAxes) w.insert(w.end(), {"Lim.Angle", "UseHalfConeAngle"});
  if (tab == ProcessingTab::RightDihedron) w.insert(w.end(), {"Smoothing", "", "FasMJ", "ConeAngle"});
  if (tab == ProcessingTab::Optimisation)
    w.insert(w.end(), {"Smoothing", "FasNISDJ", "FasMJ", "Initial_Frict.Angle", "Cohesion", "Fct",
                       "FctRatio", "FctExp.", "FctMax", "FctVar.", "UseSS", "UseSS-C", "UseSS-P",
                       "UseSS-S"});
  return w;
}

// Three fields, six cut from the axes and eleven more match the twenty common words; their order
// must follow InversionWords.
std::vector<std::string> InversionValues(ProcessingTab tab, const Inversion& v) {
  std::vector<std::string> f = {TabInfo(tab).method, v.n, v.nt};
  for (const std::string& a : v.Axes) {
    f.push_back(PlungeOf(a));
    f.push_back(AzimuthOf(a));
  }
  f.insert(f.end(), {v.R, v.RPrime, v.SHmax, v.Shmin, v.AxisSD[0], v.AxisSD[1], v.AxisSD[2],
                     v.RPrimeSD, v.SHmaxSD, v.Regime, v.RegimeWords});
  // The tab's own columns: three on the P-B-T tab, six on the right dihedron tab (the fourth,
  // "C.Val.", always empty), eleven on the optimisation tab; the rest of the section stays empty.
  const bool dihedron = tab == ProcessingTab::RightDihedron;
  const std::size_t own = tab == ProcessingTab::PbtAxes ? 3 : dihedron ? 6 : 11;
  // A column that is not the tab's is blanked, not skipped: on the P-B-T tab indexes 0 to 2 are
  // copied and 3 to 10 become empty, still eleven fields.
  for (std::size_t i = 0; i < v.Statistics.size(); ++i)
    f.push_back(i < own && !(dihedron && i == 3) ? v.Statistics[i] : std::string());
  return f;
}

// SHmax and Shmin come before R' here, unlike in InversionWords; both value lists of the rotation
// tab follow this order.
std::vector<std::string> RotationWords() {
  std::vector<std::string> w = {"Method", "n",     "",      "S1pl",  "S1az",          "S2pl",  "S2az",
                                "S3pl",   "S3az",  "R",     "SHmax", "Shmin",         "R'",    "Reg",
                                "Stress Regime", "R1_Pl", "R1_Az", "R1_Angle", "R2_Pl", "R2_Az", "R2_Angle"};
  w.resize(25);  // fields 31 to 34 close the method section
  return w;
}

std::vector<std::string> OriginalValues(const Rotation& r) {
  std::vector<std::string> f = {"Original tensor", r.Count, ""};
  f.insert(f.end(), r.OriginalAxes.begin(), r.OriginalAxes.end());
  f.insert(f.end(), {r.R, r.OriginalSHmax, r.OriginalShmin, r.OriginalRPrime, r.OriginalRegime,
                     r.OriginalRegimeWords});
  f.resize(19);  // fields 25 to 28 close the method section
  return f;
}

// Gives 21 fields, 10 to 30; the last six, for R1 and R2, have no counterpart on the original
// tensor's line.
std::vector<std::string> RotatedValues(const Rotation& r) {
  std::vector<std::string> f = {"Rotated tensor", r.Count, ""};
  for (const std::string& a : r.RotatedAxes) {
    f.push_back(PlungeOf(a));
    f.push_back(AzimuthOf(a));
  }
  f.insert(f.end(), {r.R, r.RotatedSHmax, r.RotatedShmin, r.RotatedRPrime, r.RotatedRegime,
                     r.RotatedRegimeWords, r.R1Plunge, r.R1Azimuth, r.R1Angle, r.R2Plunge,
                     r.R2Azimuth, r.R2Angle});
  return f;
}

}  // namespace

// For "05/120" the plunge is "05" and the azimuth "120"; the slash is never looked for, so both
// parts need their leading zeros.
std::string PlungeOf(const std::string& orientation) {
  return mTextFile::LeftChars(orientation, 2);
}

std::string AzimuthOf(const std::string& orientation) { return Right(orientation, 3); }

std::string ResultsText(const Values& v, bool header) {
  const ProcessingTab tab = v.Tab;
  const TabResults results = TabInfo(tab).results;
  if (results == TabResults::None) return "";
  const std::string siteWords = Join(SiteWords());
  const std::string siteValues = Join(SiteValues(v.site));
  std::string words, values;
  if (results == TabResults::Inversion) {
    std::vector<std::string> quality(std::begin(kQualityWords), std::end(kQualityWords));
    const std::vector<std::string> q(v.inversion.Quality.begin(), v.inversion.Quality.end());
    words = siteWords + '\t' + Join(InversionWords(tab)) + '\t' + Join(quality) + '\t' +
            Join(OptionWords(tab));
    // Options is appended unsplit, so its own Tabs must already follow the order of OptionWords.
    values = siteValues + '\t' + Join(InversionValues(tab, v.inversion)) + '\t' + Join(q) + '\t' +
             v.inversion.Options;
  } else if (results == TabResults::Empty) {
    // Three Tabs after the site's nine fields leave three empty ones, in words and values alike.
    words = siteWords + "\t\t\t";
    values = siteValues + "\t\t\t";
  } else {
    words = siteWords + '\t' + Join(RotationWords()) + '\t';
    // The site fields are repeated on the second line, so that each line can stand alone in a
    // table.
    values = siteValues + '\t' + Join(OriginalValues(v.rotation)) + '\t' + "\r\n" + siteValues +
             '\t' + Join(RotatedValues(v.rotation));
  }
  return header ? words + "\r\n" + values : values;
}

}  // namespace ResultsLine
