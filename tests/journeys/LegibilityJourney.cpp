// Every tab of both worksheets at the screen sizes people use, 1280x800 and 1920x1080, the
// worksheets maximised in the frame and not: no caption is cut. The pictures of each tab at
// 1280x800 land in journey-shots to be looked at.
#include <QMdiSubWindow>
#include <QSize>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Form.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "support/CaptionExceptions.h"
#include "support/CaptionFit.h"

namespace {

class LegibilityJourney : public Journey {};

// Cut captions, controls out of reach and controls over one another, in one list.
std::vector<std::string> Faults(const forms::Form& f) {
  std::vector<std::string> out = caption_fit::Misfits(f, caption_fit::kKnownExceptions);
  for (std::string& s : caption_fit::Unreachable(f, caption_fit::kKnownUnreachable)) out.push_back(std::move(s));
  for (std::string& s : caption_fit::Overlaps(f, caption_fit::kKnownOverlaps)) out.push_back(std::move(s));
  return out;
}

std::string Sized(QSize s, bool maximised) {
  return std::to_string(s.width()) + "x" + std::to_string(s.height()) + (maximised ? " maximised" : " normal");
}

TEST_F(LegibilityJourney, EveryTabShowsItsCaptionsWholeAtBothScreenSizes) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  TickSampleSubsets(*p);
  ASSERT_FALSE(DataSheets().empty());
  frmOrvaneDataSheet& data = *DataSheets().front();
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
    for (const bool maximised : {true, false}) {
      const std::string how = Sized(size, maximised);
      SCOPED_TRACE(how);
      // A frame of that size (a maximised one would keep the offscreen screen's size).
      Frame().WindowState(forms::vbNormal);
      Settle(50);
      Window(Frame())->resize(size);
      Settle(50);
      ASSERT_EQ(Window(Frame())->size(), size);
      // The data worksheet first, then the processing worksheet in front of it.
      data.WindowState(maximised ? forms::vbMaximized : forms::vbNormal);
      Settle(50);
      EXPECT_EQ(Faults(data), std::vector<std::string>{}) << "data worksheet";
      p->WindowState(maximised ? forms::vbMaximized : forms::vbNormal);
      Settle(50);
      for (int t = 1; t <= 9; ++t) {
        SCOPED_TRACE("tab " + std::to_string(t));
        ClickTab(*p, "sstProcessing", t);
        Settle(50);
        EXPECT_EQ(Faults(*p), std::vector<std::string>{});
        if (size.width() == 1280) Shot(*p, "tab" + std::to_string(t) + (maximised ? "_max" : "_normal"));
      }
    }
  }
}

}  // namespace
