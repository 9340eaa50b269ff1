#pragma once
// What the worksheet's other parts and the floating right dihedron box ask of the right dihedron
// tab's commands (cProcessingDiederCommands implements it): the separation commands Next,
// Previous and Auto Reject, a command run in their busy frame, and the initial data count's keys.
// The worksheet hands it to the parts that use it and returns it from DiederCommands().
#include <functional>

class cProcessingDiederCommandsLink {
 public:
  virtual ~cProcessingDiederCommandsLink() = default;

  // Runs one separation command in its busy frame; a failure is reported under the title.
  virtual void RunDiederSeparation(const char* title, const std::function<void()>& command) = 0;
  // A separation the engine refuses before it changes anything (it tells the user why); a failure
  // of the refusal itself is reported under the title as the command's would be.
  virtual bool SeparationRefused(const char* title, const std::function<bool()>& refuses) = 0;
  virtual void cmdDiederNextSeparation_Click() = 0;
  virtual void cmdDiederPreviousSeparation_Click() = 0;
  virtual void cmdDiederAutomaticSeparation_Click() = 0;
  // The initial data count box: the key filtered in place; Enter applies the count.
  virtual void txtDiederDataInitialSubsetValue_KeyPress(int& KeyAscii) = 0;
};
