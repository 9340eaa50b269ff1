#pragma once
// What the right dihedron engine shows on its tab, said as values: the worksheet's presenter of
// the tab implements it and finds the controls; the engine never looks a control up. An engine
// without a worksheet has no display and shows nothing.
#include <string>

// The values of the tab's result panel, by what each shows. Those shown per stress axis take the
// axis (1 to 3) as their index; the quality, uncertainty, R' and SHmax groups take the value of
// their label enum (DiederLabels.h); the others take none (-1).
enum class DiederValue {
    SelectedData, ValidData, DataAfterSeparation, UsedDataRatio,
    NonCompatibleData, CompatibleData, Threshold,
    R, CDmean, CDSD, CDmax, Regime, Shmin,
    RawSigma, OrthogonalSigma, NodeCount, CountingValue, ConeAngle,
    Quality, Uncertainty, RPrime, SHmax,
};

class cDiederTabDisplay {
public:
    virtual ~cDiederTabDisplay() = default;

    // The hourglass over the worksheet, its tabs and its grid while the engine works, the arrow
    // after.
    virtual void Busy(bool busy) = 0;
    // A value of the result panel as its text, and its back colour.
    virtual void ShowValue(DiederValue what, int index, const std::string& text) = 0;
    virtual void ColourValue(DiederValue what, int index, int colour) = 0;
    // The back and fore colours of the solution's R'.
    virtual void ColourRPrime(int back, unsigned fore) = 0;
    // The regime in words, where the regime's code shows it on demand.
    virtual void ShowRegimeWords(const std::string& words) = 0;
    // The box of the count of data before any separation, and of the separation factor k.
    virtual void ShowInitialCount(const std::string& text) = 0;
    virtual void ShowThresholdFactor(const std::string& text) = 0;
    // The factor's step bar reset to 0 over 0..max.
    virtual void ResetThresholdBar(int max) = 0;
    // The datum the counting nets show, by its id.
    virtual void ShowCountingDatum(const std::string& id) = 0;
    // The separation commands: Next (a step), Automatic (every step) and Previous (undo a step).
    virtual void EnableNextSeparation(bool enabled) = 0;
    virtual void EnableAutomaticSeparation(bool enabled) = 0;
    virtual void EnablePreviousSeparation(bool enabled) = 0;
};
