#pragma once
// The worksheet's graphic options dialog while it is loaded (else nullptr), which shows the
// colouring by subset among its options. The graphic options implement it; the subset windows,
// which change that colouring, are handed it.
class cProcessingGraphicOptionsDialog;

class cGraphicOptionsDialogSource {
 public:
  virtual ~cGraphicOptionsDialogSource() = default;

  virtual cProcessingGraphicOptionsDialog* OptionsDialog() const = 0;
};
