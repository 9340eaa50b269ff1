#pragma once
// How the result nets and diagrams of the right dihedron, the rotational optimisation and the
// Mohr diagram are drawn. A value held once by the worksheet. Members start at zero or False;
// the worksheet loads them from its settings (default in brackets).
#include "platform/forms/Constants.h"

struct MethodDisplaySettings {
  // Right dihedron: the counting net.
  bool PlotGrid = false;                 // counting grid drawn over the net [True]
  forms::Color CountingGridColor = 0;    // colour, 32-bit BGR, 0 to 0xFFFFFF; grey without default colours [0xC08000]
  bool PlotCountingScale = false;        // counting colour scale beside the net [False]
  bool DiederHisto = false;              // histogram of the counting deviations [True]
  bool DiederColorScale = false;         // counts drawn in colours rather than greys [False]

  // Rotational optimisation: the result net and its histogram.
  bool PlotShear = false;                // modelled shear directions drawn [True]
  forms::Color ModelledShearColor = 0;   // colour of modelled shear, 32-bit BGR, 0 to 0xFFFFFF [0xFF00FF]
  bool ShearHistoFunction = false;       // histogram of the function values, else of the misfits [True]
  bool SlipTendency = false;             // net coloured by slip tendency [False]
  bool DilationTendency = false;         // net coloured by dilation tendency [False]

  // Mohr diagram.
  forms::Color MohrBackColor = 0;        // colour of the background, 32-bit BGR, 0 to 0xFFFFFF [0xE0E0E0]
  bool DisplayDataType = false;          // data drawn in their fracture-type colours [False]
  bool DisplayDataTypeLegend = false;    // legend of the fracture types [True]
  bool DisplayMohrDomains = false;       // failure domains shaded [False]
};
