#pragma once
// The optimisation engine's display on the worksheet: what the engine gives, shown in the
// optimisation, stability and Mohr tabs' controls (found through the tabs' views) with the quiet
// flags that keep the worksheet's own handlers out of what code sets.
#include <memory>
#include <string>
#include <vector>

#include "engines/cShearTabDisplay.h"
#include "platform/forms/Constants.h"

class cShearTabView;
class cProcessingSheetView;
struct cProcessingSheetFlags;
class cProcessingCurrentTensor;
class Picture;
namespace forms {
class PictureBox;
}

class cShearTabPresenter : public cShearTabDisplay {
 public:
  // The magnitude of Sigma 2 and R' the engine gives become the current tensor's, which the
  // tab's tensor boxes show.
  cShearTabPresenter(const cShearTabView& shear, const cProcessingSheetView& sheet, cProcessingSheetFlags& flags,
                     cProcessingCurrentTensor& tensor);
  ~cShearTabPresenter() override;
  cShearTabPresenter(const cShearTabPresenter&) = delete;
  cShearTabPresenter& operator=(const cShearTabPresenter&) = delete;

  void Busy(bool busy) override;
  void ShowIntakeCounts(int selected, int valid) override;
  void ShowOptimisationTip(const std::string& tip) override;
  void EnableOptimisation(bool enabled) override;
  void EnableSeparation(bool separate, bool next) override;
  void EnablePreviousSeparation(bool enabled) override;
  void ShowFocalMechanisms(bool focalMechanisms) override;
  void ShowNoRanks() override;
  void ShowInitialCount(int nT, bool newCount) override;
  void ShowUsedDataShare(const std::string& share) override;
  void ShowSeparationShare(const std::string& share) override;
  void ShowDataLeft(int n) override;
  void ShowNoData() override;
  void ShowPicturesReady() override;
  void ShowResultTexts(const ShearResultTexts& texts) override;
  void ShowResultColours(const ShearResultColours& colours) override;
  void ShowNoResult() override;
  void HoldNets(bool hold) override;
  void ClearOptimisationCurves() override;
  void ClearStabilityCurves() override;
  void ClearMohr() override;
  void WhitenCurve(int picture) override;
  void ClearRunLog() override;
  void AddRunLogLine(const std::string& text, int index) override;
  void KeepRunDisplay() override;
  void RestoreRunDisplay() override;
  void ShowRotationAngle(int axis, float degrees) override;
  void ShowRatio(float R) override;
  void ShowSigma2Magnitude(const std::string& text) override;
  void ShowRPrime(const std::string& text, int bar) override;
  void ShowAxis(int axis, const std::string& text) override;
  void ShowRegime(const std::string& code, const std::string& SHmax, const std::string& Shmin,
                  const std::string& words) override;
  void StartProgress(int n) override;
  void EndProgress(int n) override;
  void ShowSeparationFactor(float k) override;
  void ShowSeparationThreshold(float threshold) override;
  void ShowSeparationCounts(int beyond, int within) override;
  void UntickRejectedSubsets(const std::string& rejected) override;
  void EnableUpdate(bool pending) override;
  void EnableUncertainties(bool outOfDate) override;
  void ShowUncertainties(const ShearUncertaintyTexts& texts) override;
  void ShowDeviations(const std::string& SHmax, const std::string& RPrime) override;
  void ShowSHmaxMean(const std::string& text) override;

 private:
  // No regime (its code and words emptied); no threshold and no data beyond or within it.
  void ShowNoRegime();
  void ShowNoSeparation();

  const cShearTabView& shear_;
  const cProcessingSheetView& sheet_;
  cProcessingCurrentTensor& tensor_;
  cProcessingSheetFlags& flags_;
  // What KeepRunDisplay kept: the curves' pictures with their back colours, and the run log.
  struct KeptPicture {
    forms::PictureBox* box;
    forms::Color back;
    std::unique_ptr<::Picture> image;
  };
  std::vector<KeptPicture> keptPictures_;
  std::vector<std::string> keptLog_;
};
