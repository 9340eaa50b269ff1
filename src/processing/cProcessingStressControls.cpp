// The stress tensor controls of the optimisation tab and their Mohr-tab twins: each handler gives
// the editor what the user did (a bar's position, the text of the box edited) and lets it apply
// the action; the tensor boxes show the current tensor through their view, the rotation controls
// are shown from the editor, their handlers finding its angles in force; the steps the editor asks for, the Edit menu's paste of stress parameters and the
// tensor label dialog of Mark.
#include <memory>
#include <string>
#include <utility>
#include "engines/PendingWork.h"
#include <vector>

#include "engines/ShearLabels.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"
#include "processing/cProcessingStressControls.h"
#include "processing/ProcessingDocument.h"
#include "processing/cOptionFormPlacement.h"
#include "processing/cStressTensorEditor.h"
#include "processing/cShearTensorBoxes.h"
#include "processing/frmDialog_InputTensorLabel.h"
#include "processing/cProcessingMethodSettingsLink.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ShearRunParametersOf.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingSheetLink.h"

namespace {

template <class T>
void SetIfDifferent(T& control, const std::string& text) {
  if (control.Text() != text) control.Text(text);
}
void SetValue(forms::ScrollBar& bar, int v) {
  if (bar.Value() != v) bar.Value(v);
}

}  // namespace

cProcessingStressControls::cProcessingStressControls(
    const ProcessingSheetViews& views, cProcessingWorksheetLink& sheet, ProcessingEngines& engines,
    EngineSettings& display, ProcessingOptionValues& options, cProcessingSheetFlags& flags,
    ProcessingDialogState& dialogs, ProcessingSheetSwitches& switches, ProcessingRunState& run,
    const ProcessingDocument& document, cOptionFormPlacement& placement,
    cProcessingMethodSettingsLink& methodSettings)
    : views_(views), sheet_(sheet), engines_(engines), display_(display), options_(options), flags_(flags),
      dialogs_(dialogs), switches_(switches), run_(run), document_(document),
      placement_(placement), methodSettings_(methodSettings) {}
cProcessingStressControls::~cProcessingStressControls() = default;

float cProcessingStressControls::CurrentRPrime() const { return oStressEditor->sngCurrentRPrime; }

void cProcessingStressControls::Edit(const std::function<void(cStressTensorEditor&)>& action) {
  action(*oStressEditor);
  ShowRotationControls();
}

bool cProcessingStressControls::ApplyPendingAxes(int kept) {
  if (!views_.shear.cmdRotOptim_ApplyTensor().Visible()) return false;
  Edit([kept, boxes = AxisBoxes()](cStressTensorEditor& ed) {
    int k = kept;
    ed.ApplySigmaOrientations(k, boxes);
  });
  return true;
}

void cProcessingStressControls::EndAxisRotation(int axis) {
  Edit([axis](cStressTensorEditor& ed) { ed.EndAxisRotation(axis); });
}

std::array<std::string, 4> cProcessingStressControls::AxisBoxes() const {
  cStressTensorEditor::AxisTexts boxes{};
  for (int i = 1; i <= 3; ++i) boxes[static_cast<std::size_t>(i)] = views_.shear.txtShearSigmaOrient(i).Text();
  return boxes;
}

// The rotation bars and angles show what the editor holds; a bar, finding its position in force,
// steps nothing.
void cProcessingStressControls::ShowRotationControls() {
  const cStressTensorEditor& ed = *oStressEditor;
  for (int i = 1; i <= 3; ++i) {
    const auto s = static_cast<std::size_t>(i);
    SetValue(views_.shear.hscShearAxisRotationAngle(i), ed.RotationBar[s]);
    SetIfDifferent(views_.shear.txtShearSigmaRotAngle(i), ed.RotationText[s]);
  }
}

void cProcessingStressControls::ResetRotation(int axis) {
  oStressEditor->ResetRotation(axis);
  ShowRotationControls();
}

void cProcessingStressControls::Wire() {
  cStressTensorEditor::Hooks hooks;
  // The engine holds each field it takes; the editor gives the current tensor what it holds.
  hooks.Axis = [this](std::size_t k, const std::optional<StressAxis>& axis, int decimals) -> const GivenStressTensor& {
    engines_.oProcessingShearInterface->GiveAxis(k, axis, decimals);
    return engines_.oProcessingShearInterface->Tensor();
  };
  hooks.Magnitude = [this](std::size_t k, std::optional<float> value) -> const GivenStressTensor& {
    engines_.oProcessingShearInterface->GiveMagnitude(k, value);
    return engines_.oProcessingShearInterface->Tensor();
  };
  hooks.Phi = [this](const StressRatio& phi) -> const GivenStressTensor& {
    engines_.oProcessingShearInterface->GivePhi(phi);
    return engines_.oProcessingShearInterface->Tensor();
  };
  hooks.R = [this](const StressRatio& r) -> const GivenStressTensor& {
    engines_.oProcessingShearInterface->GiveR(r);
    return engines_.oProcessingShearInterface->Tensor();
  };
  hooks.RPrime = [this](const RegimeIndexValue& rPrime) -> const GivenStressTensor& {
    engines_.oProcessingShearInterface->GiveRPrime(rPrime);
    return engines_.oProcessingShearInterface->Tensor();
  };
  hooks.Run = [this](cStressTensorEditor::Step step, int arg) { RunStep(static_cast<int>(step), arg); };
  hooks.ShowApply = [this](bool shown) { views_.shear.cmdRotOptim_ApplyTensor().Visible(shown); };
  hooks.AutoUpdate = [this] { return flags_.bAutoUpdate; };
  hooks.UpdatePending = [this] { return flags_.bUpdatePending; };
  hooks.Message = [](const std::string& title, const std::string& text) {
    Services::MsgBox(text, vb::vbOKOnly | vb::vbExclamation, title);
  };
  oStressEditor = std::make_unique<cStressTensorEditor>(run_.CurrentTensor, std::move(hooks));
  tensorBoxes_ = std::make_unique<cShearTensorBoxes>(views_.shear, run_.CurrentTensor);

  // Every handler: the controls into the editor and the action. A box or bar the tensor boxes
  // write from the current tensor finds it in force and runs nothing.
  auto shown = [this] { return cShearTensorBoxes::Shown(run_.CurrentTensor.Given()); };
  auto act = [this](auto&& action) {
    Edit(action);
    sheet_.RepositionLoadedFormsInFront();
  };
  // A focus the window moves while it loads or lays itself out (a control hidden under the focus)
  // carries no value and is no user's leaving a control: it applies no typed axes and saves nothing.
  auto laidOut = [this] { return flags_.bControlInitializing; };
  auto applyPending = [this, laidOut](int kept) {
    if (!laidOut() && ApplyPendingAxes(kept)) sheet_.RepositionLoadedFormsInFront();
  };
  auto leave = [act, laidOut](auto&& action) {
    if (!laidOut()) act(action);
  };
  auto selectAll = [](forms::TextBox& box) {
    box.SelStart(0);
    box.SelLength(static_cast<int>(box.Text().size()));
  };

  for (int i = 1; i <= 3; ++i) {
    auto& orient = views_.shear.txtShearSigmaOrient(i);
    orient.KeyPress = [this, act, i](int& key) {
      act([&key, i, boxes = AxisBoxes()](cStressTensorEditor& ed) { key = ed.OrientKeyPress(i, key, boxes); });
    };
    orient.GotFocus = [this, &orient, selectAll, i] {
      selectAll(orient);
      const std::string clip = Services::clipboard().GetText();
      views_.sheet.mnuEditPasteStressParameters().Visible(i == 1 && clip.size() > 1);
    };
    orient.LostFocus = [this] { views_.sheet.mnuEditPasteStressParameters().Visible(false); };

    auto& bar = views_.shear.hscShearAxisRotationAngle(i);
    // A bar at the angle the editor holds (shown from code) steps nothing.
    bar.Change = [this, act, i, &bar] {
      if (flags_.bDesactivatehscShearAxisRotationAngle_Change) return;
      const int v = bar.Value();
      if (v == oStressEditor->RotationBar[static_cast<std::size_t>(i)]) return;
      act([i, v](cStressTensorEditor& ed) { ed.RotationStep(i, v); });
    };
    bar.Scroll = [this, act, i, &bar] {
      if (flags_.bDesactivatehscShearAxisRotationAngle_Change) return;
      const int v = bar.Value();
      act([i, v](cStressTensorEditor& ed) {
        ed.bScrollInProgress = true;
        ed.RotationStep(i, v);
        ed.bScrollInProgress = false;
      });
    };
    bar.GotFocus = [applyPending, i] { applyPending(i); };

    auto& angle = views_.shear.txtShearSigmaRotAngle(i);
    angle.GotFocus = [&angle, selectAll] { selectAll(angle); };
    // Whatever the box shows, typed or set, is the angle a rotation step starts from.
    angle.Change = [this, &angle, i] { oStressEditor->RotationAngleShown(i, angle.Text()); };
    angle.KeyPress = [act, i](int& key) {
      act([&key, i](cStressTensorEditor& ed) { key = ed.RotationAngleKeyPress(i, key); });
    };

    auto& magnitude = views_.shear.txtShearSigmaMag(i);
    magnitude.GotFocus = [&magnitude, selectAll] { selectAll(magnitude); };
    magnitude.KeyPress = [act, i, &magnitude](int& key) {
      act([&key, i, typed = magnitude.Text()](cStressTensorEditor& ed) { key = ed.MagnitudeKeyPress(i, key, typed); });
    };
  }

  auto& r = views_.shear.txtShearRvalue();
  r.Change = [this, act, &r, shown] {
    const std::string text = r.Text();
    if (text == cShearTensorBoxes::RText(shown())) return;
    const cShearTensorBoxes::Typing typing(*tensorBoxes_, r);
    act([&text](cStressTensorEditor& ed) { ed.SetRText(text); });
  };
  r.KeyPress = [act, &r](int& key) {
    act([&key, typed = r.Text()](cStressTensorEditor& ed) { key = ed.RatioKeyPress(0, key, typed); });
  };
  r.GotFocus = [&r, selectAll] { selectAll(r); };
  auto& rPrime = views_.shear.txtShearRPrimeValue();
  rPrime.KeyPress = [act, &rPrime](int& key) {
    act([&key, typed = rPrime.Text()](cStressTensorEditor& ed) { key = ed.RatioKeyPress(1, key, typed); });
  };
  rPrime.GotFocus = [&rPrime, selectAll] { selectAll(rPrime); };
  for (int i = 0; i <= 1; ++i) {
    auto& phi = views_.shear.txtShearPhiValue(i);
    phi.KeyPress = [act, i, &phi](int& key) {
      act([&key, i, typed = phi.Text()](cStressTensorEditor& ed) { key = ed.RatioKeyPress(2 + i, key, typed); });
    };
    phi.LostFocus = [leave, i, &phi] {
      leave([i, typed = phi.Text()](cStressTensorEditor& ed) { ed.PhiBoxLeave(i, typed); });
    };
    phi.GotFocus = [&phi, selectAll] { selectAll(phi); };
  }

  // A ratio bar acts on a position other than the tensor's; the Change that ends a drag of its
  // thumb commits the drag, which already shows in the tensor.
  auto unchanged = [](int v, int held, bool& dragged) { return !std::exchange(dragged, false) && v == held; };
  auto& rBar = views_.shear.hscShearR();
  auto rDragged = std::make_shared<bool>(false);
  rBar.Change = [act, &rBar, shown, unchanged, rDragged] {
    const int v = rBar.Value();
    if (unchanged(v, cShearTensorBoxes::RBar(shown()), *rDragged)) return;
    act([v](cStressTensorEditor& ed) { ed.RBarChanged(v); });
  };
  rBar.Scroll = [act, &rBar, rDragged] {
    *rDragged = true;
    const int v = rBar.Value();
    act([v](cStressTensorEditor& ed) { ed.RBarScroll(v); });
  };
  rBar.GotFocus = [applyPending] { applyPending(3); };
  rBar.LostFocus = [leave] { leave([](cStressTensorEditor& ed) { ed.BarLostFocus(); }); };
  auto& rPrimeBar = views_.shear.hscShearRPrime();
  auto rPrimeDragged = std::make_shared<bool>(false);
  rPrimeBar.Change = [act, &rPrimeBar, shown, unchanged, rPrimeDragged] {
    const int v = rPrimeBar.Value();
    if (unchanged(v, cShearTensorBoxes::RPrimeBar(shown()), *rPrimeDragged)) return;
    act([v](cStressTensorEditor& ed) { ed.RPrimeBarChanged(v); });
  };
  rPrimeBar.Scroll = [act, &rPrimeBar, rPrimeDragged] {
    *rPrimeDragged = true;
    const int v = rPrimeBar.Value();
    act([v](cStressTensorEditor& ed) { ed.RPrimeBarScroll(v); });
  };
  for (int i = 0; i <= 3; ++i) {
    auto& bar = views_.shear.hscShearPhi(i);
    if (i <= 1) {
      auto dragged = std::make_shared<bool>(false);
      bar.Change = [act, i, &bar, shown, unchanged, dragged] {
        const int v = bar.Value();
        if (unchanged(v, cShearTensorBoxes::PhiBar(shown()), *dragged)) return;
        act([i, v](cStressTensorEditor& ed) { ed.PhiBarChanged(i, v); });
      };
      bar.Scroll = [act, i, &bar, dragged] {
        *dragged = true;
        const int v = bar.Value();
        act([i, v](cStressTensorEditor& ed) { ed.PhiBarScroll(i, v); });
      };
    } else {
      // The friction angle (2) and the cohesion (3) follow their bars. A bar at the position of
      // the value in force (shown from code, 16.7 at 17 say) changes nothing.
      bar.Change = [this, i] {
        const int at = views_.shear.hscShearPhi(i).Value();
        const float held = i == 2 ? options_.ShearIFA : options_.ShearCOH;
        if (at == static_cast<int>(mOrvaneMain::RoundHalfEven(held))) return;
        FrictionCohesion(i - 1, std::to_string(at), false);
      };
      bar.Scroll = bar.Change;
    }
    bar.GotFocus = [applyPending] { applyPending(3); };
    bar.LostFocus = [leave] { leave([](cStressTensorEditor& ed) { ed.BarLostFocus(); }); };
  }

  for (int i = 0; i <= 2; ++i) {
    auto& box = views_.shear.txtShear(i);
    box.GotFocus = [&box, selectAll] { selectAll(box); };
    box.KeyPress = [this, i](int& key) {
      key = cOrvaneSub().ManageKeyAsciiForSingles(key);
      if (key != 13) return;
      key = 0;
      if (i == 0)
        InitialDataEnter();
      else
        FrictionCohesion(i, views_.shear.txtShear(i).Text(), true);
    };
  }
  auto& initial = views_.shear.txtShear(0);
  initial.Change = [this, &initial] {
    // nT reaches the engine as a number whenever the box changes, typed or set.
    if (engines_.oProcessingShearInterface)
      engines_.oProcessingShearInterface->InitialCount(mOrvaneMain::SingleFromString(initial.Text()));
    views_.shear.lblMohrInitialDataValue().Caption(initial.Text());
    run_.ShearInitialDataShown.Tell(initial.Text());
  };

  views_.shear.cmdRotOptim_ApplyTensor().Click = [this, act] {
    act([boxes = AxisBoxes()](cStressTensorEditor& ed) {
      int kept = ed.intEditedSigmaAxis;
      ed.ApplySigmaOrientations(kept, boxes);
      ed.intEditedSigmaAxis = kept;
    });
    if (dialogs_.bDialogLoaded[dlgShearOptimisationSeparation] && dialogs_.fDialogs[dlgShearOptimisationSeparation])
      dialogs_.fDialogs[dlgShearOptimisationSeparation]->ZOrder(0);
  };
  views_.shear.cmdRotOptim_MarkTensor().Click = [this] { MarkTensor(); };
  views_.shear.chkSymmetry().Click = [this] {
    cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
    // The box shows the engine's symmetry: finding it in force (shown from code), it runs nothing.
    const bool ticked = views_.shear.chkSymmetry().Value() == 1;
    if (ticked == e.Parameters().Symmetry) return;
    switches_.bSymmetry = ticked;
    HandShearParameters(e, options_, switches_);
    methodSettings_.SetProcessingOptionsStrings();
    RunStep(static_cast<int>(cStressTensorEditor::Step::Process), 0);
    RunStep(static_cast<int>(cStressTensorEditor::Step::SaveTensor), 0);
    RunStep(static_cast<int>(cStressTensorEditor::Step::DrawPlot), 0);
    RunStep(static_cast<int>(cStressTensorEditor::Step::StabilityCheck), 0);
    sheet_.RepositionLoadedFormsInFront();
  };
}

void cProcessingStressControls::InitialDataEnter() {
  using Step = cStressTensorEditor::Step;
  constexpr auto& whole = mOrvaneMain::IntegerFromString;
  // nT no less than the data left after the separations; the share of them shown.
  forms::TextBox& box = views_.shear.txtShear(0);
  const std::string leftText = views_.shear.lblShearDataAfterSeparationValue().Caption();
  const int left = whole(leftText);
  const std::string initialText = whole(box.Text()) < left ? leftText : box.Text();
  const int initial = whole(initialText);
  if (left >= 1) {
    RunStep(static_cast<int>(Step::Process), 0);
    RunStep(static_cast<int>(Step::SaveTensor), 0);
    if (display_.Stress.DrawAxisLegend && display_.Net.LegendFull) {
      RunStep(static_cast<int>(Step::DrawPlot), 0);
      RunStep(static_cast<int>(Step::PlotUncertainties), 0);
    }
  }
  // The box's change hands nT on (the same count); the labels only show.
  SetIfDifferent(box, initialText);
  if (initial != 0) {
    const double share = mOrvaneMain::RoundHalfEven(double(left) / initial * 100.0, 1);
    const std::string ratio = mOrvaneMain::SingleToLocaleString(static_cast<float>(share)) + " %";
    for (ShearUsedDataLabel l : kShearUsedDataLabels) views_.shear.lblShear(l).Caption(ratio);
  }
  sheet_.RepositionLoadedFormsInFront();
}

void cProcessingStressControls::FrictionCohesion(int box, const std::string& text, bool entered) {
  using Step = cStressTensorEditor::Step;
  const bool friction = box == 1;
  const float top = friction ? 60.0f : 50.0f;
  float value = mOrvaneMain::SingleFromString(text);
  auto& bar = views_.shear.hscShearPhi(box + 1);
  // An entered friction angle puts its bar at the angle held, an entered cohesion at the one
  // typed (a bar stays where it is for a value beyond its range); a typed decimal is kept.
  const int typedPosition = static_cast<int>(mOrvaneMain::RoundHalfEven(value, 0));
  std::string shown = text;
  if (value < 0.0f) {
    shown = "0";
    value = 0.0f;
  } else if (value > top) {
    shown = friction ? "60" : "50";
    value = top;
  }
  const int position = friction ? static_cast<int>(mOrvaneMain::RoundHalfEven(value, 0)) : typedPosition;
  (friction ? options_.ShearIFA : options_.ShearCOH) = value;
  methodSettings_.FrictionCohesionChanged();
  if (entered && !friction) {
    run_.EngineCall.Tell("Shear.DrawMohr");
    engines_.oProcessingShearInterface->DrawMohr();
  }
  RunStep(static_cast<int>(Step::Refresh), 0);
  // The bar, finding the value now in force, runs nothing more.
  SetIfDifferent(views_.shear.txtShear(box), shown);
  if (entered && position >= 0 && position <= static_cast<int>(top)) SetValue(bar, position);
  sheet_.RepositionLoadedFormsInFront();
}

void cProcessingStressControls::ConnectEngineEvents() {
  engines_.oProcessingShearInterface->UpdateStresses = [this](const GivenStressTensor& optimised, float rRatio) {
    // A copy: the engine's own tensor changes as the editor hands fields back to it.
    const GivenStressTensor tensor = optimised;
    Edit([&tensor, &rRatio](cStressTensorEditor& ed) { ed.UpdateStresses(tensor, rRatio); });
  };
}

bool cProcessingStressControls::InputTensorLabelOK(const std::string& TensorLabel,
                                                             const std::string& Comment) {
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  // A labelled line is the user's explicit request: it is written even right after a settings
  // transfer, and a worksheet that cannot store one says why.
  e.TensorNoChange(false);
  if (document_.SolutionFilePath().empty()) {
    Services::MsgBox("The tensor cannot be marked: this data worksheet has no file of its own yet. "
                     "Save the data file first.",
                     vb::vbOKOnly | vb::vbExclamation, "Marking a Tensor Solution");
    return false;
  }
  const ShearRunParameters held = e.Parameters();
  EngineRunContext context = held.Context;
  context.FilePathName = document_.FilePathName;
  e.Parameters(ShearRunParametersOf(options_, switches_, held.Settings, context));
  return e.SaveTensor("LABEL: " + TensorLabel, Comment);
}

void cProcessingStressControls::MarkTensor() {
  // Dialogs closed since the last Mark are released.
  std::erase_if(LabelDialogs, [](const auto& d) { return !d->IsLoaded(); });
  auto dialog = std::make_unique<frmDialog_InputTensorLabel>();
  frmDialog_InputTensorLabel* d = dialog.get();
  d->cmdOK = [this, d](const std::string& label, const std::string& comment) {
    if (d == fDialog_InputTensorLabel) InputTensorLabelOK(label, comment);
  };
  d->QueryUnloadEvent = [this, d] {
    if (d == fDialog_InputTensorLabel) fDialog_InputTensorLabel = nullptr;
  };
  fDialog_InputTensorLabel = d;
  LabelDialogs.push_back(std::move(dialog));
  d->Show(forms::vbModeless);
  placement_.RepositionOptionForm();
  sheet_.RepositionLoadedFormsInFront();
}

// What the stress controls ask of the engine and of the worksheet.
void cProcessingStressControls::RunStep(int step, int arg) {
  using Step = cStressTensorEditor::Step;
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  // The stability curve and its regression of one axis (0 to 2) or of R (3) blanked.
  auto white = [this](int index) {
    views_.shear.pctRegressionCurve(index).BackColor(0xFFFFFF);
    views_.shear.pctRegression(index).BackColor(0xFFFFFF);
  };
  auto uncertainties = [this](bool enabled) {
    for (int i = 0; i <= 2; ++i) views_.shear.cmdShearRegressionCurvesUpdate(i).Enabled(enabled);
  };
  switch (static_cast<Step>(step)) {
    case Step::Process: run_.EngineCall.Tell("Shear.ProcessShear"); e.ProcessShear(); break;
    case Step::SaveTensor:
      run_.EngineCall.Tell("Shear.SaveTensor");
      if (e.Data().ne > 0) e.SaveTensor("", "");
      break;
    case Step::DrawPlot: run_.EngineCall.Tell("Shear.ShearDrawPlot"); e.ShearDrawPlot(); break;
    case Step::DrawArrows: run_.EngineCall.Tell("Shear.DrawStressArrowsOnNet"); e.DrawStressArrowsOnNet(); break;
    case Step::DrawFrohlich: run_.EngineCall.Tell("Shear.DrawFrohlich"); e.DrawFrohlich(); break;
    case Step::PlotUncertainties: run_.EngineCall.Tell("Shear.ShearPlotUncertainties"); e.ShearPlotUncertainties(); break;
    case Step::EnableUpdate: ShowUpdatePending(flags_, &views_.sheet.cmdUpdate(), true); break;
    case Step::RunUpdate:
      methodSettings_.cmdUpdate_Click();
      break;
    case Step::EnableUncertainties: uncertainties(true); break;
    case Step::StabilityCheck:
      // The Uncertainties command: the four stability curves of the tensor edited, then the
      // buttons wait for its next change.
      run_.ShearInputChanged.Tell();
      break;
    case Step::ClearAxisStability:
      if (arg >= 1 && arg <= 3) white(arg - 1);
      break;
    case Step::ClearRStability:
      white(3);
      break;
    case Step::SolutionRecording: run_.StepEnded.Tell(); break;
    case Step::ClearDeviationLabels: {
      auto clear = [this](auto label) { views_.shear.lblShear(label).Caption(""); };
      clear(ShearLabel::RPrimeDeviation);
      clear(ShearSHmaxLabel::Deviation);
      e.ClearUncertainties();
      break;
    }
    case Step::RotationEnded:
      // With the uncertainties processed after every rotation, the four curves are drawn anew
      // for the tensor the rotation left.
      if (switches_.bUncertaintiesAfterOptim && e.Data().ne > 0) run_.ShearInputChanged.Tell();
      break;
    case Step::Refresh: {
      const bool autoUpdate = flags_.bAutoUpdate;
      flags_.bAutoUpdate = true;
      sheet_.sstProcessing_Click(-3);
      flags_.bAutoUpdate = autoUpdate;
      break;
    }
  }
}

void cProcessingStressControls::PasteStressParameters() {
  if (!Services::clipboard().HasText()) return;
  const std::string text = Services::clipboard().GetText();
  // A spreadsheet row or column: numbers separated by Tabs or line breaks, one separator inside
  // the text at least.
  bool inner = false;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) inner = inner || text[i] == '\t' || text[i] == '\n';
  if (text.size() < 2 || !inner) return;

  // The fields, carriage returns skipped; a separator at the very end opens no field.
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') continue;
    if (c == '\t' || c == '\n') {
      std::size_t rest = i + 1;
      while (rest < text.size() && text[rest] == '\r') ++rest;
      if (rest < text.size()) fields.emplace_back();
      continue;
    }
    fields.back() += c == ',' || c == '.' ? mOrvaneMain::DecimalSeparator : std::string(1, c);
  }
  // Seven numbers at most (three axes as plunge and azimuth, then R), every one a number:
  // anything else would leave boxes half written.
  bool numbers = fields.size() <= 7;
  for (const std::string& f : fields) numbers = numbers && mOrvaneMain::IsNumericText(f);
  if (!numbers) {
    Services::MsgBox("The clipboard does not hold stress parameters: up to seven numbers are expected "
                     "(plunge and azimuth of Sigma 1, Sigma 2 and Sigma 3, then R), separated by Tabs or "
                     "line breaks.\r\nNothing was pasted.",
                     vb::vbExclamation, "Paste stress parameters");
    return;
  }

  // Plunge "/" azimuth into the axis boxes in turn; the seventh number is R.
  for (std::size_t f = 0; f < fields.size() && f < 6; f += 2) {
    std::string axis = fields[f];
    if (f + 1 < fields.size()) axis += "/" + fields[f + 1];
    views_.shear.txtShearSigmaOrient(static_cast<int>(f / 2) + 1).Text(axis);
  }
  // The R box's own change handling keeps R within 0 and 1.
  if (fields.size() == 7) views_.shear.txtShearRvalue().Text(fields[6]);

  const bool withR = fields.size() == 7;
  Edit([this, withR, boxes = AxisBoxes(), rText = views_.shear.txtShearRvalue().Text()](cStressTensorEditor& ed) {
    int kept = 1;
    // With a pasted R the axes are not stored on their own with the R they replace: the line of
    // the stress-solution file is written once the whole pasted tensor is applied, with its own
    // results.
    const bool applied = ed.ApplySigmaOrientations(kept, boxes, !withR);
    // A pasted R is applied as one typed and entered: S2, R', the bars and the run follow it.
    if (withR) {
      int enter = 13;
      ed.RatioKeyPress(0, enter, rText);
      if (applied && flags_.bAutoUpdate) RunStep(static_cast<int>(cStressTensorEditor::Step::SaveTensor), 0);
    }
  });
  sheet_.RepositionLoadedFormsInFront();
}
