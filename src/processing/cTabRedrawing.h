#pragma once
// The tab drawings asked again without a run: the stereonet tab's subset legend with the
// worksheet's counts of selected data, and the tab in front from the results it holds, as its
// pictures' new sizes ask. The tab driver implements it; the results output, which exports the
// pictures, is handed it. The layout steps tell the run state when they resized the pictures and
// the worksheet makes the tab driver follow.
class cTabRedrawing {
 public:
  virtual ~cTabRedrawing() = default;

  virtual void DrawStereoSubsetLegend() = 0;
  virtual void RedrawAtNewSize(int tab) = 0;
};
