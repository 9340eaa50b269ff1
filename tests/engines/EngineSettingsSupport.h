#pragma once
// Changes the display settings, the run context, the options or the method display an engine
// holds the way the worksheet hands them over: a changed copy of the whole value, given back
// before the engine runs. The optimisation engine holds them as one parameters value
// (ShearRunParameters): the changed copy of that goes back whole.
#include "engines/EngineRunContext.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingShearInterface.h"

#include <type_traits>

template <class Engine>
constexpr bool kHoldsRunParameters = std::is_base_of_v<cProcessingShearInterface, Engine>;

// The optimisation engine's parameters, changed and handed back whole.
template <class Change>
void ChangeShearParameters(cProcessingShearInterface& engine, Change change) {
  ShearRunParameters p = engine.Parameters();
  change(p);
  engine.Parameters(p);
}

template <class Engine, class Change>
void ChangeSettings(Engine& engine, Change change) {
  if constexpr (kHoldsRunParameters<Engine>) {
    ChangeShearParameters(engine, [&](ShearRunParameters& p) { change(p.Settings); });
  } else {
    EngineSettings s = engine.Settings();
    change(s);
    engine.Settings(s);
  }
}

template <class Engine, class Change>
void ChangeContext(Engine& engine, Change change) {
  if constexpr (kHoldsRunParameters<Engine>) {
    ChangeShearParameters(engine, [&](ShearRunParameters& p) { change(p.Context); });
  } else {
    EngineRunContext c = engine.Context();
    change(c);
    engine.Context(c);
  }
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
  ChangeShearParameters(engine, [&](ShearRunParameters& p) { change(p.Options); });
}

template <class Engine, class Change>
void ChangeMethodDisplay(Engine& engine, Change change) {
  ChangeShearParameters(engine, [&](ShearRunParameters& p) { change(p.Settings.Method); });
}
