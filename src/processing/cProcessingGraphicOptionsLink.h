#pragma once
// What the other parts of a processing worksheet ask of the worksheet's graphic options
// (cProcessingGraphicOptions implements it). They include this header only; the part's own header
// is for the part itself, the worksheet files that make and wire it and the tests.

class cGraphicPropertiesDialog;
class cProcessingGraphicOptionsDialog;

class cProcessingGraphicOptionsLink {
 public:
  virtual ~cProcessingGraphicOptionsLink() = default;

  // The 73 options from the settings store (when the worksheet loads).
  virtual void LoadGraphicOptionSettings() = 0;
  // The worksheet's two dialogs (either may be missing); the options dialog while it is loaded
  // shows the colouring by subset among its options.
  virtual cProcessingGraphicOptionsDialog* OptionsDialog() const = 0;
  virtual cGraphicPropertiesDialog* PropertiesDialog() const = 0;
};
