// The graphic options and graphic properties dialogs of the worksheet: what the worksheet hands
// them when it opens them, and their Apply, which reaches every loaded processing worksheet.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "geometry/cOrvaneFileName.h"
#include "platform/forms/Application.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "processing/ProcessingSheetLayout.h"
#include "processing/cProcessingGraphicDialogs.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

using Sheet = frmOrvaneProcessingSheet;

// One display option: the dialog's property and the worksheet's field (one of the three kinds).
struct OptionField {
  const char* name;
  bool Sheet::*b = nullptr;
  forms::Color Sheet::*c = nullptr;
  int Sheet::*i = nullptr;
  bool own = false;  // only the applying worksheet takes it
};

OptionField B(const char* n, bool Sheet::*f, bool own = false) { return {n, f, nullptr, nullptr, own}; }
OptionField C(const char* n, forms::Color Sheet::*f, bool own = false) { return {n, nullptr, f, nullptr, own}; }
OptionField I(const char* n, int Sheet::*f) { return {n, nullptr, nullptr, f, false}; }

// In the order they are handed to the dialog (ColorBySubset before ColorByFrohlich).
const std::vector<OptionField>& Options() {
  static const std::vector<OptionField> kOptions = {
      B("PROJECTION", &Sheet::bProjection),
      B("Hemisphere", &Sheet::bHemisphere),
      B("DisplayMagNorth", &Sheet::bDisplayMagNorth),
      B("DisplayTitle", &Sheet::bDisplayTitle),
      B("DisplayDetails", &Sheet::bDisplayDetails),
      B("LegendFull", &Sheet::bLegendFull),
      B("DrawSubsetlegend", &Sheet::bDrawSubsetlegend),
      B("DataColorPalette", &Sheet::bDataColorPalette),
      B("DefaultColor", &Sheet::bDefaultColor),
      B("PlotData", &Sheet::bPlotData),
      B("TangentLineation", &Sheet::bTangentLineation),
      B("LateralProjection", &Sheet::bLateralProjection),
      C("S1ArrowColor", &Sheet::lngS1ArrowColor),
      C("S2ArrowColor", &Sheet::lngS2ArrowColor),
      C("S3ArrowColor", &Sheet::lngS3ArrowColor),
      B("DrawStressAxis", &Sheet::bDrawStressAxis),
      B("DrawStressArrows", &Sheet::bDrawStressArrows),
      B("DrawStressSymbol", &Sheet::bDrawStressSymbol),
      B("DrawAxisLegend", &Sheet::bDrawAxisLegend),
      B("DrawStressInsert", &Sheet::bDrawStressInsert),
      I("InsertStressSymbol", &Sheet::intInsertStressSymbol),
      B("InsertStandardDeviation", &Sheet::bInsertStandardDeviation),
      B("DisplayPBTaxes", &Sheet::bDisplayPBTaxes),
      B("DisplayPaxis", &Sheet::bDisplayPaxis),
      B("DisplayBaxis", &Sheet::bDisplayBaxis),
      B("DisplayTaxis", &Sheet::bDisplayTaxis),
      B("DisplaySHmax", &Sheet::bDisplaySHmax),
      B("DisplayShmin", &Sheet::bDisplayShmin),
      B("DisplayPoles", &Sheet::bDisplayPoles),
      B("DisplayGreatCircles", &Sheet::bDisplayGreatCircles),
      B("DisplaySlipDirections", &Sheet::bDisplaySlipDirections),
      B("NetGrid", &Sheet::bNetGrid),
      C("NetGridColor", &Sheet::lngNetGridColor),
      B("NetRoseBG", &Sheet::bNetRoseBG),
      C("NetRoseColor", &Sheet::lngNetRoseColor),
      B("NetRoseLineament", &Sheet::bNetRoseLineament),
      C("NetRoseLineamentColor", &Sheet::lngNetRoseLineamentColor),
      I("NetRoseOrder", &Sheet::intNetRoseOrder),
      B("RosesDisplayPoles", &Sheet::bRosesDisplayPoles),
      B("RoseFrequencyLines", &Sheet::bRoseFrequencyLines),
      B("RoseBySubset", &Sheet::bRoseBySubset),
      B("RoseOrder", &Sheet::bRoseOrder),
      B("PlotStatData", &Sheet::bPlotStatData),
      B("PlotGreatCircles", &Sheet::bPlotGreatCircles),
      B("PlotIntersections", &Sheet::bPlotIntersections),
      B("PlotMeanAxis", &Sheet::bPlotMeanAxis),
      B("PlotSelectedDistribution", &Sheet::bPlotSelectedDistribution),
      B("PlotDistributionGreatCircles", &Sheet::bPlotDistributionGreatCircles),
      B("UseAllData", &Sheet::bUseAllData),
      B("PlotHistogram", &Sheet::bPlotHistogram),
      B("PlotGrid", &Sheet::bPlotGrid),
      C("CountingGridColor", &Sheet::lngCountingGridColor),
      B("PlotCountingScale", &Sheet::bPlotCountingScale),
      B("DiederHisto", &Sheet::bDiederHisto),
      B("DiederColorScale", &Sheet::bDiederColorScale),
      B("PlotShear", &Sheet::bPlotShear),
      C("ModelledShearColor", &Sheet::lngModelledShearColor),
      B("ShearHistoFunction", &Sheet::bShearHistoFunction),
      B("DisplayDataType", &Sheet::bDisplayDataType),
      B("DisplayDataTypeLegend", &Sheet::bDisplayDataTypeLegend),
      B("DisplayMohrDomains", &Sheet::bDisplayMohrDomains),
      C("MohrBackColor", &Sheet::lngMohrBackColor, true),
      B("Uncertainties", &Sheet::bUncertainties),
      B("StandardDeviation", &Sheet::bStandardDeviation),
      B("FrequencyBars", &Sheet::bFrequencyBars),
      B("AxisUncertainties", &Sheet::bAxisUncertainties),
      B("DistributionUncertainties", &Sheet::bDistributionUncertainties),
      B("PlotRotationAxis", &Sheet::bPlotRotationAxis),
      B("PlotReferencePlane", &Sheet::bPlotReferencePlane),
      B("DisplayFrohlichTriangle", &Sheet::bDisplayFrohlichTriangle),
      C("FrohlichBackColor", &Sheet::lngFrohlichBackColor, true),
      B("ColorBySubset", &Sheet::bColorBySubset, true),
      B("ColorByFrohlich", &Sheet::bColorByFrohlich, true),
  };
  return kOptions;
}

long ValueOf(const Sheet& s, const OptionField& o) {
  if (o.b) return s.*o.b ? -1 : 0;
  if (o.c) return static_cast<long>(s.*o.c);
  return s.*o.i;
}

void Take(Sheet& s, const OptionField& o, long v) {
  if (o.b) s.*o.b = v != 0;
  else if (o.c) s.*o.c = static_cast<forms::Color>(v);
  else s.*o.i = static_cast<int>(v);
}

// " - [" + name + lower-case extension + "]".
std::string DialogCaption(const std::string& title, const std::string& path) {
  cOrvaneFileName names;
  std::string ext = names.GetFileExtension(path);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return title + " - [" + names.GetFileName(path) + ext + "]";
}

void Check(Sheet& s, const char* name, int index, bool v) {
  s.Ctl<forms::CheckBox>(name, index).Value(v ? 1 : 0);
}

}  // namespace

int frmOrvaneProcessingSheet::GraphicOptionCount() { return static_cast<int>(Options().size()); }

void frmOrvaneProcessingSheet::AttachGraphicDialogs(std::unique_ptr<cProcessingGraphicOptionsDialog> options,
                                                     std::unique_ptr<cGraphicPropertiesDialog> properties) {
  fDialog_ProcessingGraphicOptions = std::move(options);
  fDialog_GraphicProperties = std::move(properties);
  if (auto* d = fDialog_ProcessingGraphicOptions.get()) {
    d->Apply = [this] { fDialog_ProcessingGraphicOptions_Apply(); };
    d->ChangeTab = [this](int& index) { fDialog_ProcessingGraphicOptions_ChangeTab(index); };
    d->FormUnloaded = [this] { fDialog_ProcessingGraphicOptions_FormUnloaded(); };
    d->FormResize = [this] { fDialog_ProcessingGraphicOptions_FormResize(); };
    d->GraphicProperties = [this] { fDialog_ProcessingGraphicOptions_GraphicProperties(); };
  }
  if (auto* d = fDialog_GraphicProperties.get()) {
    d->Apply = [this] { fDialog_GraphicProperties_Apply(); };
    d->FormUnloaded = [this] { fDialog_GraphicProperties_FormUnloaded(); };
    d->FormResize = [this] { fDialog_GraphicProperties_FormResize(); };
  }
  // The commands are offered once their dialog exists.
  Ctl<forms::Menu>("mnuGraphicOptions").Visible(fDialog_ProcessingGraphicOptions != nullptr);
  Ctl<forms::Menu>("mnuGraphicProperties").Visible(fDialog_GraphicProperties != nullptr);
}

void frmOrvaneProcessingSheet::WireGraphicDialogs() {
  Ctl<forms::Menu>("mnuGraphicOptions").Visible(false);
  Ctl<forms::Menu>("mnuGraphicProperties").Visible(false);
  Ctl<forms::Menu>("mnuGraphicOptions").Click = [this] { mnuGraphicOptions_Click(); };
  Ctl<forms::Menu>("mnuGraphicProperties").Click = [this] { mnuGraphicProperties_Click(); };
}

// ---- Opening ----------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::mnuGraphicOptions_Click() {
  if (!fDialog_ProcessingGraphicOptions) return;
  cProcessingGraphicOptionsDialog& d = *fDialog_ProcessingGraphicOptions;
  const int tab = CurrentTab();
  d.ProcessingTab(tab);
  for (const OptionField& o : Options()) d.Option(o.name, ValueOf(*this, o));
  // The dialog turns to the tab's page without turning the worksheet (tab 7 shares page 5).
  d.Desactivate(true);
  d.OptionTab(ProcessingSheetLayout::GraphicOptionsPage(tab));
  d.Desactivate(false);
  forms::Form& window = d.Window();
  window.Show(forms::vbModeless);
  window.ZOrder(0);
  fDialogs[dlgProcessingGraphicOptions] = &window;
  bDialogLoaded[dlgProcessingGraphicOptions] = true;
  d.InitialiseControls();
  window.Tag(FilePathName());
  window.Caption(DialogCaption("Graphic Options", FilePathName()));
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::mnuGraphicProperties_Click() {
  if (!fDialog_GraphicProperties) return;
  cGraphicPropertiesDialog& d = *fDialog_GraphicProperties;
  for (int i = 0; i <= 31; ++i) {
    d.GraphicBooleans(i, GraphicBooleans(i));
    d.GraphicIntegers(i, GraphicIntegers(i));
    d.GraphicSingles(i, GraphicSingles(i));
    d.GraphicLongs(i, GraphicLongs(i));
  }
  forms::Form& window = d.Window();
  window.Show(forms::vbModeless);
  window.ZOrder(0);
  fDialogs[dlgGraphicProperties] = &window;
  bDialogLoaded[dlgGraphicProperties] = true;
  d.InitialiseControls();
  window.Tag(FilePathName());
  window.Caption(DialogCaption("Graphic Properties", FilePathName()));
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::SetTangentLineationInGraphicOptions(bool value) {
  bTangentLineation = value;
  RepositionLoadedFormsInFront();
}

// ---- Events of the dialogs ------------------------------------------------------------------------------

std::vector<frmOrvaneProcessingSheet*> frmOrvaneProcessingSheet::LoadedProcessingSheets() {
  // Taken whole before any target is redrawn: windows closing during the pass change nothing.
  std::vector<frmOrvaneProcessingSheet*> targets;
  for (forms::Form* f : forms::Application::Forms())
    if (f->Name() == "frmOrvaneProcessingSheet")
      if (auto* sheet = dynamic_cast<frmOrvaneProcessingSheet*>(f)) targets.push_back(sheet);
  return targets;
}

void frmOrvaneProcessingSheet::RedrawForGraphicChange(int command) {
  const bool autoUpdate = flags.bAutoUpdate;
  flags.bAutoUpdate = true;
  sstProcessing_Click(command);
  flags.bAutoUpdate = autoUpdate;
}

void frmOrvaneProcessingSheet::fDialog_ProcessingGraphicOptions_Apply() {
  if (!fDialog_ProcessingGraphicOptions) return;
  const cProcessingGraphicOptionsDialog& d = *fDialog_ProcessingGraphicOptions;
  for (frmOrvaneProcessingSheet* target : LoadedProcessingSheets()) {
    Sheet& T = *target;
    const bool applying = target == this;
    T.flags.bControlInitializing = true;
    for (const OptionField& o : Options())
      if (!o.own) Take(T, o, d.Option(o.name));
    for (int i = 2; i <= 6; ++i) Check(T, "chkWeighting", i, T.bWeighting);
    Check(T, "chkRose", 2, T.bNetRoseBG);
    Check(T, "chkRose", 3, T.bRoseBySubset);
    Check(T, "chkRose", 4, T.bRoseOrder);
    if (applying) {
      for (const OptionField& o : Options())
        if (o.own) Take(T, o, d.Option(o.name));
      for (int i : {6, 8, 9, 10, 14, 17}) Check(T, "chkRose", i, T.bColorBySubset);
      for (int i : {7, 11, 12, 13, 15, 16}) Check(T, "chkRose", i, T.bColorByFrohlich);
    }
    // The stress-symbol inserts; the P-B-T one stays as the separation arrangement left it.
    if (!T.LayoutState.bPBTModeSeparate) T.Ctl<forms::PictureBox>("pctPBT", 4).Visible(T.bDrawStressInsert);
    T.Ctl<forms::PictureBox>("pctDiederStereonet", 1).Visible(T.bDrawStressInsert);
    T.Ctl<forms::PictureBox>("pctShearStereonet", 1).Visible(T.bDrawStressInsert);
    T.Ctl<forms::PictureBox>("PctRotation", 2).Visible(T.bDrawStressInsert);
    T.Ctl<forms::PictureBox>("PctRotation", 3).Visible(T.bDrawStressInsert);
    T.ResizeTabInterior(false);
    T.RedrawForGraphicChange(-6);
    T.flags.bControlInitializing = false;
    T.MarkSelectedData(false);
    T.RepositionLoadedFormsInFront();
  }
}

void frmOrvaneProcessingSheet::fDialog_GraphicProperties_Apply() {
  if (!fDialog_GraphicProperties) return;
  const cGraphicPropertiesDialog& d = *fDialog_GraphicProperties;
  for (frmOrvaneProcessingSheet* target : LoadedProcessingSheets()) {
    Sheet& T = *target;
    for (int i = 0; i <= 31; ++i) T.GraphicBooleans(i, d.GraphicBooleans(i));
    for (int i = 0; i <= 31; ++i) T.GraphicIntegers(i, d.GraphicIntegers(i));
    for (int i = 0; i <= 31; ++i) T.GraphicSingles(i, d.GraphicSingles(i));
    for (int i = 0; i <= 31; ++i) T.GraphicLongs(i, d.GraphicLongs(i));
    T.RedrawForGraphicChange(-1);
    T.flags.bControlInitializing = false;
    T.MarkSelectedData(false);
    T.RepositionLoadedFormsInFront();
  }
}

void frmOrvaneProcessingSheet::fDialog_ProcessingGraphicOptions_FormUnloaded() {
  bDialogLoaded[dlgProcessingGraphicOptions] = false;
}

void frmOrvaneProcessingSheet::fDialog_GraphicProperties_FormUnloaded() { bDialogLoaded[dlgGraphicProperties] = false; }

void frmOrvaneProcessingSheet::fDialog_ProcessingGraphicOptions_FormResize() {
  FormInitialize(false);
  Form_Resize();
}

void frmOrvaneProcessingSheet::fDialog_GraphicProperties_FormResize() { fDialog_ProcessingGraphicOptions_FormResize(); }

void frmOrvaneProcessingSheet::fDialog_ProcessingGraphicOptions_GraphicProperties() { mnuGraphicProperties_Click(); }
