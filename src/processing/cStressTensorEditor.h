#pragma once
// The stress tensor controls of the optimisation tab (and their twins on the Mohr tab) as plain
// data: the current tensor and the rotation controls. Each action starts from the boxes and
// bars as they show the current tensor, and takes the text of the box the user edits from its
// handler (the three axis boxes for an applied orientation). Each member is one user action or
// one control's change handling; the nested change handlings that setting a control from code runs are calls made in their place,
// so the order of every update stands in the code. Pushing a field into the optimisation engine
// and the engine's processing and drawing go through hooks; the worksheet wires them to the
// engine. The boxes keep the texts being typed; a text applied is given to the tensor as the
// typed field it edits, and the tensor takes each field as the engine holds it (the tensor
// boxes are a view of it).
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "geometry/GivenStressTensor.h"
#include "processing/cProcessingCurrentTensor.h"

class cStressTensorEditor {
 public:
  // What the editor asks of its surroundings, in the order it asks.
  enum class Step {
    Process,                // the engine's ProcessShear
    SaveTensor,             // appends the tensor to the stress-solution file (empty label)
    DrawPlot,               // ShearDrawPlot
    DrawArrows,             // DrawStressArrowsOnNet
    DrawFrohlich,           // DrawFrohlich
    PlotUncertainties,      // ShearPlotUncertainties
    EnableUpdate,           // cmdUpdate enabled
    RunUpdate,              // cmdUpdate_Click (a pending subset selection is applied)
    EnableUncertainties,    // the three "Uncertainties" buttons enabled
    StabilityCheck,         // cmdShearRegressionCurvesUpdate_Click
    ClearAxisStability,     // the stability pictures of one axis (argument 1-3) blanked
    ClearRStability,        // pctRegressionCurve(3) and pctRegression(3) blanked
    SolutionRecording,      // the current solution follows
    ClearDeviationLabels,   // the deviations of R' and SHmax (ShearLabel, ShearSHmaxLabel) cleared
    Refresh,                // the tab driver with -3 under automatic update
    RotationEnded,          // a rotation dragged on the net is over: the curves follow the option
  };

  struct Hooks {
    // The engine takes one field of the tensor (axis k, magnitude k, Phi, R, R'), holds it to
    // its limits and hands back its tensor, whose field the box then shows.
    std::function<const GivenStressTensor&(std::size_t k, const std::optional<StressAxis>& axis, int decimals)> Axis;
    std::function<const GivenStressTensor&(std::size_t k, std::optional<float> value)> Magnitude;
    std::function<const GivenStressTensor&(const StressRatio& phi)> Phi;
    std::function<const GivenStressTensor&(const StressRatio& r)> R;
    std::function<const GivenStressTensor&(const RegimeIndexValue& rPrime)> RPrime;
    std::function<void(Step step, int arg)> Run;
    std::function<bool()> AutoUpdate;     // bAutoUpdate
    std::function<bool()> UpdatePending;  // cmdUpdate enabled while automatic update is off
    // The Apply command shown (axes typed and not applied yet) or hidden.
    std::function<void(bool shown)> ShowApply;
    // A refusal the user must read (title, text).
    std::function<void(const std::string& title, const std::string& text)> Message;
  };

  // The current tensor is the worksheet's; the editor gives it the fields it applies.
  cStressTensorEditor(cProcessingCurrentTensor& current, Hooks hooks);

  // The three axis boxes as typed (index 0 unused).
  using AxisTexts = std::array<std::string, 4>;

  // ---- Control state (index 0 of the 1-3 arrays unused) --------------------------------------
  // The tensor boxes and bars within one action: each action starts from them as they show the
  // current tensor.
  std::array<std::string, 4> Orient{"", "00/000", "90/000", "00/090"};  // txtShearSigmaOrient
  // The axes as they stand before an edit (a rotation dragged on the net ends on them).
  std::array<std::string, 4> OrientTag{};
  // The rotation controls, no field of the tensor: the editor holds them and the worksheet
  // shows them after each action. The bar's position, the angle box's text and the angle
  // last applied.
  std::array<int, 4> RotationBar{};                                      // hscShearAxisRotationAngle
  std::array<std::string, 4> RotationText{"", "0", "0", "0"};           // txtShearSigmaRotAngle
  std::array<std::string, 4> RotationTag{"", "0", "0", "0"};
  std::array<std::string, 4> Magnitude{"", "100", "50", "0"};           // txtShearSigmaMag
  std::string RText, RPrimeText;                                         // txtShearRvalue, ...
  int RBar = 50, RPrimeBar = 150;                                        // hscShearR, hscShearRPrime
  std::array<std::string, 2> PhiText{};                                  // txtShearPhiValue(0, 1)
  std::array<int, 2> PhiBar{10, 10};                                     // hscShearPhi(0, 1)

  // ---- Worksheet fields ----------------------------------------------------------------------
  float sngCurrentRPrime = 0.5f;
  int intEditedSigmaAxis = 0;
  int intLastRotationAxis = 0;
  bool bScrollInProgress = false;

  // ---- Axes ----------------------------------------------------------------------------------
  // Applies the three orientation boxes and makes the tensor orthogonal about the kept axis (0 is
  // taken as 3 and written back). Axes that cannot be made orthogonal are refused with a message
  // before anything changes; returns false then.
  // saveTensor False: the tensor is applied but not stored, for a caller that changes it further
  // (a pasted R) and stores what it finally shows.
  bool ApplySigmaOrientations(int& kept, const AxisTexts& boxes, bool saveTensor = true);
  // The change handling of a rotation bar moved to barValue: one rotation step.
  void RotationStep(int index, int barValue);
  // The text a rotation-angle box shows, typed or set: the angle a rotation step starts from
  // while it reads as a number.
  void RotationAngleShown(int axis, const std::string& text);
  // The rotation controls of one axis back to 0 (the tensor left as it stands).
  void ResetRotation(int axis);
  // Enter in a rotation-angle box.
  void ApplyRotationAngle(int axis);
  // The end of a rotation dragged on the result net.
  void EndAxisRotation(int axis);
  // Key filters: the key to let through (0 drops it); Enter applies the box.
  // (boxes: the three axis boxes as they read, applied on Enter.)
  int OrientKeyPress(int index, int key, const AxisTexts& boxes);
  int RotationAngleKeyPress(int axis, int key);

  // ---- Magnitudes and ratios -------------------------------------------------------------------
  // typed: the text of the magnitude box (or the ratio box) the user enters.
  void ApplySigmaMagnitude(int index, const std::string& typed);
  int MagnitudeKeyPress(int index, int key, const std::string& typed);
  // The R box's change handling; SetRText is a text set from code or by the user.
  void SetRText(const std::string& text);
  void ApplyRValue();
  void ApplyRPrimeValue(const std::string& typed);
  void ApplyPhiValue(int index);
  // Keys of the R (box 0), R' (1) and Phi boxes (2, 3 for Phi box 0, 1).
  int RatioKeyPress(int box, int key, const std::string& typed);
  void PhiBoxEnter(int index, const std::string& typed);
  void PhiBoxLeave(int index, const std::string& typed);
  // Bars: SetXBar positions a bar from code or by the user; unless quiet, a move runs its change
  // handling. The Scroll variants are the thumb dragged.
  void SetRBar(int value, bool quiet);
  void SetRPrimeBar(int value, bool quiet);
  void SetPhiBar(int index, int value, bool quiet);
  // A bar's Change raised by the user (arrow, track, key, release of the thumb): its position.
  void RBarChanged(int value);
  void RPrimeBarChanged(int value);
  void PhiBarChanged(int index, int value);
  void RBarScroll(int value);
  void RPrimeBarScroll(int value);
  void PhiBarScroll(int index, int value);
  // A bar that loses the focus (R and the four hscShearPhi bars) stores the tensor.
  void BarLostFocus();


  // ---- The engine's UpdateStresses event ---------------------------------------------------------
  // The optimised tensor's axes and R become current; rRatio is R as a number, held to 0..1.
  void UpdateStresses(const GivenStressTensor& optimised, float& rRatio);

  // The R' of three axes and the R box (ties go to Sigma 1, then Sigma 2), completed.
  std::string RPrimeOf(const std::string& a1, const std::string& a2, const std::string& a3) const;
  // The same for a given R text: the R' every tensor made current carries, whatever its source.
  static std::string RPrimeOf(const std::string& a1, const std::string& a2, const std::string& a3,
                              const std::string& rText);
  // The same for the axes and R of a tensor, as its R' field.
  static RegimeIndexValue RPrimeOf(const GivenStressTensor& t);

  cProcessingCurrentTensor& Tensor;

 private:
  // One action of the user: the outermost one starts from the boxes as they show the tensor.
  class Action {
   public:
    // fresh: starts from the boxes also within another action (an event of the engine).
    explicit Action(cStressTensorEditor& editor, bool fresh = false);
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    cStressTensorEditor& editor_;
  };
  void Load();
  int depth_ = 0;
  Hooks hooks;
  const GivenStressTensor& Current() const { return Tensor.Given(); }
  std::string AxisText(int axis) const { return Current().AxisText(static_cast<std::size_t>(axis - 1)); }
  // The fields of the current tensor as their boxes give them (the edge where a text becomes
  // the field): the tensor alone.
  void SetAxis(int axis, const std::string& text);
  void SetPhi(const std::string& text);
  void SetR(const std::string& text);
  void SetRPrime(const std::string& text);
  // A field to the engine, and its box showing what the engine holds: the text given, or the
  // field as the current tensor holds it.
  void PushAxis(int axis, const std::string& text);
  void PushMagnitude(int index, const std::string& text);
  void PushPhi();
  void PushR();
  void PushRPrime(const std::string& text);
  // The field to the current tensor, then to the engine.
  void GiveAxis(int axis, const std::string& text);
  void GiveMagnitude(int index, const std::string& text);
  void GivePhi(const std::string& text);
  void GiveR(const std::string& text);
  void GiveRPrime(const std::string& text);
  void Run(Step step, int arg = 0);
  bool AutoUpdate() const { return hooks.AutoUpdate && hooks.AutoUpdate(); }
  void SetRPrimeFromAxes(const std::string& a1, const std::string& a2, const std::string& a3);
  void Orthogonalise(int axis);         // the axes about one, the other two boxes rewritten
  void ShowAxis(int axis, const std::string& text, bool push);
  void RBarChange();
  void RPrimeBarChange();
  void ApplyRPrime();                   // the R' box's text applied
  void PhiBarChange(int index);
  void S2FromR();                       // S2 from boxes 1, 3 and the R box
  void ExchangeAxes(int a, int b);
};
