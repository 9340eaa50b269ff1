#pragma once
// The tab drawings asked again without a run: the stereonet tab's subset legend with the
// worksheet's counts of selected data, and the tab in front from the results it holds, as its
// pictures' new sizes ask. The tab driver implements it; the layout steps and the results output,
// which resize and export the pictures, are handed it.
class cTabRedrawing {
 public:
  virtual ~cTabRedrawing() = default;

  virtual void DrawStereoSubsetLegend() = 0;
  virtual void RedrawAtNewSize(int tab) = 0;
};
