#pragma once
// Changes the display settings, the run context or the options an engine holds the way the
// worksheet hands them over: a changed copy of the whole value, given back before the engine runs.
#include "engines/EngineRunContext.h"
#include "engines/EngineSettings.h"

template <class Engine, class Change>
void ChangeSettings(Engine& engine, Change change) {
  EngineSettings s = engine.Settings();
  change(s);
  engine.Settings(s);
}

template <class Engine, class Change>
void ChangeContext(Engine& engine, Change change) {
  EngineRunContext c = engine.Context();
  change(c);
  engine.Context(c);
}

// The options value the engine holds (its own options type, or the worksheet's method options).
template <class Engine, class Change>
void ChangeOptions(Engine& engine, Change change) {
  auto o = engine.Options();
  change(o);
  engine.Options(o);
}
