// A reading of the optimisation tabs that the user may cancel: its progress window, and what the
// tab showed before it, put back after a Cancel.
#include "engines/cProcessingShearInterface.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/ControlsKept.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"

struct cProcessingShearInterface::TabRead {
  int nested = 0;  // readings begun inside this one, which end with it
  std::optional<LongRun> run;
  cShearState state;
  mEngineCommon::IntakeStamp intake;
  ShearNetFigures figures;
  int separationStep = 0;
  std::vector<int> appliedTensorBest;
  std::optional<forms::ControlsKept> controls;
};

namespace {

// The names of the pictures a reading may draw on, whose images are kept.
std::vector<std::string> PictureNames(const std::vector<forms::PictureBox*>& pictures) {
  std::vector<std::string> names;
  for (const forms::PictureBox* p : pictures)
    if (p && std::find(names.begin(), names.end(), p->Name()) == names.end()) names.push_back(p->Name());
  return names;
}

// Shares of the reading: the intake of the rows, the processing, the drawing of the data.
constexpr double kIntakeEnd = 0.15, kProcessEnd = 0.35;

}  // namespace

void cProcessingShearInterface::BeginTabRead() {
  if (mTabRead) {
    ++mTabRead->nested;
    return;
  }
  auto read = std::make_shared<TabRead>();
  read->state = mState;
  read->intake = mIntake;
  read->figures = mDrawing.NetFigures();
  read->separationStep = SeparationStep;
  read->appliedTensorBest = AppliedTensorBest;
  // Before the tab's first intake its pictures show nothing of it: none is copied, a Cancel
  // clears them.
  if (mState.Sheet)
    read->controls.emplace(*mState.Sheet,
                           mIntake.Taken() ? PictureNames(mControls.TabPictures) : std::vector<std::string>{});
  read->run.emplace("Optimisation tab");
  mTabRead = std::move(read);
  mDrawing.ReportTo(TabReadPart(kProcessEnd, 1.0));
}

StepProgress cProcessingShearInterface::TabReadPart(double from, double to) {
  if (!mTabRead || !mTabRead->run) return {};
  return PartOf(*mTabRead->run, from, to);
}

bool cProcessingShearInterface::TabReadStopped() const {
  return mTabRead && mTabRead->run && mTabRead->run->Cancelled();
}

bool cProcessingShearInterface::EndTabRead() {
  if (!mTabRead) return true;
  if (mTabRead->nested > 0) {
    --mTabRead->nested;
    return !TabReadStopped();
  }
  std::shared_ptr<TabRead> read = std::move(mTabRead);
  mDrawing.ReportTo({});
  const bool cancelled = read->run->CancelAsked();
  read->run.reset();
  if (!cancelled) return true;

  // The data, result and counts taken in before; the grid's result columns written from them,
  // the Mohr diagrams drawn from them; then the controls and pictures as they were.
  mState = std::move(read->state);
  mIntake = read->intake;
  mDrawing.NetFigures() = read->figures;
  SeparationStep = read->separationStep;
  AppliedTensorBest = std::move(read->appliedTensorBest);
  if (mIntake.Taken()) RefreshDataRowIndex();
  WriteResultColumns();
  // The bold marks of the separation count as the kept result gives them (none without one).
  ShearCountSeparateData(false, true);
  DrawMohr();
  if (read->controls) read->controls->PutBack();
  if (!mIntake.Taken())
    for (forms::PictureBox* p : mControls.TabPictures)
      if (p && p->HasSurface()) {
        const bool persistent = p->AutoRedraw();
        p->AutoRedraw(true);
        p->Surface().Cls();
        p->AutoRedraw(persistent);
      }
  return false;
}
