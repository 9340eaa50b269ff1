#pragma once
// The engine of the stereonet tab of a processing worksheet. What is built here: its creation
// with its three drawers (net, subset legend, Frohlich triangle), the worksheet it belongs to,
// its lettering size, the Frohlich colour of an orientation of P, B and T axes, and the links of
// its data to the grid rows, kept across sorts of the grid. Its data intake and drawings come
// with the stereonet tab.
#include <memory>

#include "engines/cDataRowLinks.h"
#include "engines/cTabEngineSettings.h"

class cProcessingSheetLink;
class cStereonet;
namespace forms {
class Form;
class Grid;
}

class cProcessingStereoInterface : public cTabEngineSettings {
 public:
  cProcessingStereoInterface();
  ~cProcessingStereoInterface();
  cProcessingStereoInterface(const cProcessingStereoInterface&) = delete;
  cProcessingStereoInterface& operator=(const cProcessingStereoInterface&) = delete;

  // Keeps the owning worksheet (its controls) and its link (its members).
  void TransferForm(forms::Form& fForm, cProcessingSheetLink& link);
  forms::Form* ProcessingSheet() const { return fProcessingSheet; }

  // While True the engine reads data but draws nothing (True from creation).
  void FormInitialize(bool v) { bFormInitialize = v; }
  bool FormInitialize() const { return bFormInitialize; }
  // The background roses and the net grid are on from creation (lineament rose colour 16576)
  // until the worksheet's settings arrive.
  bool NetRoseBG() const { return mSettings.Rose.NetRoseBG; }
  bool NetGrid() const { return mSettings.Net.NetGrid; }
  bool NetRoseLineament() const { return mSettings.Rose.NetRoseLineament; }
  int NetRoseLineamentColor() const { return static_cast<int>(mSettings.Rose.NetRoseLineamentColor); }

  // The settings; the lettering size code among them sets TextSizeFactor, by which the legend
  // and the triangle scale their lettering: 0.66667 for code 2, 0.8 for code 1, 1 otherwise
  // (0 until settings are first given).
  using cTabEngineSettings::Settings;
  void Settings(const EngineSettings& s);
  int DisplayTextSize() const { return mSettings.Net.DisplayTextSize; }
  float TextSizeFactor() const { return sngTextSizeFactor; }

  // The colour the Frohlich triangle gives a datum whose P, B and T axes have the fractions
  // fR, fG, fB (1 minus the squared sine of each plunge).
  void FrohlichColor(float fR, float fG, float fB, int& fColor) const;

  // Weights read from grid column 9 when on; every datum weighs 1 when off.
  bool Weighting = false;
  // Hides the result columns 15-23, 38 and 39, column 24 at 1100, no results title.
  void FormatGrid();

  // Maps the data to their grid rows again after the worksheet sorted its grid.
  void RefreshDataRowIndex();

  // The data (every selected row of a type other than 11 and 12), numbered from 1.
  cDataRowLinks Data;

  cStereonet& NetStereo() const { return *oNetStereo; }
  cStereonet& NetLegend() const { return *oNetLegend; }
  cStereonet& NetFrohlich() const { return *oNetFrohlich; }

 private:
  std::unique_ptr<cStereonet> oNetStereo, oNetLegend, oNetFrohlich;
  forms::Form* fProcessingSheet = nullptr;
  cProcessingSheetLink* mLink = nullptr;
  bool bFormInitialize = true;
  float sngTextSizeFactor = 0;
};
