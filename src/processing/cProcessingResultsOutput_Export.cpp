// Graphic export of the processing worksheet: the marked graph of the shown tab to a file, every
// graph of the tab to files, the marked graph to the clipboard, and the Graphics menu itself.
#include <cstdio>
#include <functional>
#include <future>
#include <set>
#include <string_view>
#include <type_traits>

#include "engines/MisfitFunction.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRosesInterface_Data.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "fileformats/mTextFile.h"
#include "geometry/cOrvaneFileName.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Clipboard.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageBox.h"
#include "platform/services/FileDialog.h"
#include "platform/services/Services.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingRunState.h"
#include "engines/ProcessingOptionValues.h"
#include "processing/ProcessingGraphs.h"
#include "engines/cProcessingRows.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/cProcessingResultsOutput.h"
#include "processing/ProcessingDocument.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingGridEditorLink.h"
#include "processing/cProcessingPointerLink.h"
#include "processing/cProcessingResultsOutputSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"
#include "engines/cProcessingSheetLink.h"

namespace pg = ProcessingGridColumns;
using ProcessingGraphs::Engine;
using ProcessingGraphs::Graph;

namespace {

// Runs the clearing of a set of export switches when the scope ends, whatever happens in it.
class SwitchesOff {
 public:
  explicit SwitchesOff(std::function<void()> off) : off_(std::move(off)) {}
  ~SwitchesOff() { off_(); }
  SwitchesOff(const SwitchesOff&) = delete;
  SwitchesOff& operator=(const SwitchesOff&) = delete;

 private:
  std::function<void()> off_;
};

}  // namespace

// ---- Helpers over the engines of the tabs ---------------------------------------------------------

namespace {

struct EngineAccess {
  ProcessingEngines& s;
  // Told when the stereonet was drawn again, for its subset legend.
  const ObserverList<>& stereonetRedrawn;
  const ProcessingSheetViews& views;

  void Switches(Engine e, const ExportSwitches& sw) {
    switch (e) {
      case Engine::Stereo: s.oProcessingStereoInterface->SetExports(sw); break;
      case Engine::Roses: s.oProcessingRosesInterface->SetExports(sw); break;
      case Engine::Stat: s.oProcessingStatInterface->SetExports(sw); break;
      case Engine::PBT: s.oProcessingPBTInterface->SetExports(sw); break;
      case Engine::Dieder: s.oProcessingDiederInterface->SetExports(sw); break;
      case Engine::Shear: s.oProcessingShearInterface->SetExports(sw); break;
      case Engine::Mohr: s.oProcessingMohrInterface->SetExports(sw); break;
      case Engine::Rotation: s.oProcessingRotationInterface->SetExports(sw); break;
    }
  }
  // The base name of an engine's graphic exports, changed in the run context it holds.
  template <class E>
  static void GraphicName(E& engine, const std::string& name) {
    EngineRunContext c = engine.Context();
    c.GraphicFileName = name;
    engine.Context(c);
  }
  static void GraphicName(cProcessingShearInterface& engine, const std::string& name) {
    ShearRunParameters p = engine.Parameters();
    p.Context.GraphicFileName = name;
    engine.Parameters(p);
  }
  void FileName(Engine e, const std::string& name) {
    switch (e) {
      case Engine::Stereo: GraphicName(*s.oProcessingStereoInterface, name); break;
      case Engine::Roses: GraphicName(*s.oProcessingRosesInterface, name); break;
      case Engine::Stat: GraphicName(*s.oProcessingStatInterface, name); break;
      case Engine::PBT: GraphicName(*s.oProcessingPBTInterface, name); break;
      case Engine::Dieder: GraphicName(*s.oProcessingDiederInterface, name); break;
      case Engine::Shear: GraphicName(*s.oProcessingShearInterface, name); break;
      case Engine::Mohr: GraphicName(*s.oProcessingMohrInterface, name); break;
      case Engine::Rotation: GraphicName(*s.oProcessingRotationInterface, name); break;
    }
  }
  // kind: 1 EPS, 2 DXF, 3 SVG.
  std::string Text(Engine e, int kind, int i) {
    std::string storage;
    return std::string(TextView(e, kind, i, storage));
  }
  // The same text as a view: of the engine's own text where the engine holds it, else of
  // storage, so that an export of tens of megabytes does not copy it first.
  std::string_view TextView(Engine e, int kind, int i, std::string& storage) {
    auto pick = [kind, i, &storage](auto& engine) -> std::string_view {
      auto keep = [&storage](auto&& text) -> std::string_view {
        if constexpr (std::is_lvalue_reference_v<decltype(text)>) {
          return text;
        } else {
          storage = std::move(text);
          return storage;
        }
      };
      return kind == 1 ? keep(engine.EPSgraphic(i)) : kind == 2 ? keep(engine.DXFgraphic(i)) : keep(engine.SVGgraphic(i));
    };
    switch (e) {
      case Engine::Stereo: return pick(*s.oProcessingStereoInterface);
      case Engine::Roses: return pick(*s.oProcessingRosesInterface);
      case Engine::Stat: return pick(*s.oProcessingStatInterface);
      case Engine::PBT: return pick(*s.oProcessingPBTInterface);
      case Engine::Dieder: return pick(*s.oProcessingDiederInterface);
      case Engine::Shear: return pick(*s.oProcessingShearInterface);
      case Engine::Mohr: return pick(*s.oProcessingMohrInterface);
      case Engine::Rotation: return pick(*s.oProcessingRotationInterface);
    }
    return {};
  }
  // The tag the rose engine gave a rose picture at its last drawing ("Unused" for a slot its view
  // leaves empty, "" before any drawing); "" for every other graph.
  std::string RoseTag(const Graph& g) const {
    if (g.Owner != Engine::Roses || !s.oProcessingRosesInterface || g.Index < 0) return {};
    return s.oProcessingRosesInterface->Result().Pictures.at(static_cast<std::size_t>(g.Index)).Tag;
  }
  void Draw(const Graph& g) {
    using ProcessingGraphs::Draw;
    switch (g.Member) {
      case Draw::StereoPlot: s.oProcessingStereoInterface->StereoDrawPlot(); break;
      case Draw::StereoLegend: stereonetRedrawn.Tell(); break;
      case Draw::StereoFrohlich: s.oProcessingStereoInterface->DrawFrohlich(); break;
      case Draw::RosesAll: s.oProcessingRosesInterface->FormResize(-1); break;
      case Draw::StatAll: s.oProcessingStatInterface->FormResize(); break;
      case Draw::PBT: s.oProcessingPBTInterface->FormResize(g.Arg); break;
      case Draw::Dieder: s.oProcessingDiederInterface->FormResize(g.Arg, views.sheet.DataNew().Row()); break;
      case Draw::ShearGraphic: s.oProcessingShearInterface->DrawGraphic(g.Arg, false); break;
      case Draw::MohrDiagram: s.oProcessingMohrInterface->MohrDrawDiagram(); break;
      case Draw::MohrStereonet: s.oProcessingMohrInterface->MohrDrawStereonet(); break;
      case Draw::Rotation: s.oProcessingRotationInterface->FormResize(); break;
    }
  }
};

}  // namespace

// ---- Export of the shown graphic ------------------------------------------------------------------

bool cProcessingResultsOutput::ExportShownGraphic() {
  const ProcessingTab tab = worksheet_.ActiveTab();
  if (tab == ProcessingTab::DataSheet) {
    Services::MsgBox("No graphic selected\nSelect first a graphic by clicking on it", vb::vbInformation,
                     "Exporting graphic");
    worksheet_.RepositionLoadedFormsInFront();
    return true;
  }
  const std::string namePart = "_Subset" + sheet_.SubsetUsed(true);
  auto flagOf = [this](const Graph& g) -> bool* {
    const std::string p = g.Picture;
    const auto i = static_cast<std::size_t>(g.Index < 0 ? 0 : g.Index);
    if (p == "pctStereonet") return &pointer_.StereonetHasFocus().at(i);
    if (p == "pctRose") return &pointer_.RoseHasFocus().at(i);
    if (p == "pctStat") return &pointer_.StatHasFocus().at(i);
    if (p == "pctPBT") return &pointer_.PBTHasFocus().at(i);
    if (p == "pctDiederStereonet") return &focus_.bDiederStereonetHasFocus.at(i);
    if (p == "pctDiederSelNet") return &focus_.bDiederSelNetHasFocus.at(i);
    if (p == "pctShearStereonet") return &pointer_.ShearStereonetHasFocus().at(i);
    if (p == "pctRegressionCurve") return &focus_.bRegressionCurveHasFocus.at(i);
    if (p == "pctMohr") return &pointer_.MohrHasFocus();
    return &pointer_.RotationHasFocus().at(i);
  };
  const Graph* marked = nullptr;
  for (const Graph* g : ProcessingGraphs::OfTab(TabIndex(tab)))
    if (*flagOf(*g)) {
      marked = g;
      break;
    }
  // Nothing clicked: the tab's main graph, the first of its graphs on show; with none on show,
  // the user is told what to do.
  if (!marked)
    for (const Graph* g : ProcessingGraphs::OfTab(TabIndex(tab)))
      if (views_.sheet.GraphPicture(g->Picture, g->Index).Visible()) {
        marked = g;
        break;
      }
  if (!marked) {
    Services::MsgBox("No graphic selected\nSelect first a graphic by clicking on it", vb::vbInformation,
                     "Exporting graphic");
    worksheet_.RepositionLoadedFormsInFront();
    return true;
  }
  if (tab == ProcessingTab::Statistics) {
    // A marked results box whose picture is not marked only loses its mark.
    for (int i = 0; i < 2; ++i)
      if (focus_.bStatResultsHasFocus.at(static_cast<std::size_t>(i)) &&
          !pointer_.StatHasFocus().at(static_cast<std::size_t>(i))) {
        focus_.bStatResultsHasFocus.at(static_cast<std::size_t>(i)) = false;
      }
  }
  bool ok = true;
  if (marked) {
    EngineAccess engines{engines_, run_.StereonetRedrawn, views_};
    const Graph& g = *marked;
    auto& picture = views_.sheet.GraphPicture(g.Picture, g.Index);
    picture.Appearance(0);
    *flagOf(g) = false;
    // The right dihedron's switches telling its drawing which net is exported are off again on
    // every path.
    const bool dieder = g.Owner == Engine::Dieder;
    const bool selNet = std::string(g.Picture) == "pctDiederSelNet";
    auto diederMark = [&](bool v) {
      if (!dieder) return;
      if (selNet)
        engines_.oProcessingDiederInterface->DiederSelNetHasFocus(g.Index, v);
      else
        engines_.oProcessingDiederInterface->DiederStereonetHasFocus(g.Index, v);
    };
    diederMark(true);
    SwitchesOff dieder_off([&] { diederMark(false); });
    ProcessingGraphs::SuffixContext ctx;
    ctx.StatSubsets[0] = engines_.oProcessingStatInterface->TabChoices().SubsetList[0] != 0;
    ctx.StatSubsets[1] = engines_.oProcessingStatInterface->TabChoices().SubsetList[1] != 0;
    ctx.PBTSeparation = engines_.oProcessingPBTInterface->PlotSeparation();
    ctx.RoseTag = engines.RoseTag(g);
    auto& grid = views_.sheet.DataNew();
    const cProcessingRows& rows = pg::RowsOf(grid);
    ctx.DatumId = rows.Holds(grid.Row()) ? rows.Row(grid.Row()).Id : std::string();
    ctx.Function = MisfitFunctionName(options_.OptimFct);
    std::string path;
    if (document_.DataSheet)
      path = document_.DataSheet->FileNameForGraphicExport(document_.FilePathName, namePart + Suffix(g, false, ctx), true);
    run_.strGraphicFileName = path;
    if (!path.empty()) {
      const int type = document_.DataSheet && document_.DataSheet->cdlOrvane() ? document_.DataSheet->cdlOrvane()->FilterIndex() : 0;
      std::string error;
      if (type == 1) {
        std::string reason;
        if (!picture.Surface().SaveBMP(path, reason)) {
          error = "the bitmap could not be written to " + path + ": " + reason;
          ok = false;
        }
      } else if (type >= 2 && type <= 4) {
        engines.FileName(g.Owner, path);
        {
          SwitchesOff off([&] { engines.Switches(g.Owner, ExportSwitches{}); });
          engines.Switches(g.Owner, ExportSwitches{.EPS2 = type == 2, .DXF = type == 3, .SVG = type == 4});
          engines.Draw(g);
        }
        ok = mTextFile::WriteVectorFile(path, engines.Text(g.Owner, type - 1, g.TextIndex), type == 4, error);
      }
      if (!ok) Services::MsgBox("Error while saving file" + error, vb::vbExclamation, "Exporting Graphic");
    }
  }
  if (tab == ProcessingTab::Statistics) views_.sheet.pgbProgress(3).Value(100);
  if (tab == ProcessingTab::Statistics || tab == ProcessingTab::PbtAxes || tab == ProcessingTab::RightDihedron ||
      tab == ProcessingTab::Optimisation || tab == ProcessingTab::MohrCircle || !marked)
    worksheet_.RepositionLoadedFormsInFront();
  return ok;
}

// ---- Export of all graphics -------------------------------------------------------------------------

void cProcessingResultsOutput::ExportAll() {
  const std::string namePart = "_Subset" + sheet_.SubsetUsed(true);
  if (!document_.DataSheet) return;
  const std::string path = document_.DataSheet->FileNameForGraphicExport(document_.FilePathName, namePart, true, true);
  cOrvaneFileName names;
  const std::string extension = names.GetFileExtension(path);
  if (path.empty()) return;
  ExportAllGraphics(names.GetFilePath(path) + names.GetFileName(path), extension, false);
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingResultsOutput::ExportAllGraphics(const std::string& strBasePath, const std::string& strExtension,
                                                 bool bStereogramOnly) {
  const ExportSwitches switches{.EPS2 = strExtension == ".eps", .DXF = strExtension == ".dxf",
                                .SVG = strExtension == ".svg"};
  const ProcessingTab tab = worksheet_.ActiveTab();
  if (tab == ProcessingTab::DataSheet) {
    worksheet_.RepositionLoadedFormsInFront();
    return;
  }
  EngineAccess engines{engines_, run_.StereonetRedrawn, views_};
  const std::vector<const Graph*> graphs = ProcessingGraphs::ForExportAll(TabIndex(tab), bStereogramOnly);
  // The engines the drawing uses, their names and switches; every switch is off at the end.
  std::vector<Engine> used;
  for (const Graph* g : graphs)
    if (std::find(used.begin(), used.end(), g->Owner) == used.end()) used.push_back(g->Owner);
  if (IsOptimisationTab(tab) && std::find(used.begin(), used.end(), Engine::Mohr) == used.end())
    used.push_back(Engine::Mohr);
  {
    SwitchesOff off([&] {
      for (Engine e : used) engines.Switches(e, ExportSwitches{});
    });
    for (Engine e : used) {
      engines.FileName(e, run_.strGraphicFileName);
      engines.Switches(e, switches);
    }
    switch (tab) {
      case ProcessingTab::Stereonet:
        window_.ShowWorksheet();  // a stereonet redraw shows a hidden worksheet
        engines_.oProcessingStereoInterface->FormResize();
        run_.StereonetRedrawn.Tell();
        break;
      case ProcessingTab::RoseDiagram: engines_.oProcessingRosesInterface->FormResize(-1); break;
      case ProcessingTab::Statistics: engines_.oProcessingStatInterface->FormResize(); break;
      case ProcessingTab::PbtAxes: engines_.oProcessingPBTInterface->FormResize(-1); break;
      case ProcessingTab::RightDihedron: engines_.oProcessingDiederInterface->FormResize(-1, views_.sheet.DataNew().Row()); break;
      case ProcessingTab::Rotations: engines_.oProcessingRotationInterface->FormResize(); break;
      default:
        engines_.oProcessingShearInterface->DrawGraphic(-1, true);
        // What the tab's own redraw leaves out is drawn too, so that no file holds an earlier
        // drawing: the net and its stress symbol off tab 6, the curves on tab 8, the Mohr
        // diagram off tab 8.
        if (tab != ProcessingTab::Optimisation) {
          engines_.oProcessingShearInterface->ShearDrawPlot();
          engines_.oProcessingShearInterface->ShearPlotUncertainties();
        }
        if (tab == ProcessingTab::MohrCircle && !bStereogramOnly) engines_.oProcessingShearInterface->OptimCheck(-1, true);
        if (tab != ProcessingTab::MohrCircle && !bStereogramOnly) engines_.oProcessingMohrInterface->MohrDrawDiagram();
        break;
    }
  }
  if (IsOptimisationTab(tab) && sheet_.Flags().bUncertaintiesOutOfDate) {
    if (Services::MsgBox("Regression curves are not in stability mode !\nDo you want to perform stability check before ?",
                         vb::vbYesNo, " Copying all graphics to Clipboard") == vb::vbYes)
      run_.StabilityCheckAsked.Tell();
  }
  if (!strBasePath.empty() && (switches.Any() || strExtension == ".bmp")) {
    ProcessingGraphs::SuffixContext ctx;
    ctx.StatSubsets[0] = engines_.oProcessingStatInterface->TabChoices().SubsetList[0] != 0;
    ctx.StatSubsets[1] = engines_.oProcessingStatInterface->TabChoices().SubsetList[1] != 0;
    ctx.PBTSeparation = engines_.oProcessingPBTInterface->PlotSeparation();
    auto& grid = views_.sheet.DataNew();
    const cProcessingRows& rows = pg::RowsOf(grid);
    ctx.DatumId = rows.Holds(grid.Row()) ? rows.Row(grid.Row()).Id : std::string();
    ctx.Function = MisfitFunctionName(options_.OptimFct);
    // The files in the table's order; vector texts are written to temporary files side by side,
    // then put in place one by one, so that the first failure still ends the export with the
    // earlier files complete and the later ones untouched.
    struct File {
      std::string path, bytes, temporary, error;
      std::string_view text;  // the engine's text written, then one CR LF; bytes when owned
      bool owned = false;
      bool prepared = false;
      forms::PictureBox* picture = nullptr;
    };
    std::vector<File> files;
    for (const Graph* g : graphs) {
      auto& picture = views_.sheet.GraphPicture(g->Picture, g->Index);
      ctx.RoseTag = engines.RoseTag(*g);
      if (g->Owner == Engine::Roses && ctx.RoseTag == "Unused") continue;
      File f;
      f.path = strBasePath + Suffix(*g, true, ctx) + strExtension;
      f.picture = &picture;
      if (strExtension != ".bmp") {
        f.text = engines.TextView(g->Owner, switches.EPS2 ? 1 : switches.DXF ? 2 : 3, g->TextIndex, f.bytes);
        // A graph its engine did not draw (the nets of a selected datum when none is drawn) has
        // no text: no file is written for it rather than one that holds no picture.
        if (f.text.find_first_not_of(" \t\r\n") == std::string_view::npos) continue;
        f.owned = f.text.data() == f.bytes.data();
        if (!switches.SVG) {
          f.bytes = mTextFile::Encode(std::string(f.text));
          f.owned = true;
        }
        if (f.owned) f.text = {};
      }
      files.push_back(std::move(f));
    }
    // The files this export writes, asked about once before any of them is replaced: No keeps
    // the existing ones and writes the others, Cancel writes none.
    const std::string title = GraphicFileTitle(strExtension);
    {
      std::vector<std::string> targets;
      for (const File& f : files) targets.push_back(f.path);
      std::set<std::string> kept;
      if (!ConfirmReplacingSeries(targets, title, kept)) {
        worksheet_.RepositionLoadedFormsInFront();
        return;
      }
      std::erase_if(files, [&kept](const File& f) { return kept.count(f.path) > 0; });
    }
    if (strExtension != ".bmp") {
      std::vector<std::future<void>> work;
      for (File& f : files)
        work.push_back(std::async(std::launch::async, [&f] {
          int number = 0;
          const std::string_view text = f.owned ? std::string_view(f.bytes) : f.text;
          f.prepared = mTextFile::WriteTemporaryPieces(f.path, {text, "\r\n"}, f.temporary, number, f.error);
          f.bytes = std::string();
        }));
      for (auto& w : work) w.get();
    }
    bool failed = false;
    for (File& f : files) {
      if (failed) {
        if (!f.temporary.empty()) std::remove(f.temporary.c_str());
        continue;
      }
      int number = 0;
      bool ok = true;
      if (strExtension == ".bmp") {
        std::string reason;
        ok = f.picture->Surface().SaveBMP(f.path, reason);
        if (!ok) f.error = "the bitmap could not be written to " + f.path + ": " + reason;
      } else {
        ok = f.prepared && mTextFile::ReplaceWith(f.temporary, f.path, number, f.error);
      }
      if (!ok) {
        Services::MsgBox("Error while saving file: " + f.error, vb::vbExclamation, title);
        failed = true;
      }
    }
  }
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingResultsOutput::ExportGraphicResults() {
  ShowResultComments("Copy Tensor parameters to Clipboard");
  Services::clipboard().Clear();
  Services::clipboard().SetText(ResultsClipData(false));
  ExportShownGraphic();
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingResultsOutput::RejectCurrentData() {
  // The Data menu's Reject Current Data.
  auto& item = views_.sheet.mnuDataSetMinorIndexTo9();
  if (item.Click) item.Click();
}

// ---- Copy of the shown graphic ----------------------------------------------------------------------

bool cProcessingResultsOutput::CopyMarkedGraphics(ProcessingTab tab) {
  // false when the clipboard was busy.
  Clipboard& clip = Services::clipboard();
  auto copy = [&](const char* name, int index) {
    return clip.SetImage(views_.sheet.GraphPicture(name, index).Surface());
  };
  bool ok = true;
  switch (tab) {
    case ProcessingTab::Statistics:
      for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (pointer_.StatHasFocus().at(k))
          ok = copy("pctStat", i) && ok;
        else if (focus_.bStatResultsHasFocus.at(k))
          ok = clip.SetText(engines_.oProcessingStatInterface->ResultsText(i)) && ok;
      }
      return ok;
    case ProcessingTab::RightDihedron:
      for (const Graph* g : ProcessingGraphs::OfTab(5)) {
        const bool marked = std::string(g->Picture) == "pctDiederSelNet"
                                ? focus_.bDiederSelNetHasFocus.at(static_cast<std::size_t>(g->Index))
                                : focus_.bDiederStereonetHasFocus.at(static_cast<std::size_t>(g->Index));
        if (marked) return copy(g->Picture, g->Index);
      }
      return true;
    case ProcessingTab::MohrCircle:
      return clip.SetImage(views_.shear.pctMohr().Surface());
    default:
      break;
  }
  for (const Graph* g : ProcessingGraphs::OfTab(TabIndex(tab))) {
    if (!g->Copied) continue;
    const std::string p = g->Picture;
    const auto i = static_cast<std::size_t>(g->Index);
    const bool marked = p == "pctStereonet"         ? pointer_.StereonetHasFocus().at(i)
                        : p == "pctRose"            ? pointer_.RoseHasFocus().at(i)
                        : p == "pctPBT"             ? pointer_.PBTHasFocus().at(i)
                        : p == "pctShearStereonet"  ? pointer_.ShearStereonetHasFocus().at(i)
                        : p == "pctRegressionCurve" ? focus_.bRegressionCurveHasFocus.at(i)
                                                    : pointer_.RotationHasFocus().at(i);
    if (marked) ok = copy(g->Picture, g->Index) && ok;
  }
  return ok;
}

void cProcessingResultsOutput::Copy() {
  if (gridEditor_.GridHasFocus()) {
    auto& g = views_.sheet.DataNew();
    if (g.Col() != pg::colWorkingIndex) return;
    // Copy Working Indexes: the indexes of the rows selected (of every data row when one cell
    // is), one a line, as Paste Working Indexes reads them back.
    const int last = pg::LastDataRow(g);
    int first = std::min(g.Row(), g.RowSel()), end = std::max(g.Row(), g.RowSel());
    if (first == end) {
      first = pg::kFirstDataRow;
      end = last;
    }
    first = std::max(first, pg::kFirstDataRow);
    end = std::min(end, last);
    std::string text;
    const cProcessingRows& rows = pg::RowsOf(g);
    for (int r = first; r <= end; ++r) {
      if (r > first) text += "\r\n";
      text += rows.Row(r).WorkingIndex;
    }
    Services::clipboard().Clear();
    Services::clipboard().SetText(text);
    // What was just copied can be pasted back at once, without leaving the cell first.
    views_.sheet.mnuEditPaste().Visible(true);
    return;
  }
  const ProcessingTab tab = worksheet_.ActiveTab();
  if (tab == ProcessingTab::DataSheet) return;
  Services::clipboard().Clear();
  // A busy clipboard is asked about again at each failing Retry.
  while (!CopyMarkedGraphics(tab))
    if (Services::MsgBox("The Clipboard is busy", vb::vbRetryCancel, "Copying image to the Clipboard") != vb::vbRetry)
      break;
}

void cProcessingResultsOutput::CopyGraphicsToClipboard() {
  Copy();
  worksheet_.RepositionLoadedFormsInFront();
}
