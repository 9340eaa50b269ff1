// The App and Screen objects, the line control, image lists on toolbars, and pictures made
// without a backend.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/App.h"
#include "platform/forms/Form.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/Line.h"
#include "platform/forms/ModelPicture.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/Screen.h"
#include "platform/forms/Toolbar.h"

using namespace forms;

namespace {
// The process id in front of the name keeps two test programs running at the same time from
// writing or locking each other's files: "a.bmp" in process 4711 becomes "4711-a.bmp" in the
// temporary directory.
std::string TempPath(const std::string& leaf) {
  return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + leaf)).string();
}

// Installs no picture factory (or loader) for the scope: pictures are model pictures.
struct NoBackendPictures {
  // Each setter returns what it replaces, so these initialisers both switch the backend off and
  // keep what the destructor puts back. The object has to be a named local; a temporary would
  // restore the backend at once.
  PictureFactory factory = SetPictureFactory(nullptr);
  PictureLoader loader = SetPictureLoader(nullptr);
  ~NoBackendPictures() {
    SetPictureFactory(factory);
    SetPictureLoader(loader);
  }
};
}  // namespace

TEST(App, InitTakesTheExecutableAndQuotesEachArgument) {
  const char* argv[] = {"/opt/orvane/bin/orvane", "/data/site 1.ovx", "-x"};
  // The count of 3 includes the program's own path, which Command leaves out. The quotes keep the
  // space in "site 1.ovx" from looking like a break between two arguments.
  App::Init(3, argv);
  EXPECT_FALSE(App::EXEName().empty());  // the running test program's own name
  EXPECT_EQ(App::EXEName().find('/'), std::string::npos);
  ASSERT_FALSE(App::Path().empty());
  EXPECT_NE(App::Path().back(), '/');
  EXPECT_EQ(App::Command(), "\"/data/site 1.ovx\" \"-x\"");
  // With a count of 1 only the program path remains, and the command line of the earlier call must
  // be replaced, not added to.
  App::Init(1, argv);
  EXPECT_EQ(App::Command(), "");
  EXPECT_EQ(App::Title(), "Orvane");
  EXPECT_GE(App::Major() * 100 + App::Minor(), 1);
}

TEST(App, ASecondHolderOfTheLockFileIsAPreviousInstance) {
  const std::string lock = TempPath("orvane-test.lock");
  ASSERT_TRUE(App::AcquireInstanceLock(lock));
  EXPECT_FALSE(App::PrevInstance());
  // Another open of the same file (as another process would) finds it locked.
  const int fd = ::open(lock.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  // A flock lock belongs to one open of the file, so a second open conflicts even within the same
  // process. LOCK_NB makes the call fail at once; without it the test would wait for ever on its
  // own lock.
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);
  // Released first, as the flock on the new descriptor below could not succeed otherwise.
  App::ReleaseInstanceLock();
  // Held by someone else now: this process is the second instance.
  const int other = ::open(lock.c_str(), O_RDWR);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_FALSE(App::AcquireInstanceLock(lock));
  EXPECT_TRUE(App::PrevInstance());
  ::close(other);  // the other instance ends
  // Closing the descriptor dropped its lock, so a retry gets the file. The success must also clear
  // the PrevInstance flag that the failed attempt left set.
  EXPECT_TRUE(App::AcquireInstanceLock(lock));
  EXPECT_FALSE(App::PrevInstance());
  App::ReleaseInstanceLock();
  std::remove(lock.c_str());
}

TEST(App, UserAndComputerNamesComeFromTheSystem) {
  char host[256] = {};
  // One byte less than the buffer is offered, so the last byte stays zero and the name is
  // terminated even when it fills the rest.
  ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
  EXPECT_EQ(App::ComputerName(), host);
  EXPECT_FALSE(App::UserName().empty());
}

TEST(Screen, SizeInTwipsAndThePointerReachTheBackend) {
  // The screen size is shared by the whole program, so it is kept here and put back at the end for
  // the tests that follow.
  const int w = Screen::Width(), h = Screen::Height();
  Screen::Size(1280 * 15, 1024 * 15);
  EXPECT_EQ(Screen::Width(), 19200);
  EXPECT_EQ(Screen::Height(), 15360);
  std::vector<int> shown;
  // The handler refers to the local vector, so the previous one has to be put back before the test
  // returns.
  auto previous = Screen::OnMousePointer([&](int p) { shown.push_back(p); });
  Screen::MousePointer(vbHourglass);
  Screen::MousePointer(vbHourglass);  // unchanged: not shown again
  Screen::MousePointer(vbSizeWE);
  Screen::MousePointer(vbDefault);
  EXPECT_EQ(shown, (std::vector<int>{vbHourglass, vbSizeWE, vbDefault}));
  Screen::OnMousePointer(previous);
  Screen::Size(w, h);
}

TEST(LineControl, EndPointsGiveTheBoundingBoxAndNotifyThePeer) {
  Form f("frmLines");
  auto& ln = f.Add<Line>("LnLine", 1);
  struct Peer : ControlPeer {
    std::vector<Prop> seen;
    void Changed(Control&, Prop p) override { seen.push_back(p); }
  } peer;
  ln.Peer(&peer);
  ln.Points(3165, 100, 3165, 2500);  // a vertical line
  EXPECT_EQ(ln.Left(), 3165);
  EXPECT_EQ(ln.Top(), 100);
  EXPECT_EQ(ln.Width(), 15);  // one pixel wide
  // Both ends count, the last one with its full pixel of 15 twips: 2500 - 100 + 15 = 2415.
  EXPECT_EQ(ln.Height(), 2415);
  ln.X1(4000);  // leftwards from X1 to X2
  EXPECT_EQ(ln.Left(), 3165);
  // The left edge is the smaller of the two X values, and the width is 4000 - 3165 + 15 = 850.
  EXPECT_EQ(ln.Width(), 850);
  ln.Points(3165, 100, 4000, 2500);  // the same box, other direction: still a change
  // A width of 0 is raised to 1. The peer hears nothing of this call: the list below has three
  // Geometry entries, for Points, X1 and Points, and then Colors for the border colour.
  ln.BorderWidth(0);
  EXPECT_EQ(ln.BorderWidth(), 1);
  ln.BorderColor(0xFF);
  EXPECT_EQ(peer.seen, (std::vector<Prop>{Prop::Geometry, Prop::Geometry, Prop::Geometry, Prop::Colors}));
  EXPECT_FALSE(ln.CanFocus());
  // The peer is declared after the form and so is destroyed before it; detaching it keeps the line
  // from holding a dead pointer.
  ln.Peer(nullptr);
}

TEST(ToolbarImages, ButtonsFindTheirPictureByKeyOrIndex) {
  NoBackendPictures model;
  Form f("frmTools");
  auto& images = f.Add<ImageList>("imlTools");
  auto& tbr = f.Add<Toolbar>("tbr");
  // The two pictures differ in width so that the checks below can tell which one a button found.
  images.Add("Lock", std::shared_ptr<const ::Picture>(CreatePicture(16, 16)));
  images.Add("Save", std::shared_ptr<const ::Picture>(CreatePicture(24, 24)));
  EXPECT_THROW(images.Add("Save", nullptr), std::invalid_argument);
  tbr.AddButton({"UnlockFile", "Unlock &File", "", "", "Lock"});
  // No picture has the key "2", so it is read as an index counted from 1 and finds the picture
  // "Save", 24 wide.
  tbr.AddButton({"Save", "Save", "", "", "2"});
  tbr.AddButton({"Other", "Other", "", "", "Missing"});
  EXPECT_EQ(tbr.ButtonPicture(1), nullptr);  // no image list yet
  tbr.ImageList(&images);
  // The buttons were added before the list was set, so their image names are kept and still find a
  // picture afterwards.
  ASSERT_NE(tbr.ButtonPicture(1), nullptr);
  EXPECT_EQ(tbr.ButtonPicture(1)->Width(), 16);
  EXPECT_EQ(tbr.ButtonPicture(2)->Width(), 24);
  EXPECT_EQ(tbr.ButtonPicture(3), nullptr);
  tbr.ButtonImage(3, "1");
  EXPECT_EQ(tbr.ButtonPicture(3), tbr.ButtonPicture(1));
}

TEST(ModelPictures, WithoutABackendPicturesRecordTheirDrawing) {
  NoBackendPictures model;
  auto pic = CreatePicture(100, 50);
  auto* m = dynamic_cast<ModelPicture*>(pic.get());
  ASSERT_NE(m, nullptr);
  m->ScaleMode(vb::vbPixels);
  m->ClipOutsideCircle(50, 25, 20);
  m->Polyline({{0, 0}, {10, 5}, {20, 0}}, vb::vbRed);
  m->NoClip();
  m->Line(1, 2, 3, 4, -1, true);
  // Red is logged as 255, and the colour -1 passed to Line as 0.
  EXPECT_EQ(m->Log(), (std::vector<std::string>{"ClipOutsideCircle 50 25 20", "Polyline 255 0,0 10,5 20,0", "NoClip",
                                                "Line 1 2 3 4 0 box"}));
  EXPECT_EQ(m->CurrentX(), 3);
  EXPECT_EQ(m->Point(10, 10), vb::vbWhite);
  // Columns run from 0 to 99 in a picture 100 wide, so 100 is the first one outside and gives -1,
  // not a colour.
  EXPECT_EQ(m->Point(100, 10), -1);
  EXPECT_FALSE(m->SaveBMP(TempPath("never.bmp")));

  Form f("frmPics");
  auto& box = f.Add<PictureBox>("pct");
  EXPECT_NE(dynamic_cast<ModelPicture*>(&box.Surface()), nullptr);
}

TEST(LoadPicture, MissingFilesAndNonImagesRaiseTheirErrors) {
  const std::string text = TempPath("not-an-image.bmp");
  {
    std::FILE* f = std::fopen(text.c_str(), "w");
    std::fputs("no image", f);
    std::fclose(f);
  }
  // Returns 0 when the load succeeds, so a missing error shows up as a wrong number. An exception
  // of another type is not caught and fails the test.
  const auto errorOf = [](const std::string& path) {
    try {
      LoadPicture(path);
    } catch (const RuntimeError& e) {
      return e.Number();
    }
    return 0;
  };
  EXPECT_EQ(errorOf(TempPath("missing.bmp")), RuntimeError::kFileNotFound);
  EXPECT_EQ(errorOf(text), RuntimeError::kInvalidPicture);
  {
    NoBackendPictures model;  // no loader: nothing is an image
    EXPECT_EQ(errorOf(text), RuntimeError::kInvalidPicture);
  }
  std::remove(text.c_str());
}

TEST(LoadPicture, APictureBoxShowsTheImageAsItsBackgroundAndAutoSizes) {
  // The test programs draw on raster pictures: write a small image and load it back.
  auto src = CreatePicture(30, 20);
  src->AutoRedraw(true);
  src->ScaleMode(vb::vbPixels);
  src->Line(0, 0, 29, 19, vb::vbBlue, true, true);
  // Blue fills the whole picture and red covers columns 10 to 15 and rows 5 to 8, so after loading
  // (12, 6) must be red and (2, 2) blue.
  src->Line(10, 5, 15, 8, vb::vbRed, true, true);
  const std::string path = TempPath("loaded.bmp");
  ASSERT_TRUE(src->SaveBMP(path));

  Form f("frmLoad");
  auto& box = f.Add<PictureBox>("pct");
  box.BackColor(vb::vbWhite);
  box.AutoSize(true);
  box.Appearance(vbFlat);
  EXPECT_EQ(box.Appearance(), vbFlat);
  box.Surface().Scale(0, 0, 1, -1);  // a user scale survives the load
  box.LoadPicture(path);
  EXPECT_EQ(box.Width(), 30 * 15);
  EXPECT_EQ(box.Height(), 20 * 15);
  ::Picture& s = box.Surface();
  EXPECT_EQ(s.ScaleWidth(), 1);
  // Point takes its coordinates in the current scale, so the user scale just checked has to give
  // way to pixels before single pixels are read.
  s.ScaleMode(vb::vbPixels);
  EXPECT_EQ(s.Point(12, 6), vb::vbRed);
  EXPECT_EQ(s.Point(2, 2), vb::vbBlue);
  // Green covers (2, 2), so the blue found there after Cls can only come from the loaded image.
  s.Line(0, 0, 5, 5, vb::vbGreen, true, true);
  s.AutoRedraw(true);
  s.Cls();  // back to the loaded image
  EXPECT_EQ(s.Point(2, 2), vb::vbBlue);
  box.LoadPicture("");
  s.Cls();
  EXPECT_EQ(s.Point(2, 2), static_cast<int>(s.BackColor()));
  std::remove(path.c_str());
}
