// The graphic options and graphic properties dialogs of the worksheet: what the worksheet hands
// them when it opens them, and their Apply, which reaches every loaded processing worksheet.
#include <algorithm>
#include <cctype>
#include <stdexcept>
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
#include "processing/frmDialog_GraphicProperties.h"
#include "processing/frmDialog_ProcessingGraphicOptions.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

using Sheet = frmOrvaneProcessingSheet;

// One display option: the dialog's property and the worksheet's field (one of the three kinds),
// reached through a function of the worksheet (several fields are views into its settings).
template <class T>
using FieldOf = T& (*)(Sheet&);
struct OptionField {
  const char* name;
  FieldOf<bool> b = nullptr;
  FieldOf<forms::Color> c = nullptr;
  FieldOf<int> i = nullptr;
  bool own = false;  // only the applying worksheet takes it
};

OptionField B(const char* n, FieldOf<bool> f, bool own = false) { return {n, f, nullptr, nullptr, own}; }
OptionField C(const char* n, FieldOf<forms::Color> f, bool own = false) { return {n, nullptr, f, nullptr, own}; }
OptionField I(const char* n, FieldOf<int> f) { return {n, nullptr, nullptr, f, false}; }
#define SHEET_FIELD(field) [](Sheet& s) -> auto& { return s.field; }

// In the order they are handed to the dialog (ColorBySubset before ColorByFrohlich).
const std::vector<OptionField>& Options() {
  static const std::vector<OptionField> kOptions = {
      B("PROJECTION", SHEET_FIELD(bProjection)),
      B("Hemisphere", SHEET_FIELD(bHemisphere)),
      B("DisplayMagNorth", SHEET_FIELD(bDisplayMagNorth)),
      B("DisplayTitle", SHEET_FIELD(bDisplayTitle)),
      B("DisplayDetails", SHEET_FIELD(bDisplayDetails)),
      B("LegendFull", SHEET_FIELD(bLegendFull)),
      B("DrawSubsetlegend", SHEET_FIELD(bDrawSubsetlegend)),
      B("DataColorPalette", SHEET_FIELD(bDataColorPalette)),
      B("DefaultColor", SHEET_FIELD(bDefaultColor)),
      B("PlotData", SHEET_FIELD(bPlotData)),
      B("TangentLineation", SHEET_FIELD(bTangentLineation)),
      B("LateralProjection", SHEET_FIELD(bLateralProjection)),
      C("S1ArrowColor", SHEET_FIELD(lngS1ArrowColor)),
      C("S2ArrowColor", SHEET_FIELD(lngS2ArrowColor)),
      C("S3ArrowColor", SHEET_FIELD(lngS3ArrowColor)),
      B("DrawStressAxis", SHEET_FIELD(bDrawStressAxis)),
      B("DrawStressArrows", SHEET_FIELD(bDrawStressArrows)),
      B("DrawStressSymbol", SHEET_FIELD(bDrawStressSymbol)),
      B("DrawAxisLegend", SHEET_FIELD(bDrawAxisLegend)),
      B("DrawStressInsert", SHEET_FIELD(bDrawStressInsert)),
      I("InsertStressSymbol", SHEET_FIELD(intInsertStressSymbol)),
      B("InsertStandardDeviation", SHEET_FIELD(bInsertStandardDeviation)),
      B("DisplayPBTaxes", SHEET_FIELD(bDisplayPBTaxes)),
      B("DisplayPaxis", SHEET_FIELD(bDisplayPaxis)),
      B("DisplayBaxis", SHEET_FIELD(bDisplayBaxis)),
      B("DisplayTaxis", SHEET_FIELD(bDisplayTaxis)),
      B("DisplaySHmax", SHEET_FIELD(bDisplaySHmax)),
      B("DisplayShmin", SHEET_FIELD(bDisplayShmin)),
      B("DisplayPoles", SHEET_FIELD(bDisplayPoles)),
      B("DisplayGreatCircles", SHEET_FIELD(bDisplayGreatCircles)),
      B("DisplaySlipDirections", SHEET_FIELD(bDisplaySlipDirections)),
      B("NetGrid", SHEET_FIELD(bNetGrid)),
      C("NetGridColor", SHEET_FIELD(lngNetGridColor)),
      B("NetRoseBG", SHEET_FIELD(bNetRoseBG)),
      C("NetRoseColor", SHEET_FIELD(lngNetRoseColor)),
      B("NetRoseLineament", SHEET_FIELD(bNetRoseLineament)),
      C("NetRoseLineamentColor", SHEET_FIELD(lngNetRoseLineamentColor)),
      I("NetRoseOrder", SHEET_FIELD(intNetRoseOrder)),
      B("RosesDisplayPoles", SHEET_FIELD(bRosesDisplayPoles)),
      B("RoseFrequencyLines", SHEET_FIELD(bRoseFrequencyLines)),
      B("RoseBySubset", SHEET_FIELD(bRoseBySubset)),
      B("RoseOrder", SHEET_FIELD(bRoseOrder)),
      B("PlotStatData", SHEET_FIELD(bPlotStatData)),
      B("PlotGreatCircles", SHEET_FIELD(bPlotGreatCircles)),
      B("PlotIntersections", SHEET_FIELD(bPlotIntersections)),
      B("PlotMeanAxis", SHEET_FIELD(bPlotMeanAxis)),
      B("PlotSelectedDistribution", SHEET_FIELD(bPlotSelectedDistribution)),
      B("PlotDistributionGreatCircles", SHEET_FIELD(bPlotDistributionGreatCircles)),
      B("UseAllData", SHEET_FIELD(bUseAllData)),
      B("PlotHistogram", SHEET_FIELD(bPlotHistogram)),
      B("PlotGrid", SHEET_FIELD(bPlotGrid)),
      C("CountingGridColor", SHEET_FIELD(lngCountingGridColor)),
      B("PlotCountingScale", SHEET_FIELD(bPlotCountingScale)),
      B("DiederHisto", SHEET_FIELD(bDiederHisto)),
      B("DiederColorScale", SHEET_FIELD(bDiederColorScale)),
      B("PlotShear", SHEET_FIELD(bPlotShear)),
      C("ModelledShearColor", SHEET_FIELD(lngModelledShearColor)),
      B("ShearHistoFunction", SHEET_FIELD(bShearHistoFunction)),
      B("DisplayDataType", SHEET_FIELD(bDisplayDataType)),
      B("DisplayDataTypeLegend", SHEET_FIELD(bDisplayDataTypeLegend)),
      B("DisplayMohrDomains", SHEET_FIELD(bDisplayMohrDomains)),
      C("MohrBackColor", SHEET_FIELD(lngMohrBackColor), true),
      B("Uncertainties", SHEET_FIELD(bUncertainties)),
      B("StandardDeviation", SHEET_FIELD(bStandardDeviation)),
      B("FrequencyBars", SHEET_FIELD(bFrequencyBars)),
      B("AxisUncertainties", SHEET_FIELD(bAxisUncertainties)),
      B("DistributionUncertainties", SHEET_FIELD(bDistributionUncertainties)),
      B("PlotRotationAxis", SHEET_FIELD(bPlotRotationAxis)),
      B("PlotReferencePlane", SHEET_FIELD(bPlotReferencePlane)),
      B("DisplayFrohlichTriangle", SHEET_FIELD(bDisplayFrohlichTriangle)),
      C("FrohlichBackColor", SHEET_FIELD(lngFrohlichBackColor), true),
      B("ColorBySubset", SHEET_FIELD(bColorBySubset), true),
      B("ColorByFrohlich", SHEET_FIELD(bColorByFrohlich), true),
  };
  return kOptions;
}
#undef SHEET_FIELD

long ValueOf(const Sheet& s, const OptionField& o) {
  Sheet& sheet = const_cast<Sheet&>(s);  // read only
  if (o.b) return o.b(sheet) ? -1 : 0;
  if (o.c) return static_cast<long>(o.c(sheet));
  return o.i(sheet);
}

void Take(Sheet& s, const OptionField& o, long v) {
  if (o.b) o.b(s) = v != 0;
  else if (o.c) o.c(s) = static_cast<forms::Color>(v);
  else o.i(s) = static_cast<int>(v);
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

namespace {
const OptionField& FieldNamed(const std::string& name) {
  for (const OptionField& o : Options())
    if (name == o.name) return o;
  throw std::out_of_range("no graphic option " + name);
}
}  // namespace

void frmOrvaneProcessingSheet::GraphicOption(const std::string& name, long value) { Take(*this, FieldNamed(name), value); }

long frmOrvaneProcessingSheet::GraphicOption(const std::string& name) const { return ValueOf(*this, FieldNamed(name)); }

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

void frmOrvaneProcessingSheet::CreateGraphicDialogs() {
  auto options = std::make_unique<frmDialog_ProcessingGraphicOptions>();
  auto properties = std::make_unique<frmDialog_GraphicProperties>();
  auto inner = [this] { return MDIParent() ? MDIParent()->ScaleWidth() : 0; };
  options->MainInnerWidth = inner;
  properties->MainInnerWidth = inner;
  AttachGraphicDialogs(std::move(options), std::move(properties));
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
    T.PushColorBySubsetToWindow();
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
