#pragma once
// What a processing worksheet asks of its two graphic dialogs, one of each per worksheet: the
// graphic options dialog (73 display options) and the graphic properties dialog (the four
// graphic property arrays). The dialogs implement these; the worksheet holds them, hands them its
// values, shows them and handles their events.
#include <string>

#include "platform/forms/Constants.h"
#include "platform/forms/Event.h"

namespace forms {
class Form;
}

class cProcessingGraphicOptionsDialog {
 public:
  virtual ~cProcessingGraphicOptionsDialog() = default;

  // One of the 73 option properties by its name ("PROJECTION", "S1ArrowColor", "NetRoseOrder",
  // ...), stored unchanged: Booleans as -1 (True) or 0, colours and integers as they are.
  // Setting ColorBySubset or ColorByFrohlich True clears the other.
  virtual void Option(const std::string& name, long value) = 0;
  virtual long Option(const std::string& name) const = 0;
  // The worksheet's tab 1-9; the page 0-7 to show; while Desactivate is True, a page change
  // raises no ChangeTab.
  virtual void ProcessingTab(int tab) = 0;
  virtual void OptionTab(int page) = 0;
  virtual void Desactivate(bool v) = 0;
  // Sets the dialog's controls from its properties.
  virtual void InitialiseControls() = 0;
  // The dialog's window (shown modeless without an owner; tag and caption set by the worksheet).
  virtual forms::Form& Window() = 0;

  // Events, in declaration order.
  forms::Event<> Apply;
  forms::Event<> OK;
  forms::Event<int&> ChangeTab;
  forms::Event<> FormUnloaded;
  forms::Event<> FormResize;
  forms::Event<> GraphicProperties;
};

class cGraphicPropertiesDialog {
 public:
  virtual ~cGraphicPropertiesDialog() = default;

  // Slots 0 to 31 of the four arrays.
  virtual void GraphicBooleans(int i, bool v) = 0;
  virtual bool GraphicBooleans(int i) const = 0;
  virtual void GraphicIntegers(int i, int v) = 0;
  virtual int GraphicIntegers(int i) const = 0;
  virtual void GraphicSingles(int i, float v) = 0;
  virtual float GraphicSingles(int i) const = 0;
  virtual void GraphicLongs(int i, forms::Color v) = 0;
  virtual forms::Color GraphicLongs(int i) const = 0;
  virtual void InitialiseControls() = 0;
  virtual forms::Form& Window() = 0;

  // Events, in declaration order (FormResize is declared and never raised).
  forms::Event<> Apply;
  forms::Event<> OK;
  forms::Event<> FormResize;
  forms::Event<> FormUnloaded;
};
