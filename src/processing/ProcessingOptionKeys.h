#pragma once
// The processing options, each declared once: its settings key and section, its kind, its range,
// the caption the user reads beside it, the controls of the processing options window that show
// it and take it back, and how a control shows it. Its default is the engines' value
// (ProcessingOptionValues{}). The options window, the worksheet's loader and the stored settings
// all go through this table.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engines/ProcessingOptionValues.h"

class SettingsStore;

namespace ProcessingOptionKeys {

using V = ProcessingOptionValues;

// Choice: an entry of a list (a stored number outside the list is of the wrong kind), kept as a
// number or, for the misfit function and the rose view, as their value stored by its code;
// Integer and Single values are brought into their scroll bar's range.
enum class Kind { Boolean, Choice, Integer, Single };
// How a control of the options window shows an option and gives it back when the user acts:
// Check: ticked is True; OptionPair: button 0 chosen is True, button 1 False; List: the entry at
// (code - lo); Bar: a scroll bar at value x scale (whole); EntryBox: a box showing the value,
// taken on Enter (a number, held in the entry range, whole where wholeEntry); TypedBox: a box
// taken as typed (a number beyond lo..hi is rewritten to the limit); Caption: a label showing
// the value.
enum class Bind { None, Check, OptionPair, List, Bar, EntryBox, TypedBox, Caption };
constexpr int kNoTwin = -2;
struct Control {
  Bind bind = Bind::None;
  const char* name = nullptr;
  std::array<int, 2> index{-1, kNoTwin};  // the control and its twin showing the same value
};
// The processing worksheet's own controls that show an option and give it back, name(first) to
// name(last), read as the options window's controls of the same binding (Check, List, Bar,
// EntryBox).
struct SheetControls {
  Bind bind = Bind::None;
  const char* name = nullptr;
  int first = 0, last = -1;
};
// Which of the worksheet's tabs take the option when the options window applies its values (the
// others keep the worksheet's own): every tab, the right dihedron's, the optimisation tabs', both;
// Own: the option is taken by a rule of its own (the weighting, the rose view, the rejected-data
// index, the limiting angle and its switch) or not at all.
enum class TakenOn { Own, EveryTab, RightDihedron, Optimisation, RightDihedronAndOptimisation };
struct Key {
  const char* readSection;
  const char* writeSection;
  const char* name;
  Kind kind;
  bool V::*flag;
  int V::*integer;
  float V::*single;
  MisfitFunction V::*function;
  ::RoseView V::*view;
  int slipSense;  // slip-sense flag index, 0 to 3 (flag is then nullptr), else -1
  double lo, hi;  // range, in the key's unit; 0 and 1 for Booleans
  // What the user reads beside its control, the controls it binds to, the steps of a bar per
  // unit, the texts of a Choice's list (code lo first), and for an EntryBox the range a typed
  // number is held in and whether it is taken whole.
  const char* caption = "";
  std::array<Control, 2> controls{};
  double scale = 1;
  std::vector<std::string> (*entries)() = nullptr;
  double entryLo = 0, entryHi = 0;
  bool wholeEntry = false;
  // The worksheet's controls of it, where the worksheet shows it outside the options window (a
  // bar and its box, say).
  std::array<SheetControls, 2> sheet{};
  TakenOn takenOn = TakenOn::Own;
  // The name the stress separation window also stores it under in ShearOptions when it applies
  // its parameters, and its place in that batch (nullptr: not stored there).
  const char* separationName = nullptr;
  int separationOrder = 0;
};
constexpr int kKeys = 22;
// The keys in the order they are written.
const std::array<Key, kKeys>& Keys();
// The key of a name, nullptr for none.
const Key* KeyOf(const std::string& name);

// The number a control of binding Check or List shows for a value, and the value a control's
// state gives (a List's entry index; nullopt for none, such as a list with nothing chosen).
int ControlState(const Key& k, double v);
std::optional<double> ValueOfState(const Key& k, int state);

// Whether a worksheet showing the right dihedron tab (rightDihedron) or an optimisation tab
// (optimisation) takes key k from the options window.
bool TakenOnTab(const Key& k, bool rightDihedron, bool optimisation);

// The value of one key as a number (Booleans 1 or 0, choices their code), and one key set from a
// number brought into its range (not a number gives the lowest value).
double Number(const V& v, const Key& k);
void Number(V& v, const Key& k, double x);
// The stored text of one key.
std::string Text(const V& v, const Key& k);
// One key taken from a stored text (false when the text is of the wrong kind: nothing changes).
bool Take(V& v, const Key& k, const std::string& text);
// One key read (an absent key or a text of the wrong kind gives the default) and one key written
// where its declaration stores it.
void Read(V& v, const Key& k, const SettingsStore& store, const std::string& app);
void Write(const V& v, const Key& k, SettingsStore& store, const std::string& app);
// The keys the stress separation window stores when it applies its parameters, under their
// separation names in its order, as one batch.
void WriteSeparation(const V& v, SettingsStore& store, const std::string& app);
// Every key read (an absent key or a text of the wrong kind gives the default; numbers read with
// either decimal sign, and those shown by a bar are brought into its range).
void Read(V& v, const SettingsStore& store, const std::string& app);
// Every key written in table order (Booleans "True"/"False", Singles in the locale's notation).
void Write(const V& v, SettingsStore& store, const std::string& app);

}  // namespace ProcessingOptionKeys
