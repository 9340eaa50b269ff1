#pragma once
// What the other parts of a processing worksheet ask of the own controls of its method tabs
// (cProcessingTabControls implements it): the picking of nuclei the pictures' mouse drives and the
// state of those pickings. They include this header only; the part's own header is for the part
// itself, the worksheet files that make and wire it and the tests.
#include <array>
#include <string>

class cProcessingTabControlsLink {
 public:
  virtual ~cProcessingTabControlsLink() = default;

  // Nuclei picked on a net: armed by a subset count, one nucleus per pick until the count.
  struct NucleusPicking {
    bool bPicking = false;
    int intCount = 0;
    std::array<float, 6> Pl{}, Az{};  // nuclei 1 to 5
  };

  // ---- P-B-T tab -----------------------------------------------------------------------------
  virtual void PbtNucleusPreview(int set, float X, float Y) = 0;
  virtual void PbtNucleusPick(int set) = 0;

  // ---- Statistics tab --------------------------------------------------------------------------
  virtual void StatNucleusPreview(int Index, float X, float Y) = 0;
  virtual void StatNucleusPick(int Index) = 0;

  // ---- State --------------------------------------------------------------------------------
  // The picking of nuclei on the P-B-T axis sets 1 (p), 2 (b), 3 (t) and the statistics panes.
  virtual const NucleusPicking& PBTPicking(int set) const = 0;
  virtual const NucleusPicking& StatPicking(int pane) const = 0;
};
