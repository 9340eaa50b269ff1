// The data worksheet's two stereonets: the frame (selection of a net, showing and hiding, zoom,
// re-layout), the Refresh Stereonets command, the redraws on grid events, the exports, and the
// options and properties with their two dialogs.
#include <algorithm>
#include <cctype>

#include "datasheet/DataGridColumns.h"
#include "datasheet/StereonetFrameLayout.h"
#include "datasheet/cDataSheetFrameLink.h"
#include "datasheet/cStereoDataSheet.h"
#include "datasheet/frmDialog_StereoOptions.h"
#include "datasheet/frmDialog_StereoProperties.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "fileformats/mTextFile.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/services/Clipboard.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"

using namespace forms;

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// An identifier as part of a file name: separators and the characters a file name cannot hold
// become "_".
std::string SafeName(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || std::string("/\\<>:\"|?*").find(c) != std::string::npos) c = '_';
  }
  return out;
}

// Every open data worksheet, in the order of the list of open windows.
std::vector<frmOrvaneDataSheet*> OpenDataSheets() {
  std::vector<frmOrvaneDataSheet*> out;
  for (Form* f : Application::Forms())
    if (f->Name() == "frmOrvaneDataSheet")
      if (auto* ds = dynamic_cast<frmOrvaneDataSheet*>(f)) out.push_back(ds);
  return out;
}

// The export switches of a net object, all cleared again whatever path the export takes.
class ExportSwitches {
 public:
  explicit ExportSwitches(cStereoDataSheet& nets) : nets_(nets) {}
  ~ExportSwitches() { Clear(); }
  ExportSwitches(const ExportSwitches&) = delete;
  ExportSwitches& operator=(const ExportSwitches&) = delete;
  void Clear() {
    nets_.EPS(false);
    nets_.EPS2(false);
    nets_.DXF(false);
    nets_.DXF2(false);
    nets_.SVG(false);
  }

 private:
  cStereoDataSheet& nets_;
};

using mTextFile::WriteVectorFile;

}  // namespace

PictureBox& frmOrvaneDataSheet::pctNet1() const { return Ctl<PictureBox>("pctNet1"); }
PictureBox& frmOrvaneDataSheet::pctNet2() const { return Ctl<PictureBox>("pctNet2"); }

void frmOrvaneDataSheet::WireNets() {
  for (int net = 1; net <= 2; ++net) {
    PictureBox& p = net == 1 ? pctNet1() : pctNet2();
    p.MouseDown = [this, net](int button, int, float, float) { pctNet_MouseDown(net, button); };
    p.LostFocus = [this, net] { pctNet_LostFocus(net); };
  }
  Mnu("mnuViewStereonets").Click = [this] { mnuViewStereonets_Click(); };
  Ctl<CommandButton>("cmdStereonetClose").Click = [this] { mnuViewStereonets_Click(); };
  Ctl<CommandButton>("cmdStereonetZoomIn").Click = [this] { cmdStereonetZoomIn_Click(); };
  Ctl<CommandButton>("cmdStereonetZoomOut").Click = [this] { cmdStereonetZoomOut_Click(); };
  // Edit > Refresh Stereonets and the grid's pop-up item forward to this one.
  Mnu("mnuGraphicsRefreshNet2").Click = [this] { mnuGraphicsRefreshNet2_Click(); };
  Mnu("mnuGraphicsExport").Click = [this] { mnuGraphicsExport_Click(); };
  Mnu("mnuGraphicsExportAll").Click = [this] { mnuGraphicsExportAll_Click(); };
  Mnu("mnuGraphicsCopyToClopboard").Click = [this] { mnuGraphicsCopyToClopboard_Click(); };
  Mnu("mnuGraphicsOptions").Click = [this] { mnuGraphicsOptions_Click(); };
  Mnu("mnuGraphicProperties").Click = [this] { mnuGraphicProperties_Click(); };
}

// --- load: the net object, its options and properties, the two dialogs ---------------------------

void frmOrvaneDataSheet::HandToNets() {
  nets_.MakeDrawer();
  nets_.MakeOptionsDialog([this](frmDialog_StereoOptions& o) {
    o.Apply = [this] { fDialog_GraphicOptions_Apply(); };
    o.OK = [this] { fDialog_GraphicOptions_OK(); };
    o.FormUnloaded = [this] { fDialog_GraphicOptions_FormUnloaded(); };
    o.GraphicProperties = [this] { fDialog_GraphicOptions_GraphicProperties(); };
    o.MainInnerWidth = [this] { return frame_ ? frame_->InnerWidth() : 0; };
  });
  nets_.MakePropertiesDialog([this](frmDialog_StereoProperties& p) {
    p.Apply = [this] { fDialog_GraphicProperties_Apply(); };
    p.FormUnloaded = [this] { fDialog_GraphicProperties_FormUnloaded(); };
    p.FormResize = [this] { fDialog_GraphicProperties_FormResize(); };
    p.MainInnerWidth = [this] { return frame_ ? frame_->InnerWidth() : 0; };
  });
  nets_.Drawer()->Declination(txtProperties(6).Text());
  HandOptionsToNets(*this, *nets_.Drawer());
  LoadStereoPropertiesSettings();
}

void frmOrvaneDataSheet::HandOptionsToNets(const StereoOptionValues& v, cStereoDataSheet& nets) {
  nets.PROJECTION(v.bProjection);
  nets.Hemisphere(v.bHemisphere);
  nets.SNetGeyValueAsConfidenceLevel(v.bSNetGeyValueAsConfidenceLevel);
  nets.SNetLineWidthAsWeight(v.bSNetLineWidthAsWeight);
  nets.SNetDisplayPaxis(v.bSNetDisplayPaxis);
  nets.SNetDisplayBaxis(v.bSNetDisplayBaxis);
  nets.SNetDisplayTaxis(v.bSNetDisplayTaxis);
  nets.SNetDisplaySHmax(v.bSNetDisplaySHmax);
  nets.SNetDisplayShmin(v.bSNetDisplayShmin);
  nets.GNetDisplayData(v.bGNetDisplayData);
  nets.GNetTangentLineation(v.bGNetTangentLineation);
  nets.GNetDisplaySlipDirections(v.bGNetDisplaySlipDirections);
  nets.GNetDisplayGreatCircles(v.bGNetDisplayGreatCircles);
  nets.GNetDisplayPoles(v.bGNetDisplayPoles);
  nets.GNetDisplayPaxis(v.bGNetDisplayPaxis);
  nets.GNetDisplayBaxis(v.bGNetDisplayBaxis);
  nets.GNetDisplayTaxis(v.bGNetDisplayTaxis);
  nets.GNetDisplaySHmax(v.bGNetDisplaySHmax);
  nets.GNetDisplayShmin(v.bGNetDisplayShmin);
  nets.DisplayPTaxesInFocalMechanism(v.bDisplayPTaxesInFocalMechanism);
  nets.DisplaySlipDirectionInFocalMechanism(v.bDisplaySlipDirectionInFocalMechanism);
  nets.ScaleBeachBall(v.bScaleBeachBall);
  nets.S1ArrowColor(v.lngS1ArrowColor);
  nets.S2ArrowColor(v.lngS2ArrowColor);
  nets.S3ArrowColor(v.lngS3ArrowColor);
  nets.DefaultColor(v.bDefaultColor);
}

void frmOrvaneDataSheet::LoadStereoPropertiesSettings() {
  StereoPropertyValues p;
  p.Booleans = GraphicBooleans;
  p.Integers = GraphicIntegers;
  p.Singles = GraphicSingles;
  p.Longs = GraphicLongs;
  p.Read(Services::settings(), strProgramTitle);
  GraphicBooleans = p.Booleans;
  GraphicIntegers = p.Integers;
  GraphicSingles = p.Singles;
  GraphicLongs = p.Longs;
  HandPropertiesToNets();
}

void frmOrvaneDataSheet::HandPropertiesToNets() {
  for (int i = 0; i < cStereoDataSheet::kSlots; ++i) {
    const auto s = static_cast<size_t>(i);
    nets_.Drawer()->GraphicBooleans(i, GraphicBooleans[s]);
    nets_.Drawer()->GraphicIntegers(i, GraphicIntegers[s]);
    nets_.Drawer()->GraphicSingles(i, GraphicSingles[s]);
    nets_.Drawer()->GraphicLongs(i, GraphicLongs[s]);
  }
  nets_.Drawer()->TransferGraphicProperties();
}

void frmOrvaneDataSheet::UnloadNetDialogs() {
  nets_.UnloadDialogs();
}

// --- redraws on grid events -------------------------------------------------------------------

void frmOrvaneDataSheet::oFlexGridInterface_RefreshNet1(int& ActiveRow) {
  if (bInitializing || bValidateData) return;
  oFlexGridInterface_DataCompilationRefreshNet1(ActiveRow);
}

void frmOrvaneDataSheet::oFlexGridInterface_DataCompilationRefreshNet1(int& ActiveRow) {
  if (!nets_.Drawer()) return;
  nets_.Drawer()->Declination(txtProperties(6).Text());
  nets_.Drawer()->RefreshNet1(pctNet1(), fgData(), ActiveRow);
}

void frmOrvaneDataSheet::oFlexGridInterface_RefreshNet2() {
  if (bInitializing || bValidateData || !nets_.Drawer()) return;
  nets_.Drawer()->Declination(txtProperties(6).Text());
  mnuGraphicsRefreshNet2_Click();
}

// --- the global net ----------------------------------------------------------------------------

void frmOrvaneDataSheet::PlotNet2(int first, int last) {
  nets_.GlobalRows(first, last);
  const bool tooMany = (last - first - intDeletedRows) > intAutoRefreshLimit && !bGNetTangentLineation;
  nets_.LastGlobalDrawing(tooMany ? Net2Drawing::TooManyData : Net2Drawing::Plotted);
  if (!nets_.Drawer()) return;
  nets_.Drawer()->pctNet2Initialise(pctNet2());
  DrawNet2Rows(first, last);
}

void frmOrvaneDataSheet::DrawNet2Rows(int first, int last) {
  PictureBox& net = pctNet2();
  if (last - first - intDeletedRows > intAutoRefreshLimit && !bGNetTangentLineation) {
    nets_.Drawer()->Net2TooManyData(net);
    return;
  }
  nets_.Drawer()->Net2ArrowsFor(last - first + 1 - intDeletedRows);
  ProgressBar& bar = pgbDataProgress();
  // The range covers the rows drawn now, whatever an earlier drawing set.
  bar.Min(0);
  bar.Max(static_cast<float>(std::max(last, first + 1)));
  bar.Min(static_cast<float>(first));
  bar.Visible(true);
  const Grid& grid = fgData();
  for (int r = first; r <= last; ++r) {
    bar.Value(static_cast<float>(r));
    nets_.Drawer()->Net2PlotData(net, grid, r);
  }
  bar.Visible(false);
}

void frmOrvaneDataSheet::mnuGraphicsRefreshNet2_Click() {
  if (!nets_.Drawer()) return;
  Grid& grid = fgData();
  grid.Redraw(false);
  int first = grid.FixedRows();
  int last = grid.Rows() - intFooterRows - 1;
  if (grid.RowSel() != grid.Row() || grid.ColSel() != grid.Col()) {
    first = std::min(grid.Row(), grid.RowSel());
    last = std::max(grid.Row(), grid.RowSel());
  }
  nets_.GlobalRows(first, last);
  nets_.Drawer()->pctNet2Initialise(pctNet2());
  DrawNet2Rows(first, last);
  nets_.LastGlobalDrawing((last - first - intDeletedRows > intAutoRefreshLimit && !bGNetTangentLineation)
                              ? Net2Drawing::TooManyData
                              : Net2Drawing::Plotted);
  nets_.Drawer()->EPSNet2Terminate();
  grid.Redraw(true);
}

// --- the frame: selection, showing and hiding, zoom --------------------------------------------

void frmOrvaneDataSheet::pctNet_MouseDown(int net, int button) {
  PictureBox& p = net == 1 ? pctNet1() : pctNet2();
  // Any button selects the net (a right click too, so that the pop-up menu acts on it).
  if (button != vbLeftButton && p.CanSetFocus() && ActiveControl() != &p) p.SetFocus();
  nets_.HasFocus(net, true);
  p.Appearance(vb3D);
  if (button == vbLeftButton) {
    if (nets_.OptionsLoaded()) nets_.OptionsDialog()->ZOrder(0);
    if (nets_.PropertiesLoaded()) nets_.PropertiesDialog()->ZOrder(0);
  } else if (button == vbRightButton) {
    PopupMenu(Mnu("mnuGraphicS"), vbPopupMenuLeftAlign);
  }
  RepositionLoadedFormsOnTop();
}

void frmOrvaneDataSheet::pctNet_LostFocus(int net) {
  nets_.HasFocus(net, false);
  (net == 1 ? pctNet1() : pctNet2()).Appearance(vbFlat);
}

void frmOrvaneDataSheet::mnuViewStereonets_Click() {
  bStereonetsVisible = !bStereonetsVisible;
  Frame& frame = fraStereonets();
  const int boxes[] = {2, 3, 9, 10, 11, 12, 13};
  auto& close = Ctl<CommandButton>("cmdPropertiesClose");
  // The toolbar button is the sixth one ("ShowStereonets").
  int button = 0;
  for (int i = 1; i <= tbrDataSheet().ButtonCount(); ++i)
    if (tbrDataSheet().Button(i).Key == "ShowStereonets") button = i;
  if (!bStereonetsVisible) {
    if (button) tbrDataSheet().ButtonValue(button, tbrPressed);
    Mnu("mnuViewStereonets").Checked(false);
    frame.Visible(false);
    fraProperties().Width(6015 + frame.Width());
    for (int i : boxes) txtProperties(i).Width(4575 + frame.Width());
    close.Left(5740 + frame.Width());
    return;
  }
  if (button) tbrDataSheet().ButtonValue(button, tbrUnpressed);
  Mnu("mnuViewStereonets").Checked(true);
  frame.Width(2535);
  frame.Top(bShowSiteProperties ? 480 : fgData().Top() + 1080);
  frame.Left(6240);
  if (frame.Left() + frame.Width() > Width()) frame.Left(Width() - frame.Width() - 480);
  frame.Visible(true);
  fraProperties().Width(6015);
  for (int i : boxes) txtProperties(i).Width(4575);
  close.Left(5740);
  if (nets_.Zoom() > 1.0f) {
    nets_.ZoomSteps(0);
    nets_.Zoom(1.0f);
    Ctl<CommandButton>("cmdStereonetZoomOut").Visible(false);
    ResizeStereonetFrame(nets_.Zoom());
  }
}

int frmOrvaneDataSheet::FreeHeightForStereonets() const {
  return Height() - sbrDataSheet().Height() - tbrDataSheet().Height() - 600;
}

void frmOrvaneDataSheet::cmdStereonetZoomIn_Click() {
  nets_.ZoomSteps(nets_.ZoomSteps() + 1);
  nets_.Zoom(StereonetFrameLayout::Factor(nets_.ZoomSteps()));
  Ctl<CommandButton>("cmdStereonetZoomOut").Visible(true);
  ResizeStereonetFrame(nets_.Zoom());
  if (FreeHeightForStereonets() <= fraStereonets().Height())
    Ctl<CommandButton>("cmdStereonetZoomIn").Visible(false);
}

void frmOrvaneDataSheet::cmdStereonetZoomOut_Click() {
  if (nets_.ZoomSteps() > 0) nets_.ZoomSteps(nets_.ZoomSteps() - 1);
  nets_.Zoom(StereonetFrameLayout::Factor(nets_.ZoomSteps()));
  if (nets_.ZoomSteps() == 0) Ctl<CommandButton>("cmdStereonetZoomOut").Visible(false);
  ResizeStereonetFrame(nets_.Zoom());
  if (FreeHeightForStereonets() > fraStereonets().Height())
    Ctl<CommandButton>("cmdStereonetZoomIn").Visible(true);
}

void frmOrvaneDataSheet::ResizeStereonetFrame(float factor) {
  Frame& frame = fraStereonets();
  frame.Visible(false);
  const auto g = StereonetFrameLayout::At(factor, frame.Left(), frame.Width());
  pctNet1().Move(g.net1.left, g.net1.top, g.net1.width, g.net1.height);
  pctNet2().Move(g.net2.left, g.net2.top, g.net2.width, g.net2.height);
  frame.Width(g.frameWidth);
  frame.Left(g.frameLeft);
  frame.Height(g.frameHeight);
  for (const char* b : {"cmdStereonetClose", "cmdStereonetZoomIn", "cmdStereonetZoomOut"})
    Ctl<CommandButton>(b).Left(g.buttonLeft);
  if (nets_.Drawer()) {
    Grid& grid = fgData();
    nets_.Drawer()->pctNet1Initialise(pctNet1(), grid);
    nets_.Drawer()->pctNet2Initialise(pctNet2());
    nets_.Drawer()->RefreshNet1(pctNet1(), grid, grid.Row());
    mnuGraphicsRefreshNet2_Click();
  }
  frame.Visible(true);
}

// --- exports ----------------------------------------------------------------------------------

void frmOrvaneDataSheet::mnuGraphicsExport_Click() {
  if (!nets_.Drawer()) return;
  Grid& grid = fgData();
  const bool net1 = nets_.HasFocus(1);
  if (!net1 && !nets_.HasFocus(2)) {
    Services::MsgBox("No graphic selected\nSelect first a graphic by clicking on it", vb::vbInformation,
                     "Saving graphic to BMP file");
    return;
  }
  if (!frame_) return;
  const std::string suffix = net1 ? "_" + SafeName(grid.TextMatrix(grid.Row(), 1)) : "_AllData";
  const std::string path = frame_->FileNameForGraphicExport(file_.Path(), suffix, true);
  if (path.empty()) return;
  const int filter = frame_->cdlOrvane().FilterIndex();
  PictureBox& picture = net1 ? pctNet1() : pctNet2();
  const int i = net1 ? 0 : 1;
  std::string error;
  bool written = false;
  if (filter == 1) {
    written = picture.Surface().SaveBMP(path);
    if (!written) error = "the picture could not be written to " + path;
  } else if (filter >= 2 && filter <= 4) {
    ExportSwitches switches(*nets_.Drawer());
    nets_.Drawer()->GraphicFileName(path);
    nets_.Drawer()->EPS2(filter == 2);
    nets_.Drawer()->DXF(filter == 3);
    nets_.Drawer()->SVG(filter == 4);
    if (net1) {
      nets_.Drawer()->pctNet1Initialise(pctNet1(), grid);
      nets_.Drawer()->RefreshNet1(pctNet1(), grid, grid.Row());
    } else {
      mnuGraphicsRefreshNet2_Click();
    }
    switches.Clear();
    const std::string& text = filter == 2   ? nets_.Drawer()->EPSgraphic(i)
                              : filter == 3 ? nets_.Drawer()->DXFgraphic(i)
                                            : nets_.Drawer()->SVGgraphic(i);
    written = WriteVectorFile(path, text, filter == 4, error);
  } else {
    return;
  }
  if (!written)
    Services::MsgBox("Error while exporting graphic: " + error, vb::vbExclamation, "Saving Graphic to BMP File");
}

void frmOrvaneDataSheet::mnuGraphicsExportAll_Click() {
  if (!nets_.Drawer() || !frame_) return;
  Grid& grid = fgData();
  int first = grid.FixedRows();
  int last = grid.Rows() - intFooterRows - 1;
  if (grid.RowSel() != grid.Row()) {
    first = std::min(grid.Row(), grid.RowSel());
    last = std::max(grid.Row(), grid.RowSel());
  }
  const std::string path = frame_->FileNameForGraphicExport(file_.Path(), "", true);
  if (path.empty()) return;
  const std::string base = oFileName.GetFilePath(path) + oFileName.GetFileName(path);
  const std::string ext = oFileName.GetFileExtension(path);
  if (ext != ".bmp" && ext != ".svg") return;
  const bool svg = ext == ".svg";
  // A failing file asks whether to go on; No ends the series with the grid and net 1 restored.
  auto goOn = [&](const std::string& error) {
    return Services::MsgBox("Error while exporting All Graphics" + path + "\n" + error + "\nContinue ?",
                            vb::vbYesNo, "Saving Graphic to BMP File") == vb::vbYes;
  };
  auto restore = [&] {
    int row = grid.Row();
    if (pctNet1().HasSurface()) pctNet1().Surface().Cls();
    oFlexGridInterface_RefreshNet1(row);
    grid.Redraw(true);
  };
  grid.Redraw(false);
  int written = 0;
  {
    ExportSwitches switches(*nets_.Drawer());
    for (int r = first; r <= last; ++r) {
      const std::string file = base + "_" + SafeName(grid.TextMatrix(r, DataGridColumns::colId)) + ext;
      std::string error;
      bool ok = false;
      if (svg) {
        nets_.Drawer()->GraphicFileName(file);
        nets_.Drawer()->SVG(true);
        nets_.Drawer()->Declination(txtProperties(6).Text());
        nets_.Drawer()->RefreshNet1(pctNet1(), grid, r);
        switches.Clear();
        ok = WriteVectorFile(file, nets_.Drawer()->SVGgraphic(0), true, error);
      } else {
        pctNet1().Surface().Cls();
        int row = r;
        oFlexGridInterface_RefreshNet1(row);
        ok = pctNet1().Surface().SaveBMP(file);
        if (!ok) error = "the picture could not be written to " + file;
      }
      if (ok) {
        ++written;
      } else if (!goOn(error)) {
        switches.Clear();
        restore();
        return;
      }
    }
    const std::string all = base + "_AllData" + ext;
    std::string error;
    bool ok = false;
    if (svg) {
      nets_.Drawer()->GraphicFileName(all);
      nets_.Drawer()->SVG(true);
      mnuGraphicsRefreshNet2_Click();
      switches.Clear();
      ok = WriteVectorFile(all, nets_.Drawer()->SVGgraphic(1), true, error);
    } else {
      ok = pctNet2().Surface().SaveBMP(all);
      if (!ok) error = "the picture could not be written to " + all;
    }
    if (!ok && !goOn(error)) {
      switches.Clear();
      restore();
      return;
    }
  }
  restore();
  Services::MsgBox(std::to_string(written) + " Graphics saved as " + Upper(ext) + " in folder: \n" +
                       oFileName.GetFilePath(base),
                   vb::vbOKOnly, "Saving graphics as BMP files");
  if (grid.CanSetFocus()) grid.SetFocus();
}

void frmOrvaneDataSheet::mnuGraphicsCopyToClopboard_Click() {
  PictureBox* picture = nets_.HasFocus(1) ? &pctNet1() : nets_.HasFocus(2) ? &pctNet2() : nullptr;
  if (!picture) return;
  Clipboard& clipboard = Services::clipboard();
  clipboard.Clear();
  // Each failing attempt asks again whether to retry.
  while (!clipboard.SetImage(picture->Surface())) {
    if (Services::MsgBox("The Clipboard is busy", vb::vbRetryCancel, "Copying image to the Clipboard") !=
        vb::vbRetry)
      return;
  }
}

// --- options and properties ---------------------------------------------------------------------

std::string frmOrvaneDataSheet::DataFileNameForCaption() const {
  std::string ext = oFileName.GetFileExtension(file_.Path());
  return oFileName.GetFileName(file_.Path()) + ext;
}

void frmOrvaneDataSheet::mnuGraphicsOptions_Click() {
  frmDialog_StereoOptions& dlg = *nets_.OptionsDialog();
  dlg.Options(*this);
  dlg.InitialiseControls();
  dlg.Tag(file_.Path());
  dlg.Caption("Graphic Options - [" + DataFileNameForCaption() + "]");
  dlg.Show(vbModeless);
  dlg.ZOrder(0);
  nets_.OptionsLoaded(true);
  if (nets_.PropertiesLoaded()) nets_.PropertiesDialog()->ZOrder(0);
}

void frmOrvaneDataSheet::fDialog_GraphicOptions_Apply() {
  const StereoOptionValues& v = nets_.OptionsDialog()->Options();
  static_cast<StereoOptionValues&>(*this) = v;
  for (frmOrvaneDataSheet* target : OpenDataSheets()) {
    target->bProjection = v.bProjection;
    target->bHemisphere = v.bHemisphere;
    target->bGNetDisplaySHmax = v.bGNetDisplaySHmax;
    target->bGNetDisplayShmin = v.bGNetDisplayShmin;
    // The plot kind goes with them, so that each worksheet's limit test follows what it draws.
    target->bGNetTangentLineation = v.bGNetTangentLineation;
    if (!target->nets_.Drawer()) continue;
    target->nets_.Drawer()->Declination(target->txtProperties(6).Text());
    HandOptionsToNets(v, *target->nets_.Drawer());
    target->RedrawNets();
    BringNetDialogsToFront(*target);
  }
}

void frmOrvaneDataSheet::fDialog_GraphicOptions_OK() {
  if (fgData().CanSetFocus()) fgData().SetFocus();
}

void frmOrvaneDataSheet::fDialog_GraphicOptions_FormUnloaded() { nets_.OptionsLoaded(false); }

void frmOrvaneDataSheet::fDialog_GraphicOptions_GraphicProperties() { mnuGraphicProperties_Click(); }

void frmOrvaneDataSheet::mnuGraphicProperties_Click() {
  frmDialog_StereoProperties& dlg = *nets_.PropertiesDialog();
  for (int i = 0; i < cStereoDataSheet::kSlots; ++i) {
    const auto s = static_cast<size_t>(i);
    dlg.GraphicBooleans(i, GraphicBooleans[s]);
    dlg.GraphicIntegers(i, GraphicIntegers[s]);
    dlg.GraphicSingles(i, GraphicSingles[s]);
    dlg.GraphicLongs(i, GraphicLongs[s]);
  }
  dlg.Show(vbModeless);
  dlg.ZOrder(0);
  nets_.PropertiesLoaded(true);
  dlg.InitialiseControls();
  dlg.Tag(file_.Path());
  dlg.Caption("Graphic Properties - [" + DataFileNameForCaption() + "]");
  if (nets_.OptionsLoaded()) nets_.OptionsDialog()->ZOrder(0);
}

void frmOrvaneDataSheet::fDialog_GraphicProperties_Apply() {
  const frmDialog_StereoProperties& dlg = *nets_.PropertiesDialog();
  for (int i = 0; i < cStereoDataSheet::kSlots; ++i) GraphicBooleans[static_cast<size_t>(i)] = dlg.GraphicBooleans(i);
  for (int i = 0; i < cStereoDataSheet::kSlots; ++i) GraphicIntegers[static_cast<size_t>(i)] = dlg.GraphicIntegers(i);
  for (int i = 0; i < cStereoDataSheet::kSlots; ++i) GraphicSingles[static_cast<size_t>(i)] = dlg.GraphicSingles(i);
  for (int i = 0; i < cStereoDataSheet::kSlots; ++i) GraphicLongs[static_cast<size_t>(i)] = dlg.GraphicLongs(i);
  for (frmOrvaneDataSheet* target : OpenDataSheets()) {
    target->GraphicBooleans = GraphicBooleans;
    target->GraphicIntegers = GraphicIntegers;
    target->GraphicSingles = GraphicSingles;
    target->GraphicLongs = GraphicLongs;
    if (!target->nets_.Drawer()) continue;
    target->HandPropertiesToNets();
    target->RedrawNets();
    BringNetDialogsToFront(*target);
  }
}

void frmOrvaneDataSheet::fDialog_GraphicProperties_FormUnloaded() { nets_.PropertiesLoaded(false); }

void frmOrvaneDataSheet::fDialog_GraphicProperties_FormResize() { Form_Resize(); }

void frmOrvaneDataSheet::RedrawNets() {
  Grid& grid = fgData();
  nets_.Drawer()->pctNet1Initialise(pctNet1(), grid);
  nets_.Drawer()->RefreshNet1(pctNet1(), grid, grid.Row());
  mnuGraphicsRefreshNet2_Click();
}

void frmOrvaneDataSheet::BringNetDialogsToFront(const frmOrvaneDataSheet& target) {
  // This worksheet's open dialogs end in front of the worksheets just redrawn.
  if (target.nets_.OptionsLoaded() && nets_.OptionsLoaded()) nets_.OptionsDialog()->ZOrder(0);
  if (target.nets_.PropertiesLoaded() && nets_.PropertiesLoaded()) nets_.PropertiesDialog()->ZOrder(0);
}
