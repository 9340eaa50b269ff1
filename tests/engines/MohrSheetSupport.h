#pragma once
// The Mohr engine on a headless processing worksheet made by the worksheet's own creation code,
// with DataNew filled as the fill does it and the result columns written as the optimisation
// engine leaves them.
#include <cstdio>
#include <string>
#include <vector>

#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingMohrInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "processing/MohrTabBinding.h"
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

// The graphic property arrays as a worksheet holds them with the settings' defaults (the
// worksheet pushes them into every engine before it draws).
template <class Engine>
void PushGraphicDefaults(Engine& e) {
  const struct {
    int slot;
    bool b;
    int i;
    float s;
    int l;
  } slots[] = {
      {0, true, 5, 0.8f, 14737632},    {1, true, 2, 0.7f, 0},           {2, true, 2, 0, 8454143},
      {3, true, 5, 1.5f, 0},           {4, true, 0, 0, 8454143},         {5, true, 0, 0.7f, 0},
      {6, false, 0, 3, 0},             {7, true, 2, 1, 8421504},         {8, true, 15, 0.7f, 0},
      {9, false, 4, 3, 0},             {10, false, 30, 0.7f, 0},         {11, false, 7, 0, 0},
      {12, false, 10, 3, 0},           {13, false, 0, 3, 255},           {14, false, 0, 1.5f, 255},
      {15, false, 0, 1, 65280},        {16, true, 0, 1, 0},              {17, false, 0, 0, 16744576},
      {18, true, 0, 1, 0},             {19, false, 0, 0, 16744576},      {20, false, 0, 1, 255},
      {21, false, 0, 0, 16711680},     {22, true, 0, 0, 14737632},       {23, true, 0, 0.7f, 0},
      {24, false, 0, 0.7f, 8454143},   {25, true, 0, 0, 16744576},       {26, false, 0, 0.7f, 0},
      {27, true, 0, 1.5f, 16776960},   {28, true, 0, 2, 0},              {29, true, 0, 2, 255},
      {30, false, 0, 1, 255},          {31, false, 0, 2, 255}};
  for (const auto& g : slots) {
    ChangeSettings(e, [&](EngineSettings& v) {
      v.Graphics.Booleans.at(g.slot) = g.b;
      v.Graphics.Integers.at(g.slot) = g.i;
      v.Graphics.Singles.at(g.slot) = g.s;
      v.Graphics.Longs.at(g.slot) = g.l;
    });
  }
}

// The tensor's axes and ratio, as the boxes write them, handed over with the magnitudes in force.
inline void Axes(cProcessingMohrInterface& e, const char* s1, const char* s2, const char* s3,
                 const char* ratio) {
  MohrTensor t = e.Tensor();
  t.Axes = {stress_text::ParseAxis(s1), stress_text::ParseAxis(s2), stress_text::ParseAxis(s3)};
  t.Ratio = stress_text::ParseRatio(ratio);
  e.Tensor(t);
}

// One change to the method options or to the run context, the rest kept.
template <class Change>
void ChangeOptions(cProcessingMohrInterface& e, Change change) {
  ProcessingOptionValues o = e.Options();
  change(o);
  e.Options(o);
}
template <class Change>
void ChangeContext(cProcessingMohrInterface& e, Change change) {
  EngineRunContext c = e.Context();
  change(c);
  e.Context(c);
}

struct MohrSheet : processing_test::ProcessingSheetFixture {
  cProcessingMohrInterface engine;

  MohrSheet() {
    BindMohrEngine(engine, sheet, link);
    PushGraphicDefaults(engine);
    // A failure envelope through the origin with no slope unless a test gives one.
    ChangeOptions(engine, [](ProcessingOptionValues& o) {
      o.ShearIFA = 0;
      o.ShearCOH = 0;
    });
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
  // The magnitudes as the worksheet hands them over with the tensor in force, the boxes holding
  // the same texts.
  void Magnitudes(float s1, float s2, float s3) {
    MohrTensor t = engine.Tensor();
    t.Sigma1Mag = s1;
    t.Sigma2Mag = s2;
    t.Sigma3Mag = s3;
    engine.Tensor(t);
    const float v[] = {s1, s2, s3};
    for (int i = 1; i <= 3; ++i)
      sheet.Ctl<forms::TextBox>("txtShearSigmaMag", i)
          .Text(mOrvaneMain::SingleToLocaleString(v[i - 1]));
  }
  // Fills, selects every data row, writes the stresses of each datum row and reads them in.
  void Load(const std::vector<DataRow>& rows, const std::vector<Stress>& stresses) {
    FillSelected(rows);
    run = ShearResult{};
    run.Kind = ShearResultKind::Optimisation;
    run.Data.resize(stresses.size() + 1);
    for (std::size_t i = 0; i < stresses.size(); ++i) {
      ShearDatumResult& d = run.Data[i + 1];
      const Stress& s = stresses[i];
      d.GridRow = FirstDataRow() + static_cast<int>(i);
      d.Used = true;
      d.Nmag = s.N;
      d.Tmag = s.T;
      d.FailureNmag = s.Nf;
      d.FailureTmag = s.Tf;
    }
    engine.TransferData(run);
  }
  ShearResult run;  // the optimisation run the stresses come from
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
