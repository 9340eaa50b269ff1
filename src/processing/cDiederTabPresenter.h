#pragma once
// The right dihedron engine's display on the worksheet: what the engine gives, shown in the right
// dihedron tab's controls (found here by their names, so the engine finds none).
#include <string>

#include "engines/cDiederTabDisplay.h"

namespace forms {
class Form;
class Label;
}  // namespace forms

class cDiederTabPresenter : public cDiederTabDisplay {
public:
    explicit cDiederTabPresenter(forms::Form& sheet) : sheet_(sheet) {}

    void Busy(bool busy) override;
    void ShowValue(DiederValue what, int index, const std::string& text) override;
    void ColourValue(DiederValue what, int index, int colour) override;
    void ColourRPrime(int back, unsigned fore) override;
    void ShowRegimeWords(const std::string& words) override;
    void ShowInitialCount(const std::string& text) override;
    void ShowThresholdFactor(const std::string& text) override;
    void ResetThresholdBar(int max) override;
    void ShowCountingDatum(const std::string& id) override;
    void EnableNextSeparation(bool enabled) override;
    void EnableAutomaticSeparation(bool enabled) override;
    void EnablePreviousSeparation(bool enabled) override;

private:
    // The label that shows a value.
    forms::Label& Label(DiederValue what, int index) const;
    forms::Form& sheet_;
};
