// QtControlView: the widget of one control, kept in step with the model and turning the user's
// input into the model's User...() calls.
//
// Model changes reach the widget through the ControlPeer notifications, applied with the
// widget's signals blocked. Keys and clicks on the widget are taken before Qt handles them and
// given to the model, which raises its events in the platform's order and changes its state; the
// widget then shows the new state. So the screen does exactly what a model-only test does.
#pragma once
class QAbstractButton;

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/forms/Control.h"
#include "platform/forms/Peer.h"

class QtFormView;
namespace forms {
class ProgressBar;
}

class QtControlView : public QObject, public forms::ControlPeer {
 public:
  QtControlView(QtFormView& form, forms::Control& control);
  ~QtControlView() override;

  forms::Control& Model() const { return control_; }
  QWidget* Widget() const { return widget_; }
  // The widget that holds the controls placed in this one (frames, pictures, tab strips).
  // A tab strip's controls sit on its page, which scrolls them when they reach past it.
  virtual QWidget* ContainerWidget() const;

  // Builds the widget under parent and shows the whole model state.
  virtual void Create(QWidget* parent);
  // Shows the model state of one aspect (all of them for Prop::Structure on simple controls).
  virtual void Refresh(forms::Prop what);
  // Places the widget from the model geometry and container.
  void Place();
  static QString WrappedButtonText(QAbstractButton* b, const QString& text);
  // Shows or hides the widget: Visible, and on a tab strip only while its page is shown.
  void ApplyVisibility();

  void Changed(forms::Control& control, forms::Prop what) override;
  void Repaint(forms::Control& control) override;
  void Detached(forms::Control& control) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Keys: KeyDown (and KeyPress for a character) on press, KeyUp on release.
  virtual bool KeyEvent(QKeyEvent& e);
  virtual bool MouseEvent(QObject* watched, QMouseEvent& e);
  // A drag of this control (automatic DragMode): its start, and its drop where the button is
  // released. True when the event was part of a drag.
  bool DragEvent(QMouseEvent& e);
  // A text box over a grid goes in front of it.
  void RaiseOverGrids();
  void ApplyZOrder();
  void RefreshAll();
  void Watch(QWidget* w);

  QtFormView& form_;
  forms::Control& control_;
  QPointer<QWidget> widget_;
  bool pressed_ = false;      // a left press began on the widget
  // A text box's MouseDown handler is running, and it set the text or the selection.
  bool inMouseDown_ = false;
  bool selectedOnPress_ = false;
  bool gone_ = false;         // the control was destroyed
  // Shows the model state once the widget's signal has returned (a tree must not lose the
  // item whose signal is running).
  void RefreshLater();
  int updating_ = 0;          // > 0 while the model state is being shown
  // The control as a progress bar, or null: a long step sets its value once per datum.
  forms::ProgressBar* progress_ = nullptr;
  void ShowProgress(forms::ProgressBar& bar);
};
