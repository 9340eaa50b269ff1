// The engines' events that keep the two Mohr diagrams, the Mohr tab's net and the optimisation
// result net in step with the optimisation and with the grid's current datum, and the right
// dihedron engine's request to sort the grid on its results.
#include <string>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace pg = ProcessingGridColumns;

namespace {

// Removes the highlight marks of a picture and leaves its drawing; later marks are temporary.
void ClearMarks(forms::PictureBox& picture) {
  picture.AutoRedraw(false);
  picture.Surface().Cls();
}

}  // namespace

void frmOrvaneProcessingSheet::ConnectSeparationEngineEvents() {
  oProcessingDiederInterface->SortResults = [this] { oProcessingDiederInterface_SortResults(); };
  oProcessingShearInterface->DrawMohr = [this] { oProcessingShearInterface_DrawMohr(); };
  oProcessingShearInterface->RefreshMohr = [this](int Index) { oProcessingShearInterface_RefreshMohr(Index); };
  oProcessingShearInterface->HighlightDataOnMohrCircle = [this](int) {
    oProcessingShearInterface_HighlightDataOnMohrCircle();
  };
  oProcessingMohrInterface->HighlightDataOnShearNet = [this] { oProcessingMohrInterface_HighlightDataOnShearNet(); };
}

void frmOrvaneProcessingSheet::oProcessingShearInterface_DrawMohr() {
  cProcessingShearInterface& shear = *oProcessingShearInterface;
  cProcessingMohrInterface& mohr = *oProcessingMohrInterface;
  // The optimised axes become the worksheet's current tensor, with the magnitudes the tensor
  // frame holds.
  for (int i = 1; i <= 3; ++i) CurrentStressParameters[static_cast<std::size_t>(i)] = shear.StressParameter(i);
  const auto magnitude = [&](int i) {
    return mOrvaneMain::SingleFromString(Ctl<forms::TextBox>("txtShearSigmaMag", i).Text());
  };
  mohr.Tensor(CurrentMohrTensor(magnitude(1), magnitude(2), magnitude(3)));
  mohr.Options(MethodOptions);
  mohr.TransferData(shear.LastRun());
  mohr.InitialiseMohrPicture("OptimTab", Ctl<forms::PictureBox>("pctRegression", 4));
  mohr.MohrDrawDiagram();
  mohr.InitialiseMohrPicture("MohrTab", Ctl<forms::PictureBox>("pctMohr"));
  mohr.MohrDrawDiagram();
  mohr.InitialiseStereoPicture(Ctl<forms::PictureBox>("pctShearStereonet", 2));
  mohr.MohrDrawStereonet();
}

void frmOrvaneProcessingSheet::oProcessingShearInterface_RefreshMohr(int) {
  cProcessingMohrInterface& mohr = *oProcessingMohrInterface;
  mohr.InitialiseMohrPicture("MohrTab", Ctl<forms::PictureBox>("pctMohr"));
  mohr.MohrDrawDiagram();
}

void frmOrvaneProcessingSheet::oProcessingShearInterface_HighlightDataOnMohrCircle() {
  // The grid's current datum, whichever datum the net marked.
  const auto& grid = Ctl<forms::Grid>("DataNew");
  const int r = grid.Row();
  const MohrPointValues v = MohrValuesOfRow(r);
  const bool selected = grid.TextMatrix(r, pg::colSelected) == "True";
  cProcessingMohrInterface& mohr = *oProcessingMohrInterface;
  for (auto [layout, picture] : {std::pair<const char*, forms::PictureBox*>{"OptimTab", &Ctl<forms::PictureBox>("pctRegression", 4)},
                                 std::pair<const char*, forms::PictureBox*>{"MohrTab", &Ctl<forms::PictureBox>("pctMohr")}}) {
    ClearMarks(*picture);
    mohr.InitialiseMohrPicture(layout, *picture);
    if (selected) mohr.PlotMohrPoint(v.Nmag, v.Tmag, v.Wt, v.Fsense, v.Fact, 2.0f, 0xFF, true, v.Nfailure, v.Tfailure);
  }
}

void frmOrvaneProcessingSheet::oProcessingMohrInterface_HighlightDataOnShearNet() {
  auto& net = Ctl<forms::PictureBox>("pctShearStereonet", 0);
  ClearMarks(net);
  const auto& grid = Ctl<forms::Grid>("DataNew");
  if (grid.TextMatrix(grid.Row(), pg::colSelected) == "True") oProcessingShearInterface->NetHighlightData(net, grid.Row());
}
