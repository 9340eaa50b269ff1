#pragma once
// What the P-B-T engine shows on its tab, said as values: the worksheet's presenter of the tab
// implements it and finds the controls; the engine never looks a control up. An engine without a
// worksheet has no display and shows nothing.
#include <string>

#include "engines/PbtLabels.h"

class cPbtTabDisplay {
public:
    virtual ~cPbtTabDisplay() = default;

    // A value of the result panel as its text, and its back colour.
    virtual void ShowValue(PbtValueLabel what, const std::string& text) = 0;
    virtual void ColourValue(PbtValueLabel what, int colour) = 0;
    // The back and fore colours of the solution's R'.
    virtual void ColourRPrime(int back, unsigned fore) = 0;
    // The regime in words, where the regime's title shows it on demand.
    virtual void ShowRegimeWords(const std::string& words) = 0;
    // The statistics report of the axes.
    virtual void ShowStatisticsReport(const std::string& text) = 0;
    // The box of the count of data before any separation, and of the separation factor k.
    virtual void ShowInitialCount(const std::string& text) = 0;
    virtual void ShowThresholdFactor(const std::string& text) = 0;
    // The factor's step bar reset to 0 over 0..max.
    virtual void ResetThresholdBar(int max) = 0;
    // The separation commands: Next (a step), Automatic (every step) and Previous (undo a step).
    virtual void EnableNextSeparation(bool enabled) = 0;
    virtual void EnableAutomaticSeparation(bool enabled) = 0;
    virtual void EnablePreviousSeparation(bool enabled) = 0;
};
