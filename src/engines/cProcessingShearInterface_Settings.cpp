// Settings of the optimisation engine that carry logic: weights, subset colours, the graphic
// property arrays and the recorded vector texts.
#include "engines/cProcessingShearInterface.h"

#include <cmath>
#include <stdexcept>

namespace {

// Turns an index into an array position; last is itself allowed. The negative test has to come
// before the cast, which would turn -1 into a huge unsigned number.
size_t Checked(int i, int last, const char* what) {
  if (i < 0 || i > last) throw std::out_of_range(what);
  return static_cast<size_t>(i);
}

}  // namespace

// Both settings are stored first because ComputeWeights reads them, and it may replace the mode
// just given.
void cProcessingShearInterface::Weighting(int mode, bool v) {
  bWeighting = v;
  WeightingMode = mode;
  ComputeWeights();
}

// Refills the weights of data 1 to ne from their factors, so it has to run again whenever the
// mode, the switch, the factors or the datum types change.
void cProcessingShearInterface::ComputeWeights() {
  for (int i = 1; i <= ne; ++i) {
    const int type = DatumType[static_cast<size_t>(i)];
    // One datum of type 5, 6 or 7 puts the whole set into mode 2. This needs its own loop, as data
    // before it would otherwise be weighted by the old mode. The change stays stored afterwards.
    if (type == 5 || type == 6 || type == 7) WeightingMode = 2;
  }
  for (int i = 1; i <= ne; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (!bWeighting) {
      DatumWeight[k] = 1.0f;
      continue;
    }
    const double factor = WeightFactor[k];
    // A factor of 2 gives a weight of 2, 4 or 100 in modes 0, 1 and 2. In another mode the weight
    // keeps its earlier value.
    switch (WeightingMode) {
      case 0: DatumWeight[k] = static_cast<float>(factor); break;
      case 1: DatumWeight[k] = static_cast<float>(factor * factor); break;
      case 2: DatumWeight[k] = static_cast<float>(std::pow(10.0, factor)); break;
      default: break;
    }
  }
}

void cProcessingShearInterface::SubsetColor(int i, int v) {
  lngSubsetColor[Checked(i, 9, "SubsetColor index")] = v;
}
int cProcessingShearInterface::SubsetColor(int i) const {
  return lngSubsetColor[Checked(i, 9, "SubsetColor index")];
}

void cProcessingShearInterface::GraphicBooleans(int i, bool v) {
  bGraphicBooleans[Checked(i, 31, "GraphicBooleans index")] = v;
}
void cProcessingShearInterface::GraphicIntegers(int i, int v) {
  // Stored as the 16-bit value the worksheet keeps.
  intGraphicIntegers[Checked(i, 31, "GraphicIntegers index")] = static_cast<short>(v);
}
void cProcessingShearInterface::GraphicSingles(int i, float v) {
  sngGraphicSingles[Checked(i, 31, "GraphicSingles index")] = v;
}
void cProcessingShearInterface::GraphicLongs(int i, int v) {
  lngGraphicLongs[Checked(i, 31, "GraphicLongs index")] = v;
}
bool cProcessingShearInterface::GraphicBooleans(int i) const {
  return bGraphicBooleans[Checked(i, 31, "GraphicBooleans index")];
}
int cProcessingShearInterface::GraphicIntegers(int i) const {
  return intGraphicIntegers[Checked(i, 31, "GraphicIntegers index")];
}
float cProcessingShearInterface::GraphicSingles(int i) const {
  return sngGraphicSingles[Checked(i, 31, "GraphicSingles index")];
}
int cProcessingShearInterface::GraphicLongs(int i) const {
  return lngGraphicLongs[Checked(i, 31, "GraphicLongs index")];
}

std::string cProcessingShearInterface::EPSgraphic(int i) const {
  return strEPSgraphic[Checked(i, 6, "EPSgraphic index")];
}
std::string cProcessingShearInterface::DXFgraphic(int i) const {
  return strDXFgraphic[Checked(i, 6, "DXFgraphic index")];
}
std::string cProcessingShearInterface::SVGgraphic(int i) const {
  return strSVGgraphic[Checked(i, 6, "SVGgraphic index")];
}
// The result is empty for each valid index, yet a wrong index still throws, just as in EPSgraphic.
std::string cProcessingShearInterface::EPSgraphic2(int i) const {
  Checked(i, 6, "EPSgraphic2 index");
  return std::string();
}
std::string cProcessingShearInterface::DXFgraphic2(int i) const {
  Checked(i, 6, "DXFgraphic2 index");
  return std::string();
}
