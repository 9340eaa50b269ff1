#pragma once
// Changes the display settings, the run context, the options or the method display an engine
// holds the way the worksheet hands them over: a changed copy of the whole value, given back
// before the engine runs.
#include "engines/EngineRunContext.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"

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

// The optimisation engine's method options as the worksheet's options value: the engine gives
// what it holds, the changed copy goes back whole.
template <class Engine, class Change>
void ChangeOptionValues(Engine& engine, Change change) {
  ProcessingOptionValues o = engine.OptionsInForce();
  change(o);
  engine.Options(o);
}

template <class Engine, class Change>
void ChangeMethodDisplay(Engine& engine, Change change) {
  MethodDisplaySettings d = engine.MethodDisplay();
  change(d);
  engine.MethodDisplay(d);
}
