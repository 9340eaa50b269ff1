#pragma once
// Changes the display settings an engine holds the way the worksheet hands them over: a changed
// copy of the whole value, given back before the engine runs.
#include "engines/EngineSettings.h"

template <class Engine, class Change>
void ChangeSettings(Engine& engine, Change change) {
  EngineSettings s = engine.Settings();
  change(s);
  engine.Settings(s);
}
