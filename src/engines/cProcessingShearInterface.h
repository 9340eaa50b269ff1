#pragma once

#include "engines/cShearStability.h"
#include "engines/mEngineCommon.h"

#include <optional>
#include <string>
#include <vector>

// The rotational optimisation engine: takes the selected data in from the worksheet, applies the
// current tensor to them and writes the result columns and labels, separates the data by function
// value, applies stored tensors, runs the automatic optimisation and appends the result to the
// stress-solution file. Its parts below it compute, search, draw and check the stability.
class cProcessingShearInterface : public cShearStability {
 public:
  // ---- The current tensor --------------------------------------------------------------------
  // Normalises value by slot (defaults, clamps, completion to two decimals), stores the result
  // in slot i and shows it in the tensor controls of the worksheet. Index outside 0-11 throws.
  void StressParameter(int i, std::string& value);
  // Slot i; reading slot 8 or 9 first gives empty slots 9 and 8 the text "0.00" ("0,00").
  std::string StressParameter(int i);
  // The current tensor as a value, empty ratios taken as 0.00 and kept as reading slot 8 or 9
  // does; none before a Sigma 1 is set.
  std::optional<StressTensor> RecordedTensor();
  // Component i (1 east, 2 north, 3 up; 0 gives 0) of the Sigma 1, 2, 3 unit vector; index
  // outside 0-3 throws. Smag(1..3) the magnitudes, any other index 0.
  float S1coord(int i) const;
  float S2coord(int i) const;
  float S3coord(int i) const;
  float Smag(int i) const;

  // ---- Worksheet ------------------------------------------------------------------------------
  // Keeps the worksheet the engine reads and writes, and the link to its own members.
  void TransferForm(forms::Form& sheet, cProcessingSheetLink& link);
  // Redraws what the engine shows after a size change, marking the datum of currentRow (the
  // grid row the worksheet shows as current); nothing before the first data intake.
  void FormResize(int currentRow);
  // Redraws the graphic of the current tab for a graphic export.
  void DrawGraphic(int Gr, bool bAll);
  // Titles and widths of the result columns 15-23, 38, 39 (and 24); empties 15-23.
  void FormatGrid();

  // ---- Data intake ----------------------------------------------------------------------------
  void TransferData(bool bUpdateInitialDataNumber, bool bRecompute);
  void GetdataFromTable(bool bUpdateInitialDataNumber, bool bRecompute, int ni);
  // Re-links the data to their grid rows after the grid was sorted.
  void RefreshDataRowIndex();
  // When the data were last taken in (every intake, the separation steps' own included).
  const mEngineCommon::IntakeStamp& Intake() const { return mIntake; }
  // Whether the data held are those the grid holds now (an intake was made and nothing it reads
  // changed since).
  bool IntakeCurrent() const;
  // What an intake asked to re-process does after reading the data, for data unchanged since the
  // last intake: the current tensor applied and drawn as the worksheet's update mode asks.
  void ProcessByUpdateMode();

  // ---- Applying the current tensor ------------------------------------------------------------
  void ProcessShear();
  // The panel's texts of a result: its statistics, criteria and ranks, and its regime (the
  // counts and the uncertainties are left empty: the intake and the uncertainties write them).
  static ShearResultTexts Texts(const ShearResult& result);
  // The two last computing steps of ProcessShear, from the per-datum results and run totals:
  // the result columns of the grid, then the statistics, criteria and ranks on the tab.
  // Without an argument they write the last result.
  void WriteResultColumns();
  void WriteResultLabels();
  void WriteResultColumns(const ShearResult& result);
  void WriteResultLabels(const ShearResult& result);
  // Keeps a result as the last run of the current tensor and writes it (columns and labels).
  void PresentRun(ShearResult run);

  // ---- Separation by function value -----------------------------------------------------------
  void ShearCountSeparateData(bool bSeparate, bool bUpdateTreshold);
  void ShearPreviousSeparation();
  // Separation steps made since the last intake (count, >= 0).
  int SeparationSteps() const { return SeparationStep; }
  // Multiplier k of the standard deviation (one decimal) from the statistics of F.
  static float SeparationFactor(float mean, float SD, float maximum, bool oneByOne);
  // The separation works on the last run of the current tensor: the statistics and per-datum
  // values of the compared column (F when ShearHistoFunction, else the misfit angle), as the tab
  // shows them (statistics and misfits to one decimal; 0 where the cell is empty).
  struct SeparationStatistics {
    float Mean = 0, SD = 0, Maximum = 0;
  };
  static SeparationStatistics SeparationStatisticsOf(const ShearResult& run, bool function);
  static float SeparationValueOf(const ShearDatumResult* datum, bool function);
  // The factor k the step bar shows (one decimal, >= 0): the engine sets it with a new threshold,
  // the worksheet's bar hands the user's choice before a count.
  void SeparationStepFactor(float k) { mSeparationStepFactor = k; }
  // Whether data are rejected one by one (the worksheet's "1 by 1" check, handed over as it
  // changes): k then comes from the largest value rather than from the spread.
  void SeparateOneByOne(bool v) { mSeparateOneByOne = v; }
  bool SeparateOneByOne() const { return mSeparateOneByOne; }
  float SeparationStepFactor() const { return mSeparationStepFactor; }
  // Threshold mean + k SD (two decimals) of the last count and the data above it (0 until a
  // count, and again when the results are cleared).
  float SeparationThreshold() const { return mSeparationThreshold; }
  static float SeparationThresholdOf(const SeparationStatistics& stats, float k);
  int NonCompatibleCount() const { return mNonCompatibleCount; }

  // ---- Applied tensors ------------------------------------------------------------------------
  // The tensors k = 1..Subsets (at most 5; index 0 unused). A row without a tensor counts as axes
  // 00/000 with the R and Phi of the row before.
  void ApplyTensors(int Subsets, const std::vector<std::optional<StressTensor>>& StressPar);
  // The last ApplyTensors' best tensor of each datum (1 to ne): 1 to Subsets, 6 when none fits,
  // 0 when the datum was not evaluated.
  const std::vector<int>& BestAppliedTensors() const { return AppliedTensorBest; }

  // ---- Searches ----------------------------------------------------------------------------------
  // Automatic optimisation from the current tensor. OptimObject 0 all axes and the ratio, 1-3 one
  // axis, 4 the ratio; AutoOptimMode the entry 0-9 of the mode list (first and last level).
  // The searches report to the long-task service; a cancel leaves the tensor, the results, the
  // run log and the rotation curves as they were. False when the run did not reach its end.
  bool AutoOptim(int OptimObject, int AutoOptimMode);
  // The interactive rotation: one drag step of the axis grabbed (RotationAxisSet).
  void RotationAxisDrag(float Xcoord, float Ycoord, float AxisToRotate, int& RotationAxis,
                        float& RotationAngle);

  // ---- Stress-solution file --------------------------------------------------------------------
  // Appends the current tensor to the stress-solution file beside FilePathName. A label beginning
  // with "LABEL: " makes a labelled line carrying the comment. Returns false (and shows the
  // warning) when the file could not be written; a skipped save (TensorNoChange, no path) is not
  // a failure.
  // The line carries the statistics and ranks of the last run (LastRun), or of the run given.
  bool SaveTensor(const std::string& label, const std::string& comment);
  bool SaveTensor(const ShearResult& run, const std::string& label, const std::string& comment);

 private:
  int SeparationStep = 0;  // separation steps since the last intake, >= 0
  bool mSeparateOneByOne = false;
  std::vector<int> AppliedTensorBest;  // see BestAppliedTensors: 0 to 6 per datum
  void ClearResultLabels();
  void AssignStressRegime();
  void RefreshStabilityCurves();
  void ShowIntakeCounts(bool bUpdateInitialDataNumber, bool bRecompute, int ni);
  mEngineCommon::IntakeStamp mIntake;
};
