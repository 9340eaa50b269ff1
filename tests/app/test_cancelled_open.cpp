// A file read cancelled from its progress window, opened from the File menu or from the recent
// files list, leaves no worksheet behind and the files list as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/frmMDIOrvane.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Menu.h"
#include "platform/services/FakeLongTask.h"

namespace {

class CancelledOpen : public AppFixture {
 protected:
  frmMDIOrvane& Frame() {
    if (!frame) {
      frame = std::make_unique<frmMDIOrvane>();
      frame->LoadForm();
    }
    return *frame;
  }
  std::vector<std::string> Loaded() const {
    std::vector<std::string> out;
    for (frmOrvaneDataSheet* d : frame->DataSheets())
      if (d->IsLoaded()) out.push_back(d->Tag());
    return out;
  }
  std::vector<std::string> RecentTags() const {
    std::vector<std::string> out;
    for (const auto& [caption, tag] : frame->RecentFiles()) out.push_back(tag);
    return out;
  }
  FakeLongTask task;
  ScopedService<LongTask> taskGuard{task};
  std::unique_ptr<frmMDIOrvane> frame;
};

TEST_F(CancelledOpen, LeavesNoWorksheetAndTheNextOpenWorks) {
  const std::string first = Sample("First.ovx"), second = Sample("Second.ovx");
  Frame();
  dialog.Choose(first);
  frame->mnuFileOpen_Click();
  ASSERT_EQ(Loaded(), std::vector<std::string>{first});
  frmOrvaneDataSheet* const current = frame->fOrvaneDataSheet;

  // From the File menu.
  task.CancelAt(1);
  dialog.Choose(second);
  frame->mnuFileOpen_Click();
  EXPECT_EQ(Loaded(), std::vector<std::string>{first});
  EXPECT_EQ(frame->fOrvaneDataSheet, current);
  EXPECT_EQ(RecentTags(), std::vector<std::string>{first});
  EXPECT_EQ(box.Count(), 0) << "a cancel says nothing";

  // From the recent files list.
  frame->MenuItem_AddRecentFile(second);
  task.CancelAt(2);
  frame->mnuRecentFiles_Click(0);
  EXPECT_EQ(Loaded(), std::vector<std::string>{first});
  EXPECT_EQ(frame->fOrvaneDataSheet, current);

  // Not cancelled: it opens.
  dialog.Choose(second);
  frame->mnuFileOpen_Click();
  EXPECT_EQ(Loaded(), (std::vector<std::string>{first, second}));
}

}  // namespace
