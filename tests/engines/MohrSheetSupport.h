#pragma once
// The Mohr engine on a headless processing worksheet made by the worksheet's own creation code,
// with DataNew filled as the fill does it and the result columns written as the optimisation
// engine leaves them.
#include <cstdio>
#include <string>
#include <vector>

#include "engines/cProcessingMohrInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingSheetFixture.h"

namespace mohr_test {

using processing_test::DataRow;

inline std::string Two(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}
inline std::string Three(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%03d", v);
  return b;
}

// A datum of a type and code with its plane and line.
inline DataRow Datum(const std::string& id, const std::string& type, int dip, int dipDir,
                     int plunge, int azimuth, const std::string& code,
                     const std::string& activation = "0") {
  return processing_test::MakeDataRow(
      id, type, {Two(dip), Three(dipDir), Two(plunge), Three(azimuth), code, "", "1"}, {}, "",
      activation);
}

// The resolved stresses of one grid row (columns 20, 21, 38, 39).
struct Stress {
  float N = 0, T = 0, Nf = 0, Tf = 0;
};

struct MohrSheet : processing_test::ProcessingSheetFixture {
  cProcessingMohrInterface engine;

  MohrSheet() {
    engine.TransferForm(sheet, link);
    // The Mohr tab's pictures at a known size: 600 x 400 and 300 x 200 pixels, net 300 x 300.
    Picture("pctMohr").Move(0, 0, 9000, 6000);
    Picture("pctRegression", 4).Move(0, 0, 4500, 3000);
    Picture("pctShearStereonet", 2).Move(0, 0, 4500, 4500);
  }
  forms::PictureBox& Picture(const char* name, int index = -1) {
    return sheet.Ctl<forms::PictureBox>(name, index);
  }
  forms::Label& Label(const char* name, int index = -1) {
    return sheet.Ctl<forms::Label>(name, index);
  }
  // The magnitudes as the worksheet pushes them, the boxes holding the same texts.
  void Magnitudes(float s1, float s2, float s3) {
    engine.Sigma1Mag = s1;
    engine.Sigma2Mag = s2;
    engine.Sigma3Mag = s3;
    const float v[] = {s1, s2, s3};
    for (int i = 1; i <= 3; ++i)
      sheet.Ctl<forms::TextBox>("txtShearSigmaMag", i)
          .Text(mOrvaneMain::SingleToLocaleString(v[i - 1]));
  }
  // Fills, selects every data row, writes the stresses of each datum row and reads them in.
  void Load(const std::vector<DataRow>& rows, const std::vector<Stress>& stresses) {
    FillSelected(rows);
    for (std::size_t i = 0; i < stresses.size(); ++i) {
      const int r = FirstDataRow() + static_cast<int>(i);
      const Stress& s = stresses[i];
      grid.TextMatrix(r, 20, mOrvaneMain::SingleToLocaleString(s.N));
      grid.TextMatrix(r, 21, mOrvaneMain::SingleToLocaleString(s.T));
      grid.TextMatrix(r, 38, mOrvaneMain::SingleToLocaleString(s.Nf));
      grid.TextMatrix(r, 39, mOrvaneMain::SingleToLocaleString(s.Tf));
    }
    engine.TransferData();
  }
  // The worksheet's drawing of the DrawMohr event: small diagram, large diagram, stereonet.
  void DrawAll() {
    engine.InitialiseMohrPicture("OptimTab", Picture("pctRegression", 4));
    engine.MohrDrawDiagram();
    engine.InitialiseMohrPicture("MohrTab", Picture("pctMohr"));
    engine.MohrDrawDiagram();
    engine.InitialiseStereoPicture(Picture("pctShearStereonet", 2));
    engine.MohrDrawStereonet();
  }
};

}  // namespace mohr_test
