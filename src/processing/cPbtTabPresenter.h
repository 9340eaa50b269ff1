#pragma once
// The P-B-T engine's display on the worksheet: what the engine gives, shown in the P-B-T tab's
// controls (found here by their names, so the engine finds none).
#include <string>

#include "engines/cPbtTabDisplay.h"

namespace forms {
class Form;
}  // namespace forms

class cPbtTabPresenter : public cPbtTabDisplay {
public:
    explicit cPbtTabPresenter(forms::Form& sheet) : sheet_(sheet) {}

    void ShowValue(PbtValueLabel what, const std::string& text) override;
    void ColourValue(PbtValueLabel what, int colour) override;
    void ColourRPrime(int back, unsigned fore) override;
    void ShowRegimeWords(const std::string& words) override;
    void ShowStatisticsReport(const std::string& text) override;
    void ShowInitialCount(const std::string& text) override;
    void ShowThresholdFactor(const std::string& text) override;
    void ResetThresholdBar(int max) override;
    void EnableNextSeparation(bool enabled) override;
    void EnableAutomaticSeparation(bool enabled) override;
    void EnablePreviousSeparation(bool enabled) override;

private:
    forms::Form& sheet_;
};
