#pragma once
// The sample data file copied beside a test, opened in a data worksheet and taken to its
// processing worksheet through the Tools menu, as a user does before trying a tab.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "datasheet/DataSheetFixture.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace datasheet_test {

class SampleProcessingWindow : public DataSheetFixture {
 protected:
  ScopedDecimalSeparator dot{"."};
  std::unique_ptr<frmOrvaneDataSheet> ws;
  frmOrvaneProcessingSheet* ps = nullptr;

  // Opens the sample and its processing worksheet; the user then ticks every unticked subset
  // node of the tree that `tick` accepts (all of them without it).
  void OpenSampleInProcessing(const std::function<bool(const forms::TreeNode&)>& tick = {}) {
    const std::string path = Path("sample.ovx");
    std::string sample = ORVANE_EXAMPLES;
    sample += "/sample.ovx";
    std::filesystem::copy_file(sample, path);
    ws = Open(path);
    ws->Show();
    ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
    ASSERT_EQ(box.Count(), 0) << box.Calls()[0].prompt;
    ps = ws->ProcessingSheet();
    ASSERT_TRUE(ps && ps->Visible());
    auto& tree = ps->Ctl<forms::TreeView>("tvwSubsetManager");
    for (forms::TreeNode* n : tree.Nodes())
      if (n->Key().rfind("Subset", 0) == 0 && !n->Checked() && (!tick || tick(*n)))
        tree.UserToggleCheck(*n);
  }
  forms::Grid& Grid() { return ps->Ctl<forms::Grid>("DataNew"); }
  forms::Label& Label(const char* name, int index = -1) { return ps->Ctl<forms::Label>(name, index); }
};

}  // namespace datasheet_test
