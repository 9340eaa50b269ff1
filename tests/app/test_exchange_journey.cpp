// Other programs' files as a user meets them: File > Open an SG2PS file, Save As an Orient file,
// open that again, then append lineaments from a Surfer blanking file and a DXF drawing; and the
// example saved in both exchange formats and opened again keeps what the formats can hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "AppFixture.h"
#include "app/frmMDIOrvane.h"
#include "app/mOrvaneMain_Main.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/App.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"

namespace {

namespace dg = DataGridColumns;

class ExchangeJourney : public AppFixture {
 protected:
  ~ExchangeJourney() override {
    mOrvaneMain::EndMain();
    forms::App::Command("");
  }
  frmMDIOrvane* Start() {
    forms::App::Command("");
    mOrvaneMain::Main("1,1");
    return mOrvaneMain::MainFrame();
  }
  static std::vector<std::string> Ids(const frmOrvaneDataSheet& ws) {
    std::vector<std::string> ids;
    const forms::Grid& g = ws.fgData();
    for (int r = g.FixedRows(); r <= ws.LastDataRow(); ++r) ids.push_back(g.TextMatrix(r, dg::colId));
    return ids;
  }
};

const char* const kRgf =
    "DATA_ID\tGROUP_CODE\tCOLOR_CODE\tLOCATION\tLOC_X\tLOC_Y\tFORMATION\tDATATYPE\tDIP_DIR\tDIP\t"
    "L_DIP_DIR\tL_DIP\tSENSE\tPALEONORTH\tCOMMENT\r\n"
    "F12\tB\tC\tSite\t4.5\t50.25\tLias\tSTRIAE\t120\t60\t95\t58\tnormal\t\t_\r\n"
    "F13\tB\tA\tSite\t4.5\t50.25\tLias\t\t200\t50\t230\t40\treverse\t\tsecond\r\n"
    "B1\tA\tA\t\t\t\t\tBEDDING\t270\t12\t\t\t\t\tbedding\r\n";

TEST_F(ExchangeJourney, OpenAnSg2psFileSaveItForOrientReopenAndAppendLineaments) {
  const std::string rgf = File("site.rgf", kRgf);
  frmMDIOrvane* frame = Start();
  ASSERT_NE(frame, nullptr);
  dialog.Choose(rgf);
  frame->Mnu("mnuFileOpen").UserClick();
  ASSERT_EQ(frame->DataSheets().size(), 1u);
  frmOrvaneDataSheet* ws = frame->DataSheets()[0];
  EXPECT_EQ(Ids(*ws), (std::vector<std::string>{"F12", "F13", "B1"}));
  EXPECT_FALSE(ws->txtProperties(6).Enabled()) << "an SG2PS file carries no declination";
  EXPECT_FALSE(ws->Ctl<forms::VScrollBar>("VScroll1").Enabled());
  EXPECT_EQ(ws->txtProperties(2).Text(), "Site");
  EXPECT_EQ(ws->txtMsg().Text(), "All data validated");

  // Save As, the Orient entry of the dialog: what an Orient file cannot hold is said first, and
  // the worksheet stays with its own file.
  box.Reset();
  box.Answer(vb::vbOK);
  dialog.Choose(Path("site.tsv"), 6);
  ws->Mnu("mnuFileSaveAs").UserClick();
  ASSERT_EQ(box.Count(), 1);
  EXPECT_NE(box.Last().prompt.find("An Orient TSV file holds only part of the worksheet"), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(Path("site.tsv")));
  EXPECT_EQ(ws->FilePathName(), rgf);
  ws->Mnu("mnuFileClose").UserClick();
  ASSERT_TRUE(frame->DataSheets().empty());

  dialog.Choose(Path("site.tsv"));
  frame->Mnu("mnuFileOpen").UserClick();
  ASSERT_EQ(frame->DataSheets().size(), 1u);
  ws = frame->DataSheets()[0];
  EXPECT_EQ(Ids(*ws), (std::vector<std::string>{"F12", "F13", "B1"}));
  EXPECT_TRUE(ws->txtProperties(6).Enabled());
  const forms::Grid& g = ws->fgData();
  EXPECT_EQ(g.TextMatrix(3, dg::colFormat), "42");
  EXPECT_EQ(g.TextMatrix(3, dg::colSlipSense), "N");
  EXPECT_EQ(g.TextMatrix(4, dg::colSlipSense), "I");
  EXPECT_EQ(g.TextMatrix(5, dg::colSlipSense), "B") << "a bedding plane comes back as bedding";
  EXPECT_EQ(ws->txtMsg().Text(), "All data validated");

  // Lineaments appended: a blanking file, then a drawing; the Ids continue.
  const std::string bln = File("roads.bln", "3,1,,road\r\n0,0\r\n0,100\r\n100,200\r\n");
  dialog.Choose(bln);
  ws->Mnu("mnuFileAppend").UserClick();
  const std::string script = Path("lines.py");
  File("lines.py", "import ezdxf\ndoc = ezdxf.new('R2000')\nmsp = doc.modelspace()\n"
                   "msp.add_lwpolyline([(0, 0), (30, 40)])\nmsp.add_line((0, 0), (-10, 0))\n"
                   "doc.saveas(r'" + Path("lines.dxf") + "')\n");
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "'").c_str()), 0);
  dialog.Choose(Path("lines.dxf"));
  ws->Mnu("mnuFileAppend").UserClick();
  EXPECT_EQ(Ids(*ws), (std::vector<std::string>{"F12", "F13", "B1", "Lin-1-1", "Lin-1-2", "Lin-2-1",
                                                 "Lin-3-1"}));
  EXPECT_EQ(ws->Caption(), "Data Worksheet - [site.tsv][roads.bln][lines.dxf]");
  EXPECT_EQ(ws->txtMsg().Text(), "All data validated");
  // Validated, each lineament gives the azimuth and length of its coordinates.
  // (lineament azimuths are axial, 0 to 180)
  const double compiled[4][2] = {{0, 100}, {45, 141.4}, {36.9, 50}, {90, 10}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(mOrvaneMain::SingleFromString(g.TextMatrix(6 + k, dg::colSet1Dip)), compiled[k][0], 0.05) << k;
    EXPECT_NEAR(mOrvaneMain::SingleFromString(g.TextMatrix(6 + k, dg::colSet1DipDir)), compiled[k][1], 0.05) << k;
  }
}

// The example written in each format and read back: what the format holds comes back.
TEST_F(ExchangeJourney, TheExampleRoundTripsThroughBothFormats) {
  const std::string sample = Sample("Site.ovx");
  frmMDIOrvane* frame = Start();
  ASSERT_NE(frame, nullptr);
  dialog.Choose(sample);
  frame->Mnu("mnuFileOpen").UserClick();
  ASSERT_EQ(frame->DataSheets().size(), 1u);
  frmOrvaneDataSheet& source = *frame->DataSheets()[0];
  const forms::Grid& sg = source.fgData();
  struct Datum {
    std::string type, kind, dip, dipDir, plunge, azimuth, sense, comment;
  };
  std::map<std::string, Datum> kept;
  for (int r = sg.FixedRows(); r <= source.LastDataRow(); ++r) {
    const std::string type = sg.TextMatrix(r, dg::colType);
    if (type.empty() || std::stoi(type) > 8) continue;
    kept[sg.TextMatrix(r, dg::colId)] = {type, sg.TextMatrix(r, dg::colSlipSense),
                                         sg.TextMatrix(r, dg::colSet1Dip), sg.TextMatrix(r, dg::colSet1DipDir),
                                         sg.TextMatrix(r, dg::colSet1Plunge), sg.TextMatrix(r, dg::colSet1Azimuth),
                                         sg.TextMatrix(r, dg::colSet1Slip), sg.TextMatrix(r, dg::colComments)};
  }
  ASSERT_GT(kept.size(), 10u);

  for (const char* ext : {".rgf", ".tsv"}) {
    SCOPED_TRACE(ext);
    const std::string path = Path(std::string("copy") + ext);
    box.Reset();
    box.Responder([](const FakeMessageBox::Call&) { return vb::vbOK; });
    ASSERT_TRUE(source.SaveData(path));
    // Orient files hold one plane a row: the second planes are listed before the save. SG2PS
    // files give each plane its own record, so the writer itself has nothing to list.
    ASSERT_EQ(box.Count(), std::string(ext) == ".tsv" ? 1 : 0) << "second planes are listed before the save";
    dialog.Choose(path);
    frame->Mnu("mnuFileOpen").UserClick();
    frmOrvaneDataSheet& copy = *frame->DataSheets().back();
    ASSERT_EQ(copy.FilePathName(), path);
    const forms::Grid& cg = copy.fgData();
    std::set<std::string> compared;
    for (int r = cg.FixedRows(); r <= copy.LastDataRow(); ++r) {
      std::string id = cg.TextMatrix(r, dg::colId);
      // SG2PS holds each plane of a datum in a record of its own, its Id suffixed "-1", "-2".
      const bool secondPlane = std::string(ext) == ".rgf" && id.size() > 2 &&
                               id.compare(id.size() - 2, 2, "-2") == 0 && !kept.count(id);
      if (std::string(ext) == ".rgf" && !kept.count(id) && id.size() > 2 && id[id.size() - 2] == '-')
        id.resize(id.size() - 2);
      const auto it = kept.find(id);
      ASSERT_NE(it, kept.end()) << cg.TextMatrix(r, dg::colId);
      compared.insert(id);
      if (secondPlane) continue;
      const Datum& d = it->second;
      const std::string type = cg.TextMatrix(r, dg::colType);
      auto near = [](const std::string& a, const std::string& b) {  // whole degrees kept
        return std::fabs(mOrvaneMain::SingleFromString(a) - mOrvaneMain::SingleFromString(b)) <= 1.0f;
      };
      // Faults of every kind come back as faults with their first plane; planes keep it too.
      if (d.type == "4" || type == "1") {
        EXPECT_TRUE(near(cg.TextMatrix(r, dg::colSet1Dip), d.dip)) << it->first;
        EXPECT_TRUE(near(cg.TextMatrix(r, dg::colSet1DipDir), d.dipDir)) << it->first;
      }
      if (type == "1") {
        EXPECT_TRUE(near(cg.TextMatrix(r, dg::colSet1Plunge), d.plunge)) << it->first;
        EXPECT_TRUE(near(cg.TextMatrix(r, dg::colSet1Azimuth), d.azimuth)) << it->first;
        // Orient keeps reverse against every other sense; SG2PS keeps the sense.
        const char expected = std::string(ext) == ".tsv" ? (d.sense[0] == 'I' ? 'I' : 'N') : d.sense[0];
        if (d.sense[0] != 'X') {
          EXPECT_EQ(cg.TextMatrix(r, dg::colSet1Slip)[0], expected) << it->first;
        }
      }
      EXPECT_EQ(cg.TextMatrix(r, dg::colComments), d.comment) << it->first;
    }
    // Every datum of types 1 to 8 was written and read back.
    EXPECT_EQ(compared.size(), kept.size());
  }
}

// Save As an exchange format warns of what the format loses, each loss once, and what the
// warning says comes true when the file is opened again.
TEST_F(ExchangeJourney, SaveWarningsSayWhatEachFormatLosesOnce) {
  const std::string sample = Sample("Site.ovx");
  frmMDIOrvane* frame = Start();
  ASSERT_NE(frame, nullptr);
  dialog.Choose(sample);
  frame->Mnu("mnuFileOpen").UserClick();
  ASSERT_EQ(frame->DataSheets().size(), 1u);
  frmOrvaneDataSheet& source = *frame->DataSheets()[0];
  struct Case {
    const char* ext;
    int filter;
    std::vector<std::string> said, notSaid;
  };
  const Case cases[] = {
      {".tsv", 6,
       {"comes back in format 42", "dextral (D), sinistral (S) and unknown (X) senses are lost", "a stylolite (S) becomes X",
        "come back as P, 1, 2 and 1.0", "will be written as faults (type 1) without their second plane"},
       {"not read back", "site properties"}},
      {".rgf", 7,
       {"Ids ending -1 and -2", "the site properties other than area name"},
       {"second plane", "not written"}},
  };
  auto count = [](const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ext);
    const std::string path = Path(std::string("warned") + c.ext);
    box.Reset();
    box.Responder([](const FakeMessageBox::Call&) { return vb::vbOK; });
    dialog.Choose(path, c.filter);
    source.Mnu("mnuFileSaveAs").UserClick();
    ASSERT_TRUE(std::filesystem::exists(path));
    std::string said;
    for (const auto& call : box.Calls()) said += call.prompt + "\n";
    for (const std::string& part : c.said) EXPECT_EQ(count(said, part), 1) << part << "\n" << said;
    for (const std::string& part : c.notSaid) EXPECT_EQ(count(said, part), 0) << part << "\n" << said;
    EXPECT_EQ(count(said, "second plane"), std::string(c.ext) == ".tsv" ? 1 : 0) << said;
  }
  // The Orient file read back: what its warning said.
  dialog.Choose(Path("warned.tsv"));
  frame->Mnu("mnuFileOpen").UserClick();
  frmOrvaneDataSheet& copy = *frame->DataSheets().back();
  ASSERT_EQ(copy.FilePathName(), Path("warned.tsv"));
  struct Typed {
    std::string type, sense, slip;
  };
  std::map<std::string, Typed> typed;
  const forms::Grid& sg = source.fgData();
  for (int r = sg.FixedRows(); r <= source.LastDataRow(); ++r)
    typed[sg.TextMatrix(r, dg::colId)] = {sg.TextMatrix(r, dg::colType), sg.TextMatrix(r, dg::colSlipSense),
                                          sg.TextMatrix(r, dg::colSet1Slip)};
  const forms::Grid& cg = copy.fgData();
  int stylolites = 0, lateral = 0;
  for (int r = cg.FixedRows(); r <= copy.LastDataRow(); ++r) {
    const auto& [type, sense, slip] = typed[cg.TextMatrix(r, dg::colId)];
    if (type == "8" && sense == "S") {
      ++stylolites;
      EXPECT_EQ(cg.TextMatrix(r, dg::colSlipSense), "X");
    }
    if (type == "1" && (sense == "D" || sense == "S")) {
      ++lateral;
      EXPECT_EQ(cg.TextMatrix(r, dg::colSlipSense), slip.rfind("I", 0) == 0 ? "I" : "N");
    }
    EXPECT_EQ(cg.TextMatrix(r, dg::colFormat), "42");
    EXPECT_EQ(cg.TextMatrix(r, dg::colConfidence), "P");
  }
  EXPECT_GT(stylolites, 0);
  EXPECT_GT(lateral, 0);
  EXPECT_EQ(copy.txtProperties(6).Text(), source.txtProperties(6).Text()) << "the magnetic north comes back";
}

}  // namespace

namespace {

// Every format the worksheet writes, read back: the compiled orientations are those of the
// source, to the whole degree the data were typed in (the example: "Magnetic North 1E", typed
// directions one degree west of the compiled ones). A format that holds geographic directions
// must not get the declination added a second time.
class FormatRoundTrip : public ExchangeJourney {};

TEST_F(FormatRoundTrip, NoFormatTurnsAnOrientation) {
  const std::string sample = Sample("Site.ovx");
  frmMDIOrvane* frame = Start();
  ASSERT_NE(frame, nullptr);
  dialog.Choose(sample);
  frame->Mnu("mnuFileOpen").UserClick();
  ASSERT_EQ(frame->DataSheets().size(), 1u);
  frmOrvaneDataSheet& source = *frame->DataSheets()[0];
  ASSERT_EQ(source.txtProperties(6).Text(), "1E");
  const forms::Grid& sg = source.fgData();
  const int columns[4] = {dg::colSet1Dip, dg::colSet1DipDir, dg::colSet1Plunge, dg::colSet1Azimuth};
  struct Datum {
    std::string type;
    float v[4];
  };
  std::map<std::string, Datum> kept;
  std::vector<std::string> order;  // the data in their rows' order
  for (int r = sg.FixedRows(); r <= source.LastDataRow(); ++r) {
    const std::string type = sg.TextMatrix(r, dg::colType);
    if (type.empty() || std::stoi(type) > 8) continue;
    Datum d{type, {}};
    for (int k = 0; k < 4; ++k) d.v[k] = mOrvaneMain::SingleFromString(sg.TextMatrix(r, columns[k]));
    kept[sg.TextMatrix(r, dg::colId)] = d;
    order.push_back(sg.TextMatrix(r, dg::colId));
  }
  ASSERT_GT(kept.size(), 10u);

  for (const char* ext : {".ovx", ".txt", ".csv", ".xlsx", ".dat", ".tsv", ".rgf"}) {
    SCOPED_TRACE(ext);
    const std::string path = Path(std::string("copy") + ext);
    box.Reset();
    box.Responder([](const FakeMessageBox::Call& c) {
      return (c.style & 7) == vb::vbOKCancel ? vb::vbOK : vb::vbYes;
    });
    ASSERT_TRUE(source.SaveData(path));
    dialog.Choose(path);
    frame->Mnu("mnuFileOpen").UserClick();
    frmOrvaneDataSheet& copy = *frame->DataSheets().back();
    ASSERT_EQ(copy.FilePathName(), path);
    EXPECT_EQ(copy.txtMsg().Text(), "All data validated");
    const forms::Grid& cg = copy.fgData();
    int compared = 0;
    for (int r = cg.FixedRows(); r <= copy.LastDataRow(); ++r) {
      std::string id = cg.TextMatrix(r, dg::colId);
      // A DOS file numbers its lines instead of naming its data: the data come in their order.
      if (std::string(ext) == ".dat") id = compared < static_cast<int>(order.size()) ? order[compared] : "";
      // SG2PS holds each plane of a datum in a record of its own, its Id suffixed "-1", "-2".
      if (!kept.count(id) && id.size() > 2 && id[id.size() - 2] == '-') {
        if (id.back() == '2') continue;
        id.resize(id.size() - 2);
      }
      const auto it = kept.find(id);
      ASSERT_NE(it, kept.end()) << cg.TextMatrix(r, dg::colId);
      ++compared;
      const std::string type = cg.TextMatrix(r, dg::colType);
      const Datum& d = it->second;
      // What each row holds: the plane of planes and faults, the line of lines and faults.
      const bool plane = type != "8", line = type != "4";
      for (int k = 0; k < 4; ++k) {
        if ((k < 2 && !plane) || (k >= 2 && !line)) continue;
        if (d.type == "8" && k < 2) continue;
        const float v = mOrvaneMain::SingleFromString(cg.TextMatrix(r, columns[k]));
        EXPECT_NEAR(v, d.v[k], 0.5f) << it->first << " column " << columns[k];
      }
    }
    EXPECT_GE(compared, 10);
    copy.UnloadForm(forms::vbFormCode);
  }
}

}  // namespace
