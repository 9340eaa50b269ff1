// Data > Processing Options through the real widgets: the dialog shows whole, "F3" chosen with
// the keyboard and applied reaches the worksheet; then a drag over the P-B-T net reads out the
// orientation under the cursor and makes the datum there the grid's current row.
#include <QComboBox>
#include <QWidget>

#include "Journey.h"
#include "engines/cProcessingPBTInterface.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "support/CaptionFit.h"

namespace {

class ProcessingOptionsJourney : public Journey {};

TEST_F(ProcessingOptionsJourney, F3AppliedFromTheDialogAndADragOverTheKinematicNet) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 6);
  Settle(50);
  EXPECT_EQ(Text(*p, "lblShear", 57), "F5");

  ChooseMenu({"Data", "Processing Options"});
  forms::Form& d = FormNamed("frmDialog_ProcessingOptions");
  EXPECT_EQ(Window(d)->windowTitle(), "Processing Options - [sample.ovx]");
  Shot(d, "processing_options");
  EXPECT_EQ(caption_fit::Misfits(d), std::vector<std::string>{});
  // No two controls of one container and page overlap, and each lies inside its parent.
  QtFormView& view = View(d);
  std::vector<forms::Control*> shown;
  for (forms::Control* c : d.Controls())
    if (QtControlView* v = view.ViewOf(*c); v && v->Widget()->isVisible()) shown.push_back(c);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QWidget* wi = view.ViewOf(*shown[i])->Widget();
    EXPECT_TRUE(QRect(QPoint(0, 0), wi->parentWidget()->size()).contains(wi->geometry())) << shown[i]->Name();
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i]->Container() != shown[j]->Container() || shown[i]->ContainerTab() != shown[j]->ContainerTab())
        continue;
      const QRect overlap = wi->geometry().intersected(view.ViewOf(*shown[j])->Widget()->geometry());
      EXPECT_FALSE(overlap.width() > 1 && overlap.height() > 1)
          << shown[i]->Name() << "(" << shown[i]->Index() << ") / " << shown[j]->Name() << "(" << shown[j]->Index() << ")";
    }
  }

  // Real time off, F3 chosen with the keyboard (two entries up from F5), Apply.
  Click(d, "chkApplyImmediate");
  auto* functions = qobject_cast<QComboBox*>(Widget(d, "cmbShearFunction"));
  ASSERT_NE(functions, nullptr);
  Key(Qt::Key_Up, Qt::NoModifier, functions);
  Key(Qt::Key_Up, Qt::NoModifier, functions);
  EXPECT_EQ(functions->currentText(), "F3: Friction MAX ");
  EXPECT_EQ(Text(*p, "lblShear", 57), "F5") << "not applied before Apply";
  Click(d, "cmdApply");
  EXPECT_EQ(Text(*p, "lblShear", 57), "F3");
  Click(d, "cmdOK");
  EXPECT_EQ(FindForm("frmDialog_ProcessingOptions"), nullptr);

  // A drag over the P-B-T net, ending on a datum found through the engine.
  ClickTab(*p, "sstProcessing", 4);
  Settle(50);
  auto& net = p->Ctl<forms::PictureBox>("pctPBT", 0);
  cProcessingPBTInterface& e = p->PBTEngine();
  const float r = e.NetRadius();
  ASSERT_GT(r, 0);
  int row = 0;
  float fx = 0, fy = 0;
  for (float dy = -0.8f * r; dy <= 0.8f * r && !row; dy += r / 30)
    for (float dx = -0.8f * r; dx <= 0.8f * r && !row; dx += r / 30) {
      row = e.ClosestDataRow(0, e.NetCx() + dx, e.NetCy() + dy, 1.0f);
      fx = e.NetCx() + dx;
      fy = e.NetCy() + dy;
    }
  ASSERT_GT(row, 0);
  QWidget* w = Widget(*p, "pctPBT", 0);
  ::Picture& surface = net.Surface();
  auto toPixel = [&](float x, float y) {
    return QPoint(static_cast<int>((x - surface.ScaleLeft()) / surface.ScaleWidth() * w->width()),
                  static_cast<int>((y - surface.ScaleTop()) / surface.ScaleHeight() * w->height()));
  };
  Drag(w, toPixel(e.NetCx(), e.NetCy()), toPixel(fx, fy));
  EXPECT_TRUE(Text(*p, "lblCoord", 21).startsWith("Pl/Az: ")) << Text(*p, "lblCoord", 21).toStdString();
  EXPECT_EQ(p->Ctl<forms::Grid>("DataNew").Row(), row);
  EXPECT_TRUE(Text(*p, "lblCoord", 23).startsWith(CellText(*p, "DataNew", row, 3)));
}

}  // namespace
