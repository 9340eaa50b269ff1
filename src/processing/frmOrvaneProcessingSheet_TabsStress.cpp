// The stress tensor controls of the optimisation tab and their Mohr-tab twins: each handler takes
// the controls into the editor, lets it apply the user's action and mirrors the result back
// with the handlers kept quiet.
#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"
#include "processing/cStressTensorEditor.h"
#include "processing/frmDialog_ShearOptimisationSeparation.h"
#include "processing/frmDialog_InputTensorLabel.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

template <class T>
void SetIfDifferent(T& control, const std::string& text) {
  if (control.Text() != text) control.Text(text);
}
void SetValue(forms::ScrollBar& bar, int v) {
  if (bar.Value() != v) bar.Value(v);
}

}  // namespace

float frmOrvaneProcessingSheet::sngCurrentRPrime() const { return oStressEditor->sngCurrentRPrime; }

void frmOrvaneProcessingSheet::CaptureStressControls() {
  cStressTensorEditor& ed = *oStressEditor;
  for (int i = 1; i <= 3; ++i) {
    const auto s = static_cast<std::size_t>(i);
    auto& orient = Ctl<forms::TextBox>("txtShearSigmaOrient", i);
    ed.Orient[s] = orient.Text();
    ed.OrientTag[s] = orient.Tag();
    ed.RotationBar[s] = Ctl<forms::ScrollBar>("hscShearAxisRotationAngle", i).Value();
    auto& angle = Ctl<forms::TextBox>("txtShearSigmaRotAngle", i);
    ed.RotationText[s] = angle.Text();
    ed.RotationTag[s] = angle.Tag().empty() ? "0" : angle.Tag();
    ed.Magnitude[s] = Ctl<forms::TextBox>("txtShearSigmaMag", i).Text();
  }
  ed.RText = Ctl<forms::TextBox>("txtShearRvalue").Text();
  ed.RPrimeText = Ctl<forms::TextBox>("txtShearRPrimeValue").Text();
  ed.RBar = Ctl<forms::ScrollBar>("hscShearR").Value();
  ed.RPrimeBar = Ctl<forms::ScrollBar>("hscShearRPrime").Value();
  for (int i = 0; i <= 1; ++i) ed.PhiText[static_cast<std::size_t>(i)] = Ctl<forms::TextBox>("txtShearPhiValue", i).Text();
  for (int i = 0; i <= 3; ++i) ed.PhiBar[static_cast<std::size_t>(i)] = Ctl<forms::ScrollBar>("hscShearPhi", i).Value();
  ed.InitialDataText = Ctl<forms::TextBox>("txtShear", 0).Text();
  ed.FrictionText = Ctl<forms::TextBox>("txtShear", 1).Text();
  ed.CohesionText = Ctl<forms::TextBox>("txtShear", 2).Text();
  ed.DataLeftText = Ctl<forms::Label>("lblShearDataAfterSeparationValue").Caption();
  for (int i = 0; i <= 1; ++i)
    ed.UsedDataRatio[static_cast<std::size_t>(i)] = Ctl<forms::Label>("lblShearUsedDataRatio", i).Caption();
  ed.ApplyVisible = Ctl<forms::CommandButton>("cmdRotOptim_ApplyTensor").Visible();
  ed.sngShearIFA = sngShearIFA;
  ed.sngShearCOH = sngShearCOH;
  ed.bDrawAxisLegend = bDrawAxisLegend;
  ed.bLegendFull = bLegendFull;
}

void frmOrvaneProcessingSheet::MirrorStressControls() {
  forms::QuietGuard quiet(bStressMirroring);
  cStressTensorEditor& ed = *oStressEditor;
  for (int i = 1; i <= 3; ++i) {
    const auto s = static_cast<std::size_t>(i);
    auto& orient = Ctl<forms::TextBox>("txtShearSigmaOrient", i);
    SetIfDifferent(orient, ed.Orient[s]);
    orient.Tag(ed.OrientTag[s]);
    SetValue(Ctl<forms::ScrollBar>("hscShearAxisRotationAngle", i), ed.RotationBar[s]);
    auto& angle = Ctl<forms::TextBox>("txtShearSigmaRotAngle", i);
    SetIfDifferent(angle, ed.RotationText[s]);
    angle.Tag(ed.RotationTag[s]);
    SetIfDifferent(Ctl<forms::TextBox>("txtShearSigmaMag", i), ed.Magnitude[s]);
  }
  SetIfDifferent(Ctl<forms::TextBox>("txtShearRvalue"), ed.RText);
  SetIfDifferent(Ctl<forms::TextBox>("txtShearRPrimeValue"), ed.RPrimeText);
  SetValue(Ctl<forms::ScrollBar>("hscShearR"), ed.RBar);
  SetValue(Ctl<forms::ScrollBar>("hscShearRPrime"), ed.RPrimeBar);
  for (int i = 0; i <= 1; ++i)
    SetIfDifferent(Ctl<forms::TextBox>("txtShearPhiValue", i), ed.PhiText[static_cast<std::size_t>(i)]);
  for (int i = 0; i <= 3; ++i) SetValue(Ctl<forms::ScrollBar>("hscShearPhi", i), ed.PhiBar[static_cast<std::size_t>(i)]);
  SetIfDifferent(Ctl<forms::TextBox>("txtShear", 0), ed.InitialDataText);
  SetIfDifferent(Ctl<forms::TextBox>("txtShear", 1), ed.FrictionText);
  SetIfDifferent(Ctl<forms::TextBox>("txtShear", 2), ed.CohesionText);
  for (int i = 0; i <= 1; ++i)
    Ctl<forms::Label>("lblShearUsedDataRatio", i).Caption(ed.UsedDataRatio[static_cast<std::size_t>(i)]);
  Ctl<forms::CommandButton>("cmdRotOptim_ApplyTensor").Visible(ed.ApplyVisible);
  sngShearIFA = ed.sngShearIFA;
  sngShearCOH = ed.sngShearCOH;
}

void frmOrvaneProcessingSheet::WireStressControls() {
  cStressTensorEditor::Hooks hooks;
  hooks.Push = [this](int slot, std::string& text) {
    forms::QuietGuard quiet(bStressMirroring);
    oProcessingShearInterface->StressParameter(slot, text);
  };
  hooks.Run = [this](cStressTensorEditor::Step step, int arg) { RunStressStep(static_cast<int>(step), arg); };
  hooks.AutoUpdate = [this] { return flags.bAutoUpdate; };
  hooks.UpdatePending = [this] { return Ctl<forms::CommandButton>("cmdUpdate").Enabled(); };
  hooks.Message = [](const std::string& title, const std::string& text) {
    Services::MsgBox(text, vb::vbOKOnly | vb::vbExclamation, title);
  };
  oStressEditor = std::make_unique<cStressTensorEditor>(CurrentStressParameters, std::move(hooks));

  // Every handler: nothing while the controls are set from code; otherwise the controls into
  // the editor, the action, the editor back into the controls.
  auto quiet = [this] { return bStressMirroring || flags.bControlInitializing; };
  auto act = [this, quiet](auto&& action) {
    if (quiet()) return;
    CaptureStressControls();
    action(*oStressEditor);
    MirrorStressControls();
    RepositionLoadedFormsInFront();
  };
  auto applyPending = [this, act](int kept) {
    if (!Ctl<forms::CommandButton>("cmdRotOptim_ApplyTensor").Visible()) return;
    act([kept](cStressTensorEditor& ed) {
      int k = kept;
      ed.ApplySigmaOrientations(k);
    });
  };
  auto selectAll = [](forms::TextBox& box) {
    box.SelStart(0);
    box.SelLength(static_cast<int>(box.Text().size()));
  };

  for (int i = 1; i <= 3; ++i) {
    auto& orient = Ctl<forms::TextBox>("txtShearSigmaOrient", i);
    orient.KeyPress = [this, act, i](int& key) {
      if (bStressMirroring || flags.bControlInitializing) return;
      act([&key, i](cStressTensorEditor& ed) { key = ed.OrientKeyPress(i, key); });
    };
    orient.GotFocus = [this, &orient, selectAll, i] {
      selectAll(orient);
      const std::string clip = Services::clipboard().GetText();
      Ctl<forms::Menu>("mnuEditPasteStressParameters").Visible(i == 1 && clip.size() > 1);
    };
    orient.LostFocus = [this] { Ctl<forms::Menu>("mnuEditPasteStressParameters").Visible(false); };

    auto& bar = Ctl<forms::ScrollBar>("hscShearAxisRotationAngle", i);
    bar.Change = [this, act, i] {
      if (flags.bDesactivatehscShearAxisRotationAngle_Change) return;
      act([i](cStressTensorEditor& ed) { ed.RotationStep(i); });
    };
    bar.Scroll = [this, act, i] {
      if (flags.bDesactivatehscShearAxisRotationAngle_Change) return;
      act([i](cStressTensorEditor& ed) {
        ed.bScrollInProgress = true;
        ed.RotationStep(i);
        ed.bScrollInProgress = false;
      });
    };
    bar.GotFocus = [applyPending, i] { applyPending(i); };

    auto& angle = Ctl<forms::TextBox>("txtShearSigmaRotAngle", i);
    angle.GotFocus = [&angle, selectAll] { selectAll(angle); };
    angle.KeyPress = [this, act, i](int& key) {
      if (key == 13 && flags.bDesactivateApplyRotationAngle) {
        key = 0;
        return;
      }
      act([&key, i](cStressTensorEditor& ed) { key = ed.RotationAngleKeyPress(i, key); });
    };

    auto& magnitude = Ctl<forms::TextBox>("txtShearSigmaMag", i);
    magnitude.GotFocus = [&magnitude, selectAll] { selectAll(magnitude); };
    magnitude.KeyPress = [act, i](int& key) {
      act([&key, i](cStressTensorEditor& ed) { key = ed.MagnitudeKeyPress(i, key); });
    };
  }

  auto& r = Ctl<forms::TextBox>("txtShearRvalue");
  r.Change = [act, &r] {
    const std::string text = r.Text();
    act([&text](cStressTensorEditor& ed) { ed.SetRText(text); });
  };
  r.KeyPress = [act](int& key) { act([&key](cStressTensorEditor& ed) { key = ed.RatioKeyPress(0, key); }); };
  r.GotFocus = [&r, selectAll] { selectAll(r); };
  auto& rPrime = Ctl<forms::TextBox>("txtShearRPrimeValue");
  rPrime.KeyPress = [act](int& key) { act([&key](cStressTensorEditor& ed) { key = ed.RatioKeyPress(1, key); }); };
  rPrime.GotFocus = [&rPrime, selectAll] { selectAll(rPrime); };
  for (int i = 0; i <= 1; ++i) {
    auto& phi = Ctl<forms::TextBox>("txtShearPhiValue", i);
    phi.KeyPress = [act, i](int& key) {
      act([&key, i](cStressTensorEditor& ed) { key = ed.RatioKeyPress(2 + i, key); });
    };
    phi.LostFocus = [act, i] { act([i](cStressTensorEditor& ed) { ed.PhiBoxLeave(i); }); };
    phi.GotFocus = [&phi, selectAll] { selectAll(phi); };
  }

  auto& rBar = Ctl<forms::ScrollBar>("hscShearR");
  rBar.Change = [this, act] {
    if (flags.bDesactivatehscShearR_Change) return;
    act([](cStressTensorEditor& ed) { ed.RBarChanged(); });
  };
  rBar.Scroll = [this, act, &rBar] {
    if (flags.bDesactivatehscShearR_Change) return;
    const int v = rBar.Value();
    act([v](cStressTensorEditor& ed) { ed.RBarScroll(v); });
  };
  rBar.GotFocus = [applyPending] { applyPending(3); };
  rBar.LostFocus = [act] { act([](cStressTensorEditor& ed) { ed.BarLostFocus(); }); };
  auto& rPrimeBar = Ctl<forms::ScrollBar>("hscShearRPrime");
  rPrimeBar.Change = [this, act] {
    if (flags.bDesactivatehscShearRPrime_Change) return;
    act([](cStressTensorEditor& ed) { ed.RPrimeBarChanged(); });
  };
  rPrimeBar.Scroll = [this, act, &rPrimeBar] {
    if (flags.bDesactivatehscShearRPrime_Change) return;
    const int v = rPrimeBar.Value();
    act([v](cStressTensorEditor& ed) { ed.RPrimeBarScroll(v); });
  };
  for (int i = 0; i <= 3; ++i) {
    auto& bar = Ctl<forms::ScrollBar>("hscShearPhi", i);
    bar.Change = [act, i] { act([i](cStressTensorEditor& ed) { ed.PhiBarChanged(i); }); };
    bar.Scroll = [act, i, &bar] {
      const int v = bar.Value();
      act([i, v](cStressTensorEditor& ed) { ed.PhiBarScroll(i, v); });
    };
    bar.GotFocus = [applyPending] { applyPending(3); };
    bar.LostFocus = [act] { act([](cStressTensorEditor& ed) { ed.BarLostFocus(); }); };
  }

  for (int i = 0; i <= 2; ++i) {
    auto& box = Ctl<forms::TextBox>("txtShear", i);
    box.GotFocus = [&box, selectAll] { selectAll(box); };
    box.KeyPress = [act, i](int& key) {
      key = cOrvaneSub().ManageKeyAsciiForSingles(key);
      if (key != 13) return;
      key = 0;
      act([i](cStressTensorEditor& ed) {
        if (i == 0) ed.InitialDataEnter();
        else if (i == 1) ed.FrictionEnter();
        else ed.CohesionEnter();
      });
    };
  }
  auto& initial = Ctl<forms::TextBox>("txtShear", 0);
  initial.Change = [this, &initial] {
    Ctl<forms::Label>("lblMohrInitialDataValue").Caption(initial.Text());
    if (frmDialog_ShearOptimisationSeparation* box = fDialog_ShearOptimisationSeparation()) {
      forms::QuietGuard loading(box->bLoading);
      box->txtShearDataInitialSubsetValue.Text(initial.Text());
    }
  };

  Ctl<forms::CommandButton>("cmdRotOptim_ApplyTensor").Click = [this, act] {
    act([this](cStressTensorEditor& ed) {
      int kept = ed.intEditedSigmaAxis;
      ed.ApplySigmaOrientations(kept);
      ed.intEditedSigmaAxis = kept;
    });
    if (bDialogLoaded[dlgShearOptimisationSeparation] && fDialogs[dlgShearOptimisationSeparation])
      fDialogs[dlgShearOptimisationSeparation]->ZOrder(0);
  };
  Ctl<forms::CommandButton>("cmdRotOptim_MarkTensor").Click = [this] { cmdRotOptim_MarkTensor_Click(); };
  Ctl<forms::CheckBox>("chkSymmetry").Click = [this] {
    if (flags.bControlInitializing) return;
    cProcessingShearInterface& e = *oProcessingShearInterface;
    e.Symmetry = Ctl<forms::CheckBox>("chkSymmetry").Value() == 1;
    SetProcessingOptionsStrings();
    RunStressStep(static_cast<int>(cStressTensorEditor::Step::Process), 0);
    RunStressStep(static_cast<int>(cStressTensorEditor::Step::SaveTensor), 0);
    RunStressStep(static_cast<int>(cStressTensorEditor::Step::DrawPlot), 0);
    RunStressStep(static_cast<int>(cStressTensorEditor::Step::StabilityCheck), 0);
    RepositionLoadedFormsInFront();
  };
}

void frmOrvaneProcessingSheet::ConnectStressEngineEvents() {
  oProcessingShearInterface->UpdateStresses = [this](const std::string& s1, const std::string& s2,
                                                    const std::string& s3, const std::string& rValue,
                                                    float rRatio) {
    if (bStressMirroring) return;
    CaptureStressControls();
    oStressEditor->UpdateStresses(s1, s2, s3, rValue, rRatio);
    MirrorStressControls();
  };
}

bool frmOrvaneProcessingSheet::fDialog_InputTensorLabel_cmdOK(const std::string& TensorLabel,
                                                             const std::string& Comment) {
  cProcessingShearInterface& e = *oProcessingShearInterface;
  // A labelled line is the user's explicit request: it is written even right after a settings
  // transfer, and a worksheet that cannot store one says why.
  e.TensorNoChange = false;
  if (SolutionFilePath().empty()) {
    Services::MsgBox("The tensor cannot be marked: this data worksheet has no file of its own yet. "
                     "Save the data file first.",
                     vb::vbOKOnly | vb::vbExclamation, "Marking a Tensor Solution");
    return false;
  }
  e.FilePathName = strFilePathName;
  return e.SaveTensor("LABEL: " + TensorLabel, Comment);
}

void frmOrvaneProcessingSheet::cmdRotOptim_MarkTensor_Click() {
  // Dialogs closed since the last Mark are released.
  std::erase_if(LabelDialogs, [](const auto& d) { return !d->IsLoaded(); });
  auto dialog = std::make_unique<frmDialog_InputTensorLabel>();
  frmDialog_InputTensorLabel* d = dialog.get();
  d->cmdOK = [this, d](const std::string& label, const std::string& comment) {
    if (d == fDialog_InputTensorLabel) fDialog_InputTensorLabel_cmdOK(label, comment);
  };
  d->QueryUnloadEvent = [this, d] {
    if (d == fDialog_InputTensorLabel) fDialog_InputTensorLabel = nullptr;
  };
  fDialog_InputTensorLabel = d;
  LabelDialogs.push_back(std::move(dialog));
  d->Show(forms::vbModeless);
  RepositionOptionForm();
  RepositionLoadedFormsInFront();
}
