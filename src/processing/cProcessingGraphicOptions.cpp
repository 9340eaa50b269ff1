// The graphic options and graphic properties of the worksheet: the 73 options by their names in
// the options dialog, what the worksheet hands the two dialogs when it opens them, their Apply,
// which reaches every loaded processing worksheet, and the options' and properties' settings.
#include "processing/cProcessingGraphicOptions.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/cOrvaneFileName.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"
#include "processing/GraphicOptionKeys.h"
#include "processing/GraphicPropertyKeys.h"
#include "processing/RoseBoxKeys.h"
#include "processing/ProcessingSheetLayout.h"
#include "processing/cProcessingGraphicDialogs.h"
#include "processing/frmDialog_GraphicProperties.h"
#include "processing/frmDialog_ProcessingGraphicOptions.h"
#include "engines/EngineSettings.h"
#include "processing/RotationPlotSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingGraphicOptionsSheetLink.h"
#include "processing/cProcessingLayoutStepsLink.h"
#include "processing/cProcessingWorksheetLink.h"

using enum ProcessingDialogInFront;

// One display option: the dialog's property and the worksheet's field (one of the three kinds),
// reached through a function of the worksheet (several fields are views into its settings).
template <class T>
using FieldOf = T& (*)(cProcessingGraphicOptions&);
using OptionField = cProcessingGraphicOptions::OptionField;

// Each entry sets exactly one of the three accessors and leaves the other two null; that choice is
// the option's kind. ValueOf and Take test b, then c, and otherwise call i without testing it, so
// an entry needs one accessor set. The same table fills the options dialog when it opens, copies
// its values back into each loaded worksheet on Apply, and serves the access by name through which
// the stored settings are loaded. Opening runs from fields to dialog properties to controls; Apply
// runs from dialog properties to fields, then check boxes, layout and redraw.
struct cProcessingGraphicOptions::OptionField {
  const char* name;
  FieldOf<bool> b = nullptr;
  FieldOf<forms::Color> c = nullptr;
  FieldOf<int> i = nullptr;
  // Four entries set this: MohrBackColor, FrohlichBackColor, ColorBySubset and ColorByFrohlich.
  // When one worksheet applies, the others keep their own values of these four and take the rest.
  bool own = false;  // only the applying worksheet takes it
};

namespace {

OptionField B(const char* n, FieldOf<bool> f, bool own = false) { return {n, f, nullptr, nullptr, own}; }
OptionField C(const char* n, FieldOf<forms::Color> f, bool own = false) { return {n, nullptr, f, nullptr, own}; }
OptionField I(const char* n, FieldOf<int> f) { return {n, nullptr, nullptr, f, false}; }

}  // namespace

// The lambda captures nothing, so it converts to the plain function pointer of FieldOf. The auto&
// return type is needed: plain auto would return a copy, which neither fits the pointer type nor
// lets Take write the field. The field is looked up in the worksheet passed at each call, so one
// static table serves them all.
#define SHEET_FIELD(field) [](cProcessingGraphicOptions& g) -> auto& { return g.field; }
// A shorter form of the same accessor for fields under display_; the rotation plot's two options
// lie outside display_ and need SHEET_FIELD.
#define DISPLAY_FIELD(field) [](cProcessingGraphicOptions& g) -> auto& { return g.display_.field; }

// In the order they are handed to the dialog (ColorBySubset before ColorByFrohlich).
const std::vector<OptionField>& cProcessingGraphicOptions::Options() {
  // Built at the first call and unchanged afterwards, so the references FieldNamed hands out stay
  // valid. The order of the last two entries decides a conflict: the dialog clears one colouring
  // when the other is set True, so if both fields were True, ColorByFrohlich, handed over last,
  // would win. Handing over a False clears nothing.
  static const std::vector<OptionField> kOptions = {
      B("PROJECTION", SHEET_FIELD(display_.Net.PROJECTION)),
      B("Hemisphere", SHEET_FIELD(display_.Net.Hemisphere)),
      B("DisplayMagNorth", SHEET_FIELD(display_.Net.DisplayMagNorth)),
      B("DisplayTitle", SHEET_FIELD(display_.Net.DisplayTitle)),
      B("DisplayDetails", SHEET_FIELD(display_.Net.DisplayDetails)),
      B("LegendFull", SHEET_FIELD(display_.Net.LegendFull)),
      B("DrawSubsetlegend", SHEET_FIELD(display_.Net.DrawSubsetlegend)),
      B("DataColorPalette", SHEET_FIELD(display_.Net.DataColorPalette)),
      B("DefaultColor", SHEET_FIELD(display_.Stress.DefaultColor)),
      B("PlotData", SHEET_FIELD(display_.Net.PlotData)),
      B("TangentLineation", SHEET_FIELD(display_.Net.TangentLineation)),
      B("LateralProjection", SHEET_FIELD(display_.Net.LateralProjection)),
      C("S1ArrowColor", SHEET_FIELD(display_.Stress.S1ArrowColor)),
      C("S2ArrowColor", SHEET_FIELD(display_.Stress.S2ArrowColor)),
      C("S3ArrowColor", SHEET_FIELD(display_.Stress.S3ArrowColor)),
      B("DrawStressAxis", SHEET_FIELD(display_.Stress.DrawStressAxis)),
      B("DrawStressArrows", SHEET_FIELD(display_.Stress.DrawStressArrows)),
      B("DrawStressSymbol", SHEET_FIELD(display_.Stress.DrawStressSymbol)),
      B("DrawAxisLegend", SHEET_FIELD(display_.Stress.DrawAxisLegend)),
      B("DrawStressInsert", SHEET_FIELD(display_.Stress.DrawStressInsert)),
      I("InsertStressSymbol", SHEET_FIELD(display_.Stress.InsertStressSymbol)),
      B("InsertStandardDeviation", SHEET_FIELD(display_.Stress.InsertStandardDeviation)),
      B("DisplayPBTaxes", SHEET_FIELD(display_.Net.DisplayPBTaxes)),
      B("DisplayPaxis", SHEET_FIELD(display_.Net.DisplayPaxis)),
      B("DisplayBaxis", SHEET_FIELD(display_.Net.DisplayBaxis)),
      B("DisplayTaxis", SHEET_FIELD(display_.Net.DisplayTaxis)),
      B("DisplaySHmax", SHEET_FIELD(display_.Net.DisplaySHmax)),
      B("DisplayShmin", SHEET_FIELD(display_.Net.DisplayShmin)),
      B("DisplayPoles", SHEET_FIELD(display_.Net.DisplayPoles)),
      B("DisplayGreatCircles", SHEET_FIELD(display_.Net.DisplayGreatCircles)),
      B("DisplaySlipDirections", SHEET_FIELD(display_.Net.DisplaySlipDirections)),
      B("NetGrid", SHEET_FIELD(display_.Net.NetGrid)),
      C("NetGridColor", SHEET_FIELD(display_.Net.NetGridColor)),
      B("NetRoseBG", SHEET_FIELD(display_.Rose.NetRoseBG)),
      C("NetRoseColor", SHEET_FIELD(display_.Rose.NetRoseColor)),
      B("NetRoseLineament", SHEET_FIELD(display_.Rose.NetRoseLineament)),
      C("NetRoseLineamentColor", SHEET_FIELD(display_.Rose.NetRoseLineamentColor)),
      I("NetRoseOrder", SHEET_FIELD(display_.Rose.NetRoseOrder)),
      B("RosesDisplayPoles", SHEET_FIELD(display_.Rose.RosesDisplayPoles)),
      B("RoseFrequencyLines", DISPLAY_FIELD(Rose.RoseFrequencyLines)),
      B("RoseBySubset", SHEET_FIELD(display_.Rose.RoseBySubset)),
      B("RoseOrder", DISPLAY_FIELD(Rose.RoseOrder)),
      B("PlotStatData", DISPLAY_FIELD(Stat.PlotStatData)),
      B("PlotGreatCircles", DISPLAY_FIELD(Stat.PlotGreatCircles)),
      B("PlotIntersections", DISPLAY_FIELD(Stat.PlotIntersections)),
      B("PlotMeanAxis", SHEET_FIELD(display_.Stat.PlotMeanAxis)),
      B("PlotSelectedDistribution", DISPLAY_FIELD(Stat.PlotSelectedDistribution)),
      B("PlotDistributionGreatCircles", DISPLAY_FIELD(Stat.PlotDistributionGreatCircles)),
      B("UseAllData", SHEET_FIELD(display_.Net.UseAllData)),
      B("PlotHistogram", SHEET_FIELD(display_.Stress.PlotHistogram)),
      B("PlotGrid", SHEET_FIELD(display_.Method.PlotGrid)),
      C("CountingGridColor", SHEET_FIELD(display_.Method.CountingGridColor)),
      B("PlotCountingScale", DISPLAY_FIELD(Method.PlotCountingScale)),
      B("DiederHisto", DISPLAY_FIELD(Method.DiederHisto)),
      B("DiederColorScale", SHEET_FIELD(display_.Method.DiederColorScale)),
      B("PlotShear", DISPLAY_FIELD(Method.PlotShear)),
      C("ModelledShearColor", DISPLAY_FIELD(Method.ModelledShearColor)),
      B("ShearHistoFunction", SHEET_FIELD(display_.Method.ShearHistoFunction)),
      B("DisplayDataType", DISPLAY_FIELD(Method.DisplayDataType)),
      B("DisplayDataTypeLegend", DISPLAY_FIELD(Method.DisplayDataTypeLegend)),
      B("DisplayMohrDomains", SHEET_FIELD(display_.Method.DisplayMohrDomains)),
      C("MohrBackColor", SHEET_FIELD(display_.Method.MohrBackColor), true),
      B("Uncertainties", SHEET_FIELD(display_.Net.Uncertainties)),
      B("StandardDeviation", SHEET_FIELD(display_.Net.StandardDeviation)),
      B("FrequencyBars", SHEET_FIELD(display_.Net.FrequencyBars)),
      B("AxisUncertainties", SHEET_FIELD(display_.Net.AxisUncertainties)),
      B("DistributionUncertainties", SHEET_FIELD(display_.Net.DistributionUncertainties)),
      B("PlotRotationAxis", SHEET_FIELD(rotationPlot_.PlotRotationAxis)),
      B("PlotReferencePlane", SHEET_FIELD(rotationPlot_.PlotReferencePlane)),
      B("DisplayFrohlichTriangle", SHEET_FIELD(display_.Net.DisplayFrohlichTriangle)),
      C("FrohlichBackColor", SHEET_FIELD(display_.Net.FrohlichBackColor), true),
      B("ColorBySubset", SHEET_FIELD(display_.Subsets.ColorBySubset), true),
      B("ColorByFrohlich", SHEET_FIELD(display_.Subsets.ColorByFrohlich), true),
  };
  return kOptions;
}
#undef SHEET_FIELD
#undef DISPLAY_FIELD

namespace {

long ValueOf(const cProcessingGraphicOptions& g, const OptionField& o) {
  // The accessors take a non-const worksheet because Take writes through them; the cast lets the
  // const getter use the same table.
  auto& sheet = const_cast<cProcessingGraphicOptions&>(g);  // read only
  // True travels as -1, the form the dialog holds, and Take accepts any value but 0 as True. A
  // field set with 1 therefore reads back as -1.
  if (o.b) return o.b(sheet) ? -1 : 0;
  if (o.c) return static_cast<long>(o.c(sheet));
  return o.i(sheet);
}

// Stores the value and nothing more: no redraw, no check box and no dialog is touched. Callers
// that change what is on screen must do that themselves, as TakeGraphicOptions does.
void Take(cProcessingGraphicOptions& s, const OptionField& o, long v) {
  if (o.b) o.b(s) = v != 0;
  else if (o.c) o.c(s) = static_cast<forms::Color>(v);
  else o.i(s) = static_cast<int>(v);
}

// " - [" + name + lower-case extension + "]".
std::string DialogCaption(const std::string& title, const std::string& path) {
  cOrvaneFileName names;
  std::string ext = names.GetFileExtension(path);
  // The character goes through unsigned char because tolower is undefined for negative values,
  // which accented letters can have where char is signed. Only the extension is lowered; the file
  // name keeps its case.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return title + " - [" + names.GetFileName(path) + ext + "]";
}

void Check(forms::CheckBox& box, bool v) { box.Value(v ? 1 : 0); }

}  // namespace

// All but the callback are kept as references, so the worksheet's parts and settings must outlive
// this object. The file path is one of them: a path changed later appears in the captions the next
// time a dialog is opened. Both dialog pointers start null and stay so until Attach.
cProcessingGraphicOptions::cProcessingGraphicOptions(const ProcessingSheetViews& views,
                                                     cProcessingWorksheetLink& worksheet, cProcessingSheetLink& sheet,
                                                     cProcessingGraphicOptionsSheetLink& sheetLink,
                                                     EngineSettings& display, ProcessingOptionValues& options,
                                                     RotationPlotSettings& rotationPlot, cProcessingSheetFlags& flags, ProcessingDialogState& dialogs,
                                                     ProcessingSheetSwitches& switches,
                                                     const std::string& filePathName,
                                                     cProcessingLayoutStepsLink& layout,
                                                     std::function<void()> colourBySubsetChanged)
    : views_(views), worksheet_(worksheet), sheet_(sheet), sheetLink_(sheetLink), display_(display),
      options_(options), rotationPlot_(rotationPlot), flags_(flags), dialogs_(dialogs), switches_(switches), filePathName_(filePathName),
      layout_(layout), colourBySubsetChanged_(std::move(colourBySubsetChanged)) {}
// Defined here because the header only forward-declares the two dialog classes, and unique_ptr
// needs the complete types to delete them.
cProcessingGraphicOptions::~cProcessingGraphicOptions() = default;

int cProcessingGraphicOptions::GraphicOptionCount() { return static_cast<int>(Options().size()); }

// A linear search by exact, case-sensitive name; both GraphicOption overloads go through it.
const OptionField& cProcessingGraphicOptions::FieldNamed(const std::string& name) {
  for (const OptionField& o : Options())
    if (name == o.name) return o;
  // An unknown name throws before any field is written, so a misspelt option cannot pass
  // unnoticed.
  throw std::out_of_range("no graphic option " + name);
}

void cProcessingGraphicOptions::GraphicOption(const std::string& name, long value) { Take(*this, FieldNamed(name), value); }

long cProcessingGraphicOptions::GraphicOption(const std::string& name) const { return ValueOf(*this, FieldNamed(name)); }

// Takes ownership; dialogs attached earlier are destroyed. Either pointer may be null, which is
// why the methods that use a dialog test it first.
void cProcessingGraphicOptions::Attach(std::unique_ptr<cProcessingGraphicOptionsDialog> options,
                                       std::unique_ptr<cGraphicPropertiesDialog> properties) {
  fDialog_ProcessingGraphicOptions = std::move(options);
  fDialog_GraphicProperties = std::move(properties);
}

void cProcessingGraphicOptions::CreateGraphicDialogs() {
  // Made as the concrete classes because MainInnerWidth is a member of these and not of the
  // interfaces through which the dialogs are used afterwards.
  auto options = std::make_unique<frmDialog_ProcessingGraphicOptions>();
  auto properties = std::make_unique<frmDialog_GraphicProperties>();
  // The width is asked for at each call, not fixed now, so a dialog sees the frame's current size.
  // The lambda holds this object's address, so the dialogs must not call it after this object is
  // gone.
  auto inner = [this] { return sheetLink_.FrameInnerWidth(); };
  options->MainInnerWidth = inner;
  properties->MainInnerWidth = inner;
  // The dialogs go to the worksheet and not straight to Attach, because the worksheet connects
  // their events.
  sheetLink_.AttachGraphicDialogs(std::move(options), std::move(properties));
}

// ---- Opening ----------------------------------------------------------------------------------------

void cProcessingGraphicOptions::mnuGraphicOptions_Click() {
  if (!fDialog_ProcessingGraphicOptions) return;
  cProcessingGraphicOptionsDialog& d = *fDialog_ProcessingGraphicOptions;
  const int tab = worksheet_.CurrentTab();
  d.ProcessingTab(tab);
  // All the options are handed over, the applying worksheet's own ones included. Each opening thus
  // replaces what the dialog held with the worksheet's current fields, and edits left without
  // Apply are lost.
  for (const OptionField& o : Options()) d.Option(o.name, ValueOf(*this, o));
  // The dialog turns to the tab's page without turning the worksheet (tab 7 shares page 5).
  d.Desactivate(true);
  d.OptionTab(ProcessingSheetLayout::GraphicOptionsPage(tab));
  d.Desactivate(false);
  forms::Form& window = d.Window();
  // A modeless Show returns at once, so the steps below run with the window already on screen.
  // ZOrder(0) then brings it to the front even if it was open before.
  window.Show(forms::vbModeless);
  window.ZOrder(0);
  // This is a plain pointer; the dialog itself stays owned by this object. Unloading clears only
  // the loaded flag beside it, so test the flag, not the pointer, to learn whether the dialog is
  // open.
  dialogs_.fDialogs[dlgProcessingGraphicOptions] = &window;
  dialogs_.bDialogLoaded[dlgProcessingGraphicOptions] = true;
  // Must follow the loop that hands over the options, since the controls are set from those
  // properties; run earlier, they would show the previous values.
  d.InitialiseControls();
  window.Tag(filePathName_);
  window.Caption(DialogCaption("Graphic Options", filePathName_));
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingGraphicOptions::ShowColorBySubsetInOptionsDialog(bool on) {
  // A dialog that is not loaded needs no update, because opening it hands over the current fields
  // anyway. Passing True also makes the dialog clear its ColorByFrohlich; passing False leaves
  // that as it is.
  if (dialogs_.bDialogLoaded[dlgProcessingGraphicOptions] && fDialog_ProcessingGraphicOptions)
    fDialog_ProcessingGraphicOptions->Option("ColorBySubset", on ? -1 : 0);
}

void cProcessingGraphicOptions::mnuGraphicProperties_Click() {
  if (!fDialog_GraphicProperties) return;
  cGraphicPropertiesDialog& d = *fDialog_GraphicProperties;
  // Each array has 32 slots. The at() calls throw if an array is shorter, rather than reading past
  // its end.
  for (int i = 0; i <= 31; ++i) {
    const auto k = static_cast<std::size_t>(i);
    d.GraphicBooleans(i, display_.Graphics.Booleans.at(k));
    d.GraphicIntegers(i, display_.Graphics.Integers.at(k));
    d.GraphicSingles(i, display_.Graphics.Singles.at(k));
    d.GraphicLongs(i, display_.Graphics.Longs.at(k));
  }
  forms::Form& window = d.Window();
  window.Show(forms::vbModeless);
  window.ZOrder(0);
  dialogs_.fDialogs[dlgGraphicProperties] = &window;
  dialogs_.bDialogLoaded[dlgGraphicProperties] = true;
  // As with the options dialog, this comes after the properties are filled, since the controls are
  // set from them.
  d.InitialiseControls();
  window.Tag(filePathName_);
  window.Caption(DialogCaption("Graphic Properties", filePathName_));
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingGraphicOptions::SetTangentLineationInGraphicOptions(bool value) {
  // Only the field changes here; the plot is not redrawn, and the options dialog is not told.
  display_.Net.TangentLineation = value;
  worksheet_.RepositionLoadedFormsInFront();
}

// ---- Events of the dialogs ------------------------------------------------------------------------------

void cProcessingGraphicOptions::RedrawForGraphicChange(int command) {
  // The user's setting is kept aside because the redraw must run even when automatic update is
  // off. With it off, the flag goes false, true for the tab driver, then false again.
  const bool autoUpdate = flags_.bAutoUpdate;
  flags_.bAutoUpdate = true;
  worksheet_.sstProcessing_Click(command);
  flags_.bAutoUpdate = autoUpdate;
}

void cProcessingGraphicOptions::fDialog_ProcessingGraphicOptions_Apply() {
  if (!fDialog_ProcessingGraphicOptions) return;
  const cProcessingGraphicOptionsDialog& d = *fDialog_ProcessingGraphicOptions;
  // The values come from this worksheet's dialog for all targets; the other worksheets' dialogs
  // are not consulted. Only the target equal to this one is told that it is applying. Each target
  // then redraws itself.
  for (cProcessingGraphicOptions* target : sheetLink_.LoadedGraphicOptions()) target->TakeGraphicOptions(d, target == this);
}

// The order matters: the fields are stored first, because the check boxes, the visibility of the
// inserts and the redraw all read them. The own options get a second pass, so a worksheet that is
// not applying keeps, for instance, its MohrBackColor while taking the new NetGridColor.
void cProcessingGraphicOptions::TakeGraphicOptions(const cProcessingGraphicOptionsDialog& d, bool applying) {
  for (const OptionField& o : Options())
    if (!o.own) Take(*this, o, d.Option(o.name));
  if (applying)
    for (const OptionField& o : Options())
      if (o.own) Take(*this, o, d.Option(o.name));
  // The worksheet's rose and data-colour boxes show the options taken, as they declare them; each
  // finds the option it shows in force and runs nothing.
  for (const RoseBoxKeys::Box& b : RoseBoxKeys::Boxes()) {
    // The string_view makes this a comparison of text; comparing two plain character pointers
    // would compare addresses.
    const auto o = std::find_if(Options().begin(), Options().end(), [&b](const OptionField& f) { return std::string_view(f.name) == b.key; });
    // Skips boxes whose key is no display option, and, on a worksheet that is not applying, boxes
    // of an own option, whose field was not changed above.
    if (o == Options().end() || (o->own && !applying)) continue;
    // One option may be shown by several boxes. A negative entry stands for no box and must not
    // reach chkRose as an index.
    for (int i : b.boxes)
      if (i >= 0) Check(views_.sheet.chkRose(i), RoseBoxKeys::Shows(display_, i));
  }
  // The stress-symbol inserts; the P-B-T one stays as the separation arrangement left it.
  if (!layout_.State().bPBTModeSeparate)
    views_.pbt.pctPBT(4).Visible(display_.Stress.DrawStressInsert);
  // These four inserts follow the option without a condition, unlike the P-B-T one, which is left
  // alone while that tab is in its separated arrangement.
  views_.dieder.pctDiederStereonet(1).Visible(display_.Stress.DrawStressInsert);
  views_.shear.pctShearStereonet(1).Visible(display_.Stress.DrawStressInsert);
  views_.rotation.PctRotation(2).Visible(display_.Stress.DrawStressInsert);
  views_.rotation.PctRotation(3).Visible(display_.Stress.DrawStressInsert);
  // Comes after the inserts are shown or hidden and before the redraw, so that the plots are drawn
  // into boxes already laid out.
  layout_.ResizeTabInterior(false);
  RedrawForGraphicChange(-6);
  sheet_.MarkSelectedData(false);
  // Called for each target, even one whose colouring did not change. An empty std::function would
  // throw here, so the constructor must be given a callable.
  colourBySubsetChanged_();
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingGraphicOptions::fDialog_GraphicProperties_Apply() {
  if (!fDialog_GraphicProperties) return;
  const cGraphicPropertiesDialog& d = *fDialog_GraphicProperties;
  // No property is kept back for the applying worksheet: all loaded ones, this one included, take
  // the four arrays whole.
  for (cProcessingGraphicOptions* target : sheetLink_.LoadedGraphicOptions()) target->TakeGraphicProperties(d);
}

// Simpler than taking the options: no check box, insert or layout depends on the arrays here, so
// after the copy only the redraw, the marking of selected data and the window order follow. The
// redraw command also differs, -1 here and -6 there.
void cProcessingGraphicOptions::TakeGraphicProperties(const cGraphicPropertiesDialog& d) {
  for (int i = 0; i <= 31; ++i) {
    const auto k = static_cast<std::size_t>(i);
    display_.Graphics.Booleans.at(k) = d.GraphicBooleans(i);
    display_.Graphics.Integers.at(k) = d.GraphicIntegers(i);
    display_.Graphics.Singles.at(k) = d.GraphicSingles(i);
    display_.Graphics.Longs.at(k) = d.GraphicLongs(i);
  }
  RedrawForGraphicChange(-1);
  sheet_.MarkSelectedData(false);
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingGraphicOptions::fDialog_ProcessingGraphicOptions_FormUnloaded() {
  // The dialog object is kept, so the menu can show it again; only the flag changes, which stops
  // ShowColorBySubsetInOptionsDialog from writing to it.
  dialogs_.bDialogLoaded[dlgProcessingGraphicOptions] = false;
}

void cProcessingGraphicOptions::fDialog_GraphicProperties_FormUnloaded() { dialogs_.bDialogLoaded[dlgGraphicProperties] = false; }

void cProcessingGraphicOptions::fDialog_ProcessingGraphicOptions_FormResize() {
  // Cleared before the call so that Form_Resize finds it false. It is not put back afterwards,
  // unlike bAutoUpdate in RedrawForGraphicChange.
  switches_.bFormInitialize = false;
  layout_.Form_Resize();
}

void cProcessingGraphicOptions::fDialog_GraphicProperties_FormResize() { fDialog_ProcessingGraphicOptions_FormResize(); }

// Goes through the menu's own handler, so the properties dialog is filled from the current arrays,
// whichever way it is opened.
void cProcessingGraphicOptions::fDialog_ProcessingGraphicOptions_GraphicProperties() { mnuGraphicProperties_Click(); }

// ---- Settings ------------------------------------------------------------------------------------

void cProcessingGraphicOptions::LoadGraphicPropertiesSettings() {
  GraphicPropertyKeys::Load(display_.Graphics, Services::settings());
}

// The 73 graphic options from their table. The data colouring comes from SubsetSelection, where
// the colouring boxes store it at once; the counting grid keeps its stored colour only in colour
// presentation (grey otherwise).
void cProcessingGraphicOptions::LoadGraphicOptionSettings() {
  namespace K = GraphicOptionKeys;
  // One read per option, in the order of the key table; the loop below matches texts to options by
  // position alone, so no entry may be skipped here.
  std::vector<SettingsStore::Read> reads;
  for (const K::Option& o : K::Options()) {
    const std::string name = o.name;
    const bool colouring = name == "ColorBySubset" || name == "ColorByFrohlich";
    // For the two colourings only the section is replaced; the key and the default, turned into
    // text by K::Text, still come from the table.
    reads.push_back({colouring ? "SubsetSelection" : o.section, o.key, K::Text(o.kind, o.load)});
  }
  const std::vector<std::string> texts = Services::settings().GetSettings("Orvane", reads);
  // The names come from the key table and the fields from Options(), so the two must agree: a name
  // missing from Options() throws and ends the loading at that option. Nothing is redrawn here.
  for (std::size_t i = 0; i < K::Options().size(); ++i)
    GraphicOption(K::Options()[i].name, K::Read(K::Options()[i].kind, texts[i], K::Options()[i].load));
  // Must follow the loop, which sets both fields and would otherwise overwrite the grey. The three
  // colour bytes are equal, 192 each, so the order of red and blue does not matter. Only the field
  // changes; the stored colour stays for a later load in colour presentation.
  if (!display_.Stress.DefaultColor) display_.Method.CountingGridColor = 0xC0C0C0;
}
