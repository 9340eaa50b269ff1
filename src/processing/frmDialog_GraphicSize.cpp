#include "processing/frmDialog_GraphicSize.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"

namespace {
// Wide enough for the title bar to show "Graphic Size" beside its icon and buttons.
constexpr int kClientWidth = 2790;
}  // namespace

frmDialog_GraphicSize::frmDialog_GraphicSize()
    : forms::Form("frmDialog_GraphicSize"),
      FraGraphicSize(Add<forms::Frame>("FraGraphicSize")),
      CancelButton(Add<forms::CommandButton>("CancelButton")) {
  Caption("Graphic Size");
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(2760, 3756, kClientWidth, 2544);
  FraGraphicSize.Caption("Graphic size");
  FraGraphicSize.FontSize(9.6f);
  FraGraphicSize.Move(60, 30, kClientWidth - 117, 2175);
  static const char* const kCaptions[] = {"Very small", "Small", "Medium", "Large (def.)", "Very Large"};
  for (int i = 0; i < 5; ++i) {
    auto& b = Add<forms::OptionButton>("OptGraphicSize", i);
    b.Container(&FraGraphicSize);
    b.Caption(kCaptions[i]);
    b.Move(240, 360 + i * 360, kClientWidth - 477, 255);
    b.Click = [this, i] {
      if (!bLoading) Apply(i);
    };
    OptGraphicSize[static_cast<std::size_t>(i)] = &b;
  }
  CancelButton.Caption("Close");
  CancelButton.Cancel(true);
  CancelButton.Move(120, 2220, kClientWidth - 237, 255);
  CancelButton.Click = [this] { UnloadForm(); };
  Load = [this] { Form_Load(); };
  Resize = [this] { FitClientArea(); };
  Unload = [this](int&) { FormUnload(); };
}

// The places of the frame and of "Close" fill a client area of kClientWidth x 2544 twips: the
// window keeps that inner size whatever its border takes.
void frmDialog_GraphicSize::FitClientArea() {
  if (WindowState() != forms::vbNormal) return;
  const int width = kClientWidth + Width() - ScaleWidth(), height = 2544 + Height() - ScaleHeight();
  if (Width() != width || Height() != height) Move(Left(), Top(), width, height);
}

void frmDialog_GraphicSize::Form_Load() {
  FitClientArea();
  // The window opens on the default size without applying it: a choice here is a command, and
  // the size in force (the panes as the user dragged them) is none of its entries to compare with.
  forms::QuietGuard quiet(bLoading);
  OptGraphicSize[3]->Value(true);
}
