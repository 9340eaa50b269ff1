#pragma once
// What every stereonet of the processing worksheet shows and how: projection, orientation
// reference, lettering, the data and axes drawn, the net grid, the Frohlich triangle and the
// uncertainty displays. A value: the worksheet holds one and hands it to each engine before a run.
// Members start at zero or False; the worksheet loads them from its settings (default in brackets).
#include "platform/forms/Constants.h"

struct NetDisplaySettings {
  bool PROJECTION = false;  // False equal-area, True equal-angle net [False]
  bool Hemisphere = false;  // False lower, True upper hemisphere [False]
  int Declination = 0;      // magnetic declination, whole degrees, -180 to 180 [0]
  bool DisplayMagNorth = false;  // magnetic north mark [True]
  bool DisplayDetails = false;   // data counts and method details beside the net [True]
  bool DisplayTitle = false;     // title over the net [True]
  int DisplayTextSize = 0;       // lettering size code, 0 to 2: normal, smaller, smallest [0]
  bool DataColorPalette = false;  // data drawn in their data-type colours [True]

  // The data drawn.
  bool PlotData = false;                // [True]
  bool DisplaySlipDirections = false;   // [True]
  bool DisplayPoles = false;            // poles instead of planes [False]
  bool DisplayGreatCircles = false;     // [True]
  bool TangentLineation = false;        // slip as tangent-lineation arrows [False]
  bool DisplayPBTaxes = false;          // P, B and T axes of the data [True]
  bool DisplayPaxis = false, DisplayBaxis = false, DisplayTaxis = false;  // [True each]
  bool DisplaySHmax = false, DisplayShmin = false;                         // [True each]
  bool UseAllData = false;       // unselected data drawn in grey [True]
  bool LegendFull = false;       // full legend beside the net [True]
  bool DrawSubsetlegend = false;  // subset legend beside the net [False]

  bool NetGrid = false;             // net grid lines [False]
  forms::Color NetGridColor = 0;    // colour, 32-bit BGR, 0 to 0xFFFFFF [12632256]
  bool DisplayFrohlichTriangle = false;  // [True]
  forms::Color FrohlichBackColor = 0;    // colour, 32-bit BGR, 0 to 0xFFFFFF [14737632]

  // Uncertainty displays of the computed axes.
  bool LateralProjection = false;          // [False]
  bool Uncertainties = false;              // [True]
  bool StandardDeviation = false;          // [True]
  bool FrequencyBars = false;              // [True]
  bool AxisUncertainties = false;          // [True]
  bool DistributionUncertainties = false;  // [True]
};
