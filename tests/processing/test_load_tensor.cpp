// The list of stored tensors over a small stress-solution file: its entries and filters, the
// previous result, applying, suppressing and saving (which removes only what was suppressed, and
// nothing when the file changed meanwhile), and the worksheet's Load button and its events.
#include <gtest/gtest.h>
#include "support/TensorTexts.h"

#include <filesystem>
#include <fstream>

#include "engines/cProcessingShearInterface.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/frmLoadTensor.h"
#include "processing/cProcessingSolutions.h"
#include "support/TempFolder.h"
#include "processing/cProcessingSheetLifecycleLink.h"

namespace sf = mOrvaneSolutionFile;
using processing_test::ProcessingSheetFixture;

namespace {

// Stored lines in the current form (label field of 18 characters, "n=" at 19, "<" at 26).
const std::string kPBT = "PBT Method :      n=  12 <10/020  30/040  50/060  0.30  0.70>  x # 1,0";
const std::string kOpt = "Optimisation F1 : n=  20 <85/123  03/271  04/001  0.50  0.10>  y # 1,0";
const std::string kLab = "LABEL: mine       n=  20 <80/100  05/200  08/300  0.40  0.20>  z # 1,0 comment";
const std::string kOld = "Dieder         n=  15 <70/010  10/110  15/210  0.60  0.30>  w # 2,0";
const std::string kDieder = "Right Dieder :    n=  15 <70/010  10/110  15/210  0.60  0.30>  w # 2,0";

struct Folder {
  std::filesystem::path dir = testsupport::MakeTempFolder("orvane_tensors_");
  ~Folder() {
    std::error_code ec;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(dir, ec);
  }
  std::string operator/(const std::string& name) const { return (dir / name).string(); }
  const std::filesystem::path& path() const { return dir; }
};

class LoadTensor : public ::testing::Test {
 protected:
  ScopedDecimalSeparator dot{"."};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  Folder tmp;
  std::string data = tmp / "site.ovx";
  std::string ovs = tmp / "site.ovs";
  frmLoadTensor w;

  void Write(const std::vector<std::string>& stored) {
    std::ofstream out(ovs, std::ios::binary);
    out << "date line\r\n";
    for (const std::string& l : stored) out << l << "\r\n";
  }
  void Open(int filter) {
    w.FilePathName(data);
    w.Show();
    w.optTensorList[static_cast<std::size_t>(filter)]->UserClick();
    w.FillTensorList();
  }
  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    for (int i = 0; i < w.lstTensorSolutions.ListCount(); ++i) out.push_back(w.lstTensorSolutions.List(i));
    return out;
  }
  std::vector<std::string> FileLines() {
    std::vector<std::string> lines;
    sf::ReadLines(ovs, lines);
    lines.erase(lines.begin());
    return lines;
  }
};

TEST_F(LoadTensor, FiltersListTheirLinesNumberedUnderTheHeading) {
  Write({sf::HeaderLine, kPBT, kOpt, kOld, kLab, kOpt});
  const std::string h = frmLoadTensor::Heading;
  struct Case { int filter; std::vector<std::string> entries; };
  const Case cases[] = {
      {1, {h, "0001 - " + sf::HeaderLine, "0002 - " + kPBT, "0003 - " + kOpt, "0004 - " + kDieder,
           "0005 - " + kLab, "0006 - " + kOpt}},
      {0, {h, "0001 - " + kLab}},
      {2, {h, "0001 - " + kPBT}},
      {3, {h, "0001 - " + kDieder}},
      {4, {h, "0001 - " + kOpt, "0002 - " + kOpt}},
      {5, {h, "0001 - " + kLab}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    Open(c.filter);
    EXPECT_EQ(Entries(), c.entries);
    EXPECT_EQ(w.lstTensorSolutions.ListIndex(), w.lstTensorSolutions.ListCount() - 1);
  }
  EXPECT_EQ(w.Caption(), "Loading existing Tensor solutions");
  EXPECT_EQ(std::string(frmLoadTensor::Heading), "Tensor Calculation method   Sigma1 Sigma2 Sigma3 R    Phi    Slip.Dev. ");
}

TEST_F(LoadTensor, ShortFilesAndMissingFiles) {
  // Only the date line: the heading alone, and Previous Result says "error" and hands nothing on.
  Write({});
  Open(0);
  EXPECT_EQ(Entries(), std::vector<std::string>{frmLoadTensor::Heading});
  int raised = 0;
  w.ApplyNewTensor = [&](int&) { ++raised; };
  w.cmdPreviousResult.UserClick();
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "error");
  EXPECT_EQ(raised, 0);
  // One stored line: still no previous one.
  Write({kPBT});
  w.cmdPreviousResult.UserClick();
  EXPECT_EQ(box.Count(), 2);
  EXPECT_EQ(raised, 0);
  // The twelfth entry's number.
  Write(std::vector<std::string>(12, kPBT));
  Open(1);
  EXPECT_EQ(w.lstTensorSolutions.List(12).substr(0, 7), "0012 - ");
  // A missing file leaves the list as it was.
  std::filesystem::remove(ovs);
  w.FillTensorList();
  EXPECT_EQ(w.lstTensorSolutions.ListCount(), 13);
  // A worksheet without a file of its own gives no path: nothing is listed.
  frmLoadTensor none;
  none.FilePathName("");
  none.FillTensorList();
  EXPECT_EQ(none.lstTensorSolutions.ListCount(), 0);
}

TEST_F(LoadTensor, ApplyAndPreviousResultHandTheirTensor) {
  Write({sf::HeaderLine, kPBT, kOpt, kLab});
  Open(1);
  w.CurrentIndex(3);
  std::vector<std::string> got;
  w.ApplyNewTensor = [&](int& index) { got.push_back(std::to_string(index) + " " + stress_text::Axis(w.Tensor(), 0) + " " + TextsOf(w.Tensor()).R); };
  w.lstTensorSolutions.UserSelect(2);
  w.cmdApply.UserClick();
  w.lstTensorSolutions.UserSelect(0);  // the heading applies nothing
  w.cmdApply.UserClick();
  w.cmdPreviousResult.UserClick();
  EXPECT_EQ(got, (std::vector<std::string>{"3 10/020 0.30", "3 85/123 0.50"}));
  EXPECT_EQ(box.Count(), 0);
  // The last tensor, read without showing anything; the defaults without a file.
  frmLoadTensor hidden;
  hidden.FilePathName(data);
  hidden.loadLastTensor();
  EXPECT_EQ(stress_text::Axis(hidden.Tensor(), 0), "80/100");
  std::filesystem::remove(ovs);
  hidden.loadLastTensor();
  EXPECT_EQ(stress_text::Axis(hidden.Tensor(), 0), "90/000");
  EXPECT_EQ(TextsOf(hidden.Tensor()).Phi, "0.00");
  EXPECT_EQ(TextsOf(hidden.Tensor()).R, "0.50");
}

TEST_F(LoadTensor, SuppressAndSaveRemoveOnlyTheSuppressedLines) {
  Write({sf::HeaderLine, kPBT, kOpt, kLab, kOpt});
  Open(1);
  // "All results" disables Save until something is suppressed.
  EXPECT_FALSE(w.CmdSave.Enabled());
  auto& list = w.lstTensorSolutions;
  // The heading current: nothing is removed.
  list.UserSelect(0);
  list.Selected(2, true);
  w.CmdSuppress.UserClick();
  EXPECT_EQ(list.ListCount(), 6);
  // Under a filter: the second optimised line suppressed; saving keeps every other line.
  Open(4);
  list.UserSelect(2);
  w.CmdSuppress.UserClick();
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.List(0), frmLoadTensor::Heading);
  EXPECT_TRUE(w.CmdSave.Enabled());
  box.Answer(vb::vbCancel);
  w.CmdSave.UserClick();
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt,
            "You will erase the content of the Orvane Solution File\r\nby the current content of the list\r\nAre you sure ? ");
  EXPECT_EQ(box.Last().title, "Updating Orvane Solution File .ovs");
  EXPECT_EQ(box.Last().style, vb::vbOKCancel);
  EXPECT_EQ(FileLines().size(), 5u);
  box.Answer(vb::vbOK);
  w.CmdSave.UserClick();
  EXPECT_EQ(FileLines(), (std::vector<std::string>{sf::HeaderLine, kPBT, kOpt, kLab}));
  // The heading line goes only when it is suppressed itself.
  Open(1);
  list.UserSelect(1);
  w.CmdSuppress.UserClick();
  box.Answer(vb::vbOK);
  w.CmdSave.UserClick();
  EXPECT_EQ(FileLines(), (std::vector<std::string>{kPBT, kOpt, kLab}));
}

TEST_F(LoadTensor, SavingRefusesWhenTheFileChangedAndKeepsItWholeOnAFailedWrite) {
  Write({sf::HeaderLine, kPBT, kOpt});
  Open(1);
  w.lstTensorSolutions.UserSelect(2);
  w.CmdSuppress.UserClick();
  // A run appends a line and another list removes the header meanwhile.
  Write({kPBT, kOpt, kLab});
  box.Answer(vb::vbOK);
  w.CmdSave.UserClick();
  ASSERT_EQ(box.Count(), 2);
  EXPECT_EQ(box.Last().title, "Saving Tensor parameters");
  EXPECT_EQ(FileLines(), (std::vector<std::string>{kPBT, kOpt, kLab}));
  EXPECT_EQ(w.lstTensorSolutions.ListCount(), 4);  // refilled from the file
  // A read-only file is not replaced: it stays whole.
  w.lstTensorSolutions.UserSelect(1);
  w.CmdSuppress.UserClick();
  std::filesystem::permissions(ovs, std::filesystem::perms::owner_read);
  box.Answer(vb::vbOK);
  w.CmdSave.UserClick();
  std::filesystem::permissions(ovs, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_EQ(box.Count(), 4);
  EXPECT_EQ(box.Last().title, "Saving Tensor parameters");
  EXPECT_EQ(box.Last().prompt.substr(0, 6), "Error ");
  EXPECT_EQ(FileLines(), (std::vector<std::string>{kPBT, kOpt, kLab}));
}

TEST_F(LoadTensor, TheWorksheetsLoadButtonOpensOneListAndTakesItsTensor) {
  ProcessingSheetFixture fx;
  frmOrvaneProcessingSheet& sheet = fx.sheet;
  Write({sf::HeaderLine, kOpt, kLab});
  sheet.Lifecycle().FilePathName(data);
  sheet.Show();
  sheet.Ctl<forms::CommandButton>("cmdRotOptim_LoadTensor").UserClick();
  frmLoadTensor* list = static_cast<cProcessingSolutions&>(sheet.Solutions()).StoredTensors();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Visible());
  EXPECT_EQ(list->Tag(), data);
  EXPECT_EQ(list->lstTensorSolutions.ListCount(), 4);
  sheet.Ctl<forms::CommandButton>("cmdRotOptim_LoadTensor").UserClick();
  EXPECT_EQ(static_cast<cProcessingSolutions&>(sheet.Solutions()).StoredTensors(), list);
  list->lstTensorSolutions.UserSelect(2);
  list->cmdApply.UserClick();
  EXPECT_EQ(sheet.CurrentTensor().AxisText(0), "85/123");
  EXPECT_EQ(sheet.CurrentTensor().RText(), "0.50");
  list->cmdClose.UserClick();
  EXPECT_EQ(static_cast<cProcessingSolutions&>(sheet.Solutions()).StoredTensors(), nullptr);
  EXPECT_FALSE(static_cast<cProcessingSolutions&>(sheet.Solutions()).StoredTensorsLoaded());
}

}  // namespace
