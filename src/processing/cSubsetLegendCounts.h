#pragma once
// The counts of selected data the stereonet's subset legend shows beside each node, as the subset
// tree's last marking left them. The subset tree implements it; the tab driver that draws the
// legend is handed it.
#include <array>

class cSubsetLegendCounts {
 public:
  virtual ~cSubsetLegendCounts() = default;

  // Selected data by set (0 to 99) and by subset (0 to 999).
  virtual const std::array<int, 100>& PrimarySelectedCounts() const = 0;
  virtual const std::array<int, 1000>& SecondarySelectedCounts() const = 0;
};
