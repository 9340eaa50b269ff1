#include "platform/qt/QtControlView.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/Line.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/QtTabPage.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtPictureWidget.h"
#include "platform/qt/RasterPicture.h"
#include "platform/forms/Application.h"

using namespace forms;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Whether a progress bar may paint its window now: once a tenth of a second at most, whichever
// bar asks.
bool ProgressPaintDue() {
  static QElapsedTimer clock;
  if (clock.isValid() && clock.elapsed() < 100) return false;
  clock.start();
  return true;
}

// The character offset of a code-point position in a QString (surrogates count as one).
int QtPos(const QString& s, int chars) {
  int i = 0;
  for (int n = 0; n < chars && i < s.size(); ++n) i += s.at(i).isHighSurrogate() ? 2 : 1;
  return i;
}

int CharsBefore(const QString& s, int qtPos) {
  int n = 0;
  for (int i = 0; i < qtPos && i < s.size(); ++n) i += s.at(i).isHighSurrogate() ? 2 : 1;
  return n;
}

Qt::Alignment AlignOf(int a) {
  switch (a) {
    case vbRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case vbCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// Whether a control takes user input now (the model ignores input otherwise; events raised
// here directly must do the same).
bool Accepts(const Control& c) {
  const Form* f = c.Parent();
  return c.Enabled() && c.Visible() && f && f->IsLoaded() && f->Visible() && f->Enabled();
}

// A tab strip: the page tabs along the top; the controls of the pages sit on the page under them.
class TabStripWidget : public QWidget {
 public:
  explicit TabStripWidget(QWidget* parent) : QWidget(parent), bar(new QTabBar(this)), page(new QtTabPage(this)) {
    bar->setDrawBase(true);
    bar->setExpanding(false);
  }
  QTabBar* bar;
  QtTabPage* page;  // holds the pages' controls, and scrolls them when they reach past it

  // The row of tabs along the top, the page under it.
  void Layout() {
    const int top = bar->sizeHint().height();
    bar->setGeometry(0, 0, width(), top);
    page->Place(width(), height(), top);
  }

 protected:
  void resizeEvent(QResizeEvent*) override { Layout(); }
};

// A line control: the line between its end points, drawn inside its bounding box; the mouse
// passes through it.
class LineWidget : public QWidget {
 public:
  LineWidget(forms::Line& line, QWidget* parent) : QWidget(parent), line_(line) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    Qt::PenStyle style = Qt::SolidLine;
    switch (line_.BorderStyle()) {
      case 0: return;  // transparent
      case 2: style = Qt::DashLine; break;
      case 3: style = Qt::DotLine; break;
      case 4: style = Qt::DashDotLine; break;
      case 5: style = Qt::DashDotDotLine; break;
      default: break;
    }
    p.setPen(QPen(QtColors::ToQColor(static_cast<int>(line_.BorderColor())), line_.BorderWidth(), style, Qt::FlatCap));
    const auto px = [](double twips) { return QtBackend::ToPixels(twips); };
    const QPoint a(px(line_.X1() - line_.Left()), px(line_.Y1() - line_.Top()));
    const QPoint b(px(line_.X2() - line_.Left()), px(line_.Y2() - line_.Top()));
    p.drawLine(a, b);
  }

 private:
  forms::Line& line_;
};

}  // namespace

QtControlView::QtControlView(QtFormView& form, forms::Control& control)
    : form_(form), control_(control), progress_(dynamic_cast<forms::ProgressBar*>(&control)) {
  control_.Peer(this);
}

QtControlView::~QtControlView() {
  if (!gone_) {
    if (control_.Peer() == this) control_.Peer(nullptr);
    if (auto* pb = dynamic_cast<PictureBox*>(&control_); pb && pb->HasSurface()) pb->Surface().OnChanged(nullptr);
  }
  if (widget_) delete widget_.data();
}

void QtControlView::Detached(forms::Control& control) {
  // The control is being destroyed: nothing may touch it from now on.
  gone_ = true;
  if (widget_) delete widget_.data();
  form_.DropControl(control);  // deletes this view later
}

void QtControlView::Watch(QWidget* w) {
  w->installEventFilter(this);
  w->setFocusPolicy(control_.CanFocus() ? Qt::StrongFocus : Qt::NoFocus);
}

void QtControlView::Create(QWidget* parent) {
  Control& c = control_;
  if (dynamic_cast<Menu*>(&c)) return;  // shown by the form's menu bar
  QWidget* w = nullptr;
  if (dynamic_cast<Label*>(&c)) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    w = l;
  } else if (auto* t = dynamic_cast<TextBox*>(&c)) {
    if (t->MultiLine()) {
      auto* e = new QPlainTextEdit(parent);
      w = e;
    } else {
      auto* e = new QLineEdit(parent);
      // Edits Qt makes itself (paste, cut, undo by shortcut or menu) reach the model whole.
      connect(e, &QLineEdit::textEdited, this, [this, t](const QString& text) {
        if (updating_) return;
        t->UserSetText(text.toStdString());
      });
      w = e;
    }
  } else if (auto* b = dynamic_cast<CommandButton*>(&c)) {
    (void)b;
    w = new QPushButton(parent);
  } else if (dynamic_cast<CheckBox*>(&c)) {
    auto* cb = new QCheckBox(parent);
    cb->setTristate(true);
    w = cb;
  } else if (dynamic_cast<OptionButton*>(&c)) {
    auto* rb = new QRadioButton(parent);
    rb->setAutoExclusive(false);
    w = rb;
  } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
    auto* cb = new QComboBox(parent);
    cb->setEditable(combo->Style() != 2);
    cb->setInsertPolicy(QComboBox::NoInsert);
    connect(cb, &QComboBox::activated, this, [this, combo](int i) {
      if (updating_) return;
      combo->UserSelect(i);
      RefreshLater();
    });
    if (cb->lineEdit()) cb->lineEdit()->installEventFilter(this);
    w = cb;
  } else if (auto* lb = dynamic_cast<ListBox*>(&c)) {
    (void)lb;
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->viewport()->installEventFilter(this);
    w = list;
  } else if (dynamic_cast<Frame*>(&c)) {
    w = new QGroupBox(parent);
    w->setMouseTracking(true);  // a frame hears the pointer pass over it, as its dividers need
  } else if (auto* sb = dynamic_cast<ScrollBar*>(&c)) {
    auto* bar = new QScrollBar(dynamic_cast<VScrollBar*>(&c) ? Qt::Vertical : Qt::Horizontal, parent);
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, sb, bar](int action) {
      if (updating_) return;
      switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: sb->UserLine(+1); break;
        case QAbstractSlider::SliderSingleStepSub: sb->UserLine(-1); break;
        case QAbstractSlider::SliderPageStepAdd: sb->UserPage(+1); break;
        case QAbstractSlider::SliderPageStepSub: sb->UserPage(-1); break;
        case QAbstractSlider::SliderMove:
          if (bar->isSliderDown())
            sb->UserDragThumb(bar->sliderPosition());  // a step of a thumb drag: Scroll
          else
            sb->UserScrollTo(bar->sliderPosition());  // the wheel
          break;
        default: break;
      }
      if (!gone_) bar->setSliderPosition(sb->Value());
    });
    // The release ends the drag: one Change.
    connect(bar, &QAbstractSlider::sliderReleased, this, [this, sb] {
      if (updating_) return;
      sb->UserReleaseThumb();
    });
    w = bar;
  } else if (auto* pb = dynamic_cast<PictureBox*>(&c)) {
    w = new QtPictureWidget(*pb, parent);
  } else if (dynamic_cast<forms::ProgressBar*>(&c)) {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, 1000);
    bar->setTextVisible(false);
    w = bar;
  } else if (auto* ts = dynamic_cast<TabStrip*>(&c)) {
    auto* tw = new TabStripWidget(parent);
    connect(tw->bar, &QTabBar::tabBarClicked, this, [this, ts](int i) {
      if (updating_ || i < 0) return;
      ts->UserSelectTab(i);
      RefreshAll();
    });
    w = tw;
  } else if (auto* ln = dynamic_cast<forms::Line*>(&c)) {
    w = new LineWidget(*ln, parent);
  } else if (dynamic_cast<StatusBar*>(&c)) {
    auto* bar = new QStatusBar(parent);
    bar->setSizeGripEnabled(false);
    w = bar;
  } else if (auto* tb = dynamic_cast<Toolbar*>(&c)) {
    (void)tb;
    w = new QToolBar(parent);
  } else {
    w = new QWidget(parent);
  }
  widget_ = w;
  Watch(w);
  RefreshAll();
}

QWidget* QtControlView::ContainerWidget() const {
  if (auto* tw = dynamic_cast<TabStripWidget*>(widget_.data())) return tw->page->Content();
  return widget_;
}

void QtControlView::RefreshLater() {
  QMetaObject::invokeMethod(this, [this] {
    if (!gone_) RefreshAll();
  }, Qt::QueuedConnection);
}

void QtControlView::Changed(forms::Control&, forms::Prop what) {
  if (inMouseDown_ && what == Prop::Text) selectedOnPress_ = true;
  // A bar's new value is all that changed (a long step sets it for every datum it draws).
  if (progress_ && what == Prop::Value) {
    if (!widget_) return;
    ++updating_;
    const QSignalBlocker block(widget_.data());
    ShowProgress(*progress_);
    --updating_;
    return;
  }
  if (auto* m = dynamic_cast<Menu*>(&control_)) {
    form_.MenuChanged(*m);
    return;
  }
  Refresh(what);
}

void QtControlView::RefreshAll() {
  Refresh(Prop::Structure);
  Place();
  ApplyVisibility();
}

// The caption of a check box or option button high enough for two lines or more, broken between
// words to the width beside the box, as the platform showed it; a lower one keeps its one line.
QString QtControlView::WrappedButtonText(QAbstractButton* b, const QString& text) {
  const QFontMetrics fm(b->font());
  if (b->height() < 2 * fm.lineSpacing()) return text;
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.rect = QRect(0, 0, b->width(), b->height());
  const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
  const int room = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b).width();
  QString out, line;
  for (const QString& word : text.simplified().split(' ', Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && fm.horizontalAdvance(longer) > room) {
      out += line + '\n';
      line = word;
    } else {
      line = longer;
    }
  }
  return out + line;
}

void QtControlView::Place() {
  if (!widget_) return;
  QWidget* parent = form_.Canvas();
  if (Control* container = control_.Container())
    if (QtControlView* v = form_.ViewOf(*container)) parent = v->ContainerWidget();
  if (widget_->parentWidget() != parent) widget_->setParent(parent);
  int width = std::max(0, QtBackend::ToPixels(control_.Width()));
  int height = std::max(0, QtBackend::ToPixels(control_.Height()));
  // An auto-size label on one line takes the room its caption needs, as the platform's did.
  if (auto* l = dynamic_cast<Label*>(&control_); l && l->AutoSize() && !l->WordWrap()) {
    const QSize need = static_cast<QLabel*>(widget_.data())->sizeHint();
    width = std::max(width, need.width());
    height = std::max(height, need.height());
  }
  widget_->setGeometry(QtBackend::ToPixels(control_.Left()), QtBackend::ToPixels(control_.Top()), width, height);
  if (auto* cb = dynamic_cast<CheckBox*>(&control_))
    static_cast<QAbstractButton*>(widget_.data())->setText(WrappedButtonText(static_cast<QAbstractButton*>(widget_.data()), Q(cb->Caption())));
  else if (auto* ob = dynamic_cast<OptionButton*>(&control_))
    static_cast<QAbstractButton*>(widget_.data())->setText(WrappedButtonText(static_cast<QAbstractButton*>(widget_.data()), Q(ob->Caption())));
  if (widget_->isVisibleTo(parent)) RaiseOverGrids();
}

void QtControlView::ApplyVisibility() {
  if (!widget_) return;
  bool shown = control_.Visible();
  if (auto* ts = dynamic_cast<TabStrip*>(control_.Container())) shown = shown && ts->IsShown(control_);
  widget_->setVisible(shown);
  if (shown) RaiseOverGrids();
}

void QtControlView::RaiseOverGrids() {
  // A text box laid over a grid (the floating cell editor) is shown in front of it.
  if (!widget_ || !dynamic_cast<TextBox*>(&control_)) return;
  const Form* f = control_.Parent();
  if (!f) return;
  for (Control* other : f->Controls()) {
    if (!dynamic_cast<Grid*>(other) || other->Container() != control_.Container()) continue;
    QtControlView* v = form_.ViewOf(*other);
    if (v && v->Widget() && v->Widget()->parentWidget() == widget_->parentWidget() &&
        v->Widget()->geometry().intersects(widget_->geometry())) {
      widget_->raise();
      return;
    }
  }
}

void QtControlView::ApplyZOrder() {
  if (!widget_) return;
  const Form* f = control_.Parent();
  // Control::ZOrder put the control at the front (last) or the back (first) of the order.
  if (f && !f->Controls().empty() && f->Controls().front() == &control_ && f->Controls().size() > 1)
    widget_->lower();
  else
    widget_->raise();
}

void QtControlView::Repaint(forms::Control&) {
  if (widget_ && !gone_) widget_->repaint();
}

void QtControlView::ShowProgress(forms::ProgressBar& bar) {
  auto* q = static_cast<QProgressBar*>(widget_.data());
  const float span = bar.Max() - bar.Min();
  const int value = span == 0 ? 0 : static_cast<int>(std::lround(1000.0 * (bar.Value() - bar.Min()) / span));
  if (value == q->value()) return;
  // The bar would paint itself at once at each new percent, and with it every change pending
  // in its window (the picture being drawn, the grid): a long step stepping its bar a hundred
  // times painted its window a hundred times. The bar is painted with the window's next
  // paint, and at once no more than ten times a second.
  q->setUpdatesEnabled(false);
  q->setValue(value);
  q->setUpdatesEnabled(true);
  if (ProgressPaintDue()) q->repaint();
}

void QtControlView::Refresh(forms::Prop what) {
  if (!widget_) return;
  ++updating_;
  const QSignalBlocker block(widget_.data());
  Control& c = control_;
  QWidget* w = widget_;
  switch (what) {
    case Prop::Geometry: Place(); break;
    case Prop::Visible: ApplyVisibility(); break;
    case Prop::Focus: break;
    case Prop::ZOrder: ApplyZOrder(); break;
    default: break;
  }
  const bool all = what == Prop::Structure;
  if (all || what == Prop::State) {
    if (c.MousePointer() == vbDefault)
      w->unsetCursor();
    else
      w->setCursor(QCursor(QtBackend::CursorOf(c.MousePointer())));
  }
  if (all || what == Prop::Enabled) w->setEnabled(c.Enabled());
  if (all || what == Prop::ToolTip) w->setToolTip(Q(c.ToolTipText()));
  if (all || what == Prop::Font) {
    w->setFont(QtApplication::ControlFont(c.FontName(), c.FontSize(), c.FontBold(), c.FontItalic(),
                                          c.Font().Underline));
    // A multi-line box stops its tabs every eight average characters, as the platform's edit
    // boxes do (Qt's 80 pixels would push tabbed columns onto the next line).
    // A box in the fixed-pitch face holds lines whose columns are spaces: they never wrap, so
    // each value stays under its title whatever the box's width (a scroll bar reaches the rest).
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
      pe->setTabStopDistance(8 * QFontMetricsF(pe->font()).averageCharWidth());
      pe->setLineWrapMode(c.FontName().rfind("Courier", 0) == 0 ? QPlainTextEdit::NoWrap
                                                                : QPlainTextEdit::WidgetWidth);
    }
  }
  if (all || what == Prop::Colors) {
    QPalette pal = w->palette();
    const QColor back = QtColors::ToQColor(static_cast<int>(c.BackColor()));
    const QColor fore = QtColors::ToQColor(static_cast<int>(c.ForeColor()));
    for (auto role : {QPalette::Window, QPalette::Button}) pal.setColor(role, back);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) pal.setColor(role, fore);
    if (dynamic_cast<TextBox*>(&c) || dynamic_cast<ListBox*>(&c) || dynamic_cast<ComboBox*>(&c))
      pal.setColor(QPalette::Base, back);
    w->setPalette(pal);
    if (dynamic_cast<Label*>(&c) || dynamic_cast<PictureBox*>(&c) || dynamic_cast<Frame*>(&c))
      w->setAutoFillBackground(true);
  }
  if (auto* l = dynamic_cast<Label*>(&c)) {
    auto* q = static_cast<QLabel*>(w);
    q->setText(Q(l->Caption()));
    q->setAlignment(AlignOf(l->Alignment()) | (l->WordWrap() ? Qt::AlignTop : Qt::Alignment()));
    // The platform's labels break their words onto the next line unless they size themselves
    // to one line; a caption that has room for one line shows as before.
    q->setWordWrap(l->WordWrap() || !l->AutoSize());
    q->setFrameShape(l->BorderStyle() ? QFrame::Box : QFrame::NoFrame);
    q->setAutoFillBackground(l->BackStyle());
    if (l->AutoSize()) Place();
  } else if (auto* t = dynamic_cast<TextBox*>(&c)) {
    const QString text = Q(t->Text());
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (e->text() != text) e->setText(text);
      e->setReadOnly(t->Locked());
      e->setAlignment(AlignOf(t->Alignment()));
      const int start = QtPos(text, t->SelStart());
      const int end = QtPos(text, t->SelStart() + t->SelLength());
      // The caret at the selection's start shows as a selection made leftwards.
      const bool caretAtStart = end > start && t->Caret() == t->SelStart();
      if (end > start && caretAtStart)
        e->setSelection(end, start - end);
      else if (end > start)
        e->setSelection(start, end - start);
      else
        e->setCursorPosition(start);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
      if (pe->toPlainText() != text) pe->setPlainText(text);
      pe->setReadOnly(t->Locked());
      QTextCursor cur = pe->textCursor();
      cur.setPosition(QtPos(text, t->SelStart()));
      cur.setPosition(QtPos(text, t->SelStart() + t->SelLength()), QTextCursor::KeepAnchor);
      pe->setTextCursor(cur);
    }
  } else if (auto* b = dynamic_cast<CommandButton*>(&c)) {
    auto* q = static_cast<QPushButton*>(w);
    q->setText(Q(b->Caption()));
    q->setDefault(b->Default());
  } else if (auto* cb = dynamic_cast<CheckBox*>(&c)) {
    auto* q = static_cast<QCheckBox*>(w);
    q->setText(WrappedButtonText(q, Q(cb->Caption())));
    q->setCheckState(cb->Value() == vbChecked ? Qt::Checked
                     : cb->Value() == vbGrayed ? Qt::PartiallyChecked
                                               : Qt::Unchecked);
  } else if (auto* ob = dynamic_cast<OptionButton*>(&c)) {
    auto* q = static_cast<QRadioButton*>(w);
    q->setText(WrappedButtonText(q, Q(ob->Caption())));
    q->setChecked(ob->Value());
  } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
    auto* q = static_cast<QComboBox*>(w);
    if (all || what == Prop::Items) {
      q->clear();
      for (int i = 0; i < combo->ListCount(); ++i) q->addItem(Q(combo->List(i)));
    }
    q->setCurrentIndex(combo->ListIndex());
    if (q->isEditable() && q->lineEdit()->text() != Q(combo->Text())) q->lineEdit()->setText(Q(combo->Text()));
  } else if (auto* lb = dynamic_cast<ListBox*>(&c)) {
    auto* q = static_cast<QListWidget*>(w);
    if (all || what == Prop::Items || q->count() != lb->ListCount()) {
      q->clear();
      for (int i = 0; i < lb->ListCount(); ++i) q->addItem(Q(lb->List(i)));
    }
    const QPalette pal = q->palette();
    for (int i = 0; i < q->count(); ++i) {
      QListWidgetItem* item = q->item(i);
      const bool sel = lb->MultiSelect() ? lb->Selected(i) : i == lb->ListIndex();
      item->setBackground(sel ? pal.color(QPalette::Highlight) : QBrush());
      item->setForeground(sel ? pal.color(QPalette::HighlightedText) : QBrush());
      if (lb->Style() == 1) item->setCheckState(lb->Selected(i) ? Qt::Checked : Qt::Unchecked);
    }
    if (lb->ListIndex() >= 0 && lb->ListIndex() < q->count()) q->setCurrentRow(lb->ListIndex());
  } else if (auto* fr = dynamic_cast<Frame*>(&c)) {
    auto* q = static_cast<QGroupBox*>(w);
    q->setTitle(Q(fr->Caption()));
    // A frame without a border draws none at all: only its caption and what it holds show.
    const bool borderless = fr->BorderStyle() == 0;
    q->setFlat(borderless);
    const QString sheet = borderless ? QStringLiteral("QGroupBox { border: none; }") : QString();
    if (q->styleSheet() != sheet) q->setStyleSheet(sheet);
  } else if (auto* sb = dynamic_cast<ScrollBar*>(&c)) {
    auto* q = static_cast<QScrollBar*>(w);
    q->setRange(std::min(sb->Min(), sb->Max()), std::max(sb->Min(), sb->Max()));
    q->setInvertedAppearance(sb->Min() > sb->Max());
    q->setSingleStep(sb->SmallChange());
    q->setPageStep(sb->LargeChange());
    q->setValue(sb->Value());
  } else if (auto* pb = dynamic_cast<PictureBox*>(&c)) {
    auto* q = static_cast<QtPictureWidget*>(w);
    // A 3-D box is a sunken panel, a flat one a plain line.
    const bool raised3D = pb->Appearance() == vb3D;
    q->setFrameShape(pb->BorderStyle() ? (raised3D ? QFrame::Panel : QFrame::Box) : QFrame::NoFrame);
    q->setFrameShadow(raised3D ? QFrame::Sunken : QFrame::Plain);
    q->update();
  } else if (progress_) {
    ShowProgress(*progress_);
  } else if (auto* ts = dynamic_cast<TabStrip*>(&c)) {
    auto* tw = static_cast<TabStripWidget*>(w);
    const QSignalBlocker blockBar(tw->bar);
    while (tw->bar->count() > ts->Tabs()) tw->bar->removeTab(tw->bar->count() - 1);
    while (tw->bar->count() < ts->Tabs()) tw->bar->addTab(QString());
    for (int i = 0; i < ts->Tabs(); ++i) {
      tw->bar->setTabText(i, Q(ts->TabCaption(i)));
      tw->bar->setTabVisible(i, ts->TabVisible(i));
      tw->bar->setTabEnabled(i, ts->TabEnabled(i));
    }
    tw->bar->setCurrentIndex(ts->Tab());
    tw->Layout();
    form_.RefreshVisibilityInside(c);
  } else if (auto* st = dynamic_cast<StatusBar*>(&c)) {
    auto* q = static_cast<QStatusBar*>(w);
    for (QLabel* old : q->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      q->removeWidget(old);
      delete old;
    }
    if (st->Style() == sbrSimple) {
      q->showMessage(Q(st->SimpleText()));
    } else {
      q->clearMessage();
      for (int i = 1; i <= st->PanelCount(); ++i) {
        const StatusPanel& p = st->Panel(i);
        auto* l = new QLabel(Q(p.Text), q);
        l->setToolTip(Q(p.ToolTipText));
        l->setAlignment(AlignOf(p.Alignment));
        l->setVisible(p.Visible);
        if (p.AutoSize == 1)
          q->addWidget(l, 1);
        else {
          l->setMinimumWidth(QtBackend::ToPixels(p.Width));
          q->addWidget(l);
        }
      }
    }
  } else if (auto* tb = dynamic_cast<Toolbar*>(&c)) {
    auto* q = static_cast<QToolBar*>(w);
    q->clear();
    for (int i = 1; i <= tb->ButtonCount(); ++i) {
      const ToolbarButton& b = tb->Button(i);
      if (b.Style == tbrSeparator) {
        q->addSeparator()->setVisible(b.Visible);
        continue;
      }
      QAction* a = q->addAction(Q(b.Caption));
      if (const auto* pic = dynamic_cast<const RasterPicture*>(tb->ButtonPicture(i)))
        a->setIcon(QIcon(QPixmap::fromImage(pic->Composite())));
      a->setToolTip(Q(b.ToolTipText));
      a->setEnabled(b.Enabled);
      a->setVisible(b.Visible);
      a->setCheckable(b.Style == tbrCheck || b.Style == tbrButtonGroup);
      a->setChecked(b.Value == tbrPressed);
      connect(a, &QAction::triggered, this, [this, tb, i] {
        if (updating_) return;
        // Rebuilding the bar deletes this action: do it after the click has been handled.
        QMetaObject::invokeMethod(this, [this, tb, i] {
          if (gone_) return;
          tb->UserClickButton(i);
          RefreshAll();
        }, Qt::QueuedConnection);
      });
    }
  }
  --updating_;
}

bool QtControlView::eventFilter(QObject* watched, QEvent* event) {
  if (updating_ || gone_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return KeyEvent(static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return MouseEvent(watched, static_cast<QMouseEvent&>(*event));
    case QEvent::FocusIn: {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      Form* f = control_.Parent();
      if (reason != Qt::OtherFocusReason && f && f->ActiveControl() != &control_) control_.UserFocus();
      return false;
    }
    default:
      return false;
  }
}

bool QtControlView::KeyEvent(QKeyEvent& e) {
  const int key = QtBackend::KeyCode(e);
  const int shift = QtBackend::ShiftOf(e.modifiers());
  // Every key is the model's: it raises KeyDown, KeyPress and KeyUp and does the key's work
  // (selection, clipboard keys, undo, list and tree moves); the widget then shows the result.
  if (e.type() == QEvent::KeyPress) {
    control_.UserKeyDown(key, shift);
    const int ascii = QtBackend::KeyAscii(e);
    if (ascii != 0 && !gone_) control_.UserKeyPress(ascii);
    return true;
  }
  if (!e.isAutoRepeat()) control_.UserKeyUp(key, shift);
  return true;
}

bool QtControlView::DragEvent(QMouseEvent& e) {
  Control& c = control_;
  if (e.type() == QEvent::MouseButtonPress && e.button() == Qt::LeftButton && c.DragMode() == vbAutomatic) {
    c.UserMouseDown(vbLeftButton, QtBackend::ShiftOf(e.modifiers()), 0, 0);  // starts the drag
    return Application::DragSource() == &c;
  }
  if (Application::DragSource() != &c) return false;
  if (e.type() == QEvent::MouseMove) return true;
  if (e.type() != QEvent::MouseButtonRelease) return false;
  // Dropped: on the control under the pointer, else on the form.
  const QPoint global = widget_->mapToGlobal(e.position().toPoint());
  QWidget* canvas = form_.Canvas();
  QWidget* under = canvas->childAt(canvas->mapFromGlobal(global));
  for (QWidget* w = under; w && w != canvas; w = w->parentWidget())
    for (Control* target : c.Parent()->Controls())
      if (QtControlView* v = form_.ViewOf(*target); v && v->Widget() == w) {
        const QPoint p = w->mapFromGlobal(global);
        target->UserDragDrop(static_cast<float>(QtBackend::ToTwips(p.x())), static_cast<float>(QtBackend::ToTwips(p.y())));
        return true;
      }
  const QPoint p = canvas->mapFromGlobal(global);
  if (canvas->rect().contains(p))
    c.Parent()->UserDragDrop(static_cast<float>(QtBackend::ToTwips(p.x())), static_cast<float>(QtBackend::ToTwips(p.y())));
  else
    Application::EndDrag();
  return true;
}

bool QtControlView::MouseEvent(QObject* watched, QMouseEvent& e) {
  Control& c = control_;
  if (DragEvent(e)) return true;
  const int button = QtBackend::ButtonOf(e.type() == QEvent::MouseMove ? e.buttons() : e.button());
  const int shift = QtBackend::ShiftOf(e.modifiers());
  const QPointF pos = e.position();
  if (auto* lb = dynamic_cast<ListBox*>(&c)) {
    auto* list = static_cast<QListWidget*>(widget_.data());
    if (e.type() == QEvent::MouseButtonPress && e.button() == Qt::LeftButton) {
      const int row = list->row(list->itemAt(pos.toPoint()));
      if (row >= 0) lb->UserSelect(row);
      Refresh(Prop::Selection);
    } else if (e.type() == QEvent::MouseButtonDblClick) {
      lb->UserDblClick();
    }
    (void)watched;
    return true;
  }
  if (auto* pb = dynamic_cast<PictureBox*>(&c)) {
    ::Picture& s = pb->Surface();
    const QPoint origin = static_cast<QFrame*>(widget_.data())->contentsRect().topLeft();
    const float x = s.FromPixelX(pos.x() - origin.x()), y = s.FromPixelY(pos.y() - origin.y());
    switch (e.type()) {
      case QEvent::MouseButtonPress: c.UserMouseDown(button, shift, x, y); break;
      case QEvent::MouseMove: c.UserMouseMove(button, shift, x, y); break;
      case QEvent::MouseButtonRelease:
        c.UserMouseUp(button, shift, x, y);
        if (e.button() == Qt::LeftButton && Accepts(c)) c.Click();
        break;
      case QEvent::MouseButtonDblClick:
        if (Accepts(c)) c.DblClick();
        break;
      default: break;
    }
    return true;
  }
  const float tx = static_cast<float>(QtBackend::ToTwips(pos.x()));
  const float ty = static_cast<float>(QtBackend::ToTwips(pos.y()));
  if (dynamic_cast<TextBox*>(&c)) {
    // Qt places the caret; the model hears the mouse and the new selection. A MouseDown handler
    // that selects (a number box selecting its whole text) has the last word: the press does
    // not move the caret, and the release does not read Qt's caret back over that selection.
    if (e.type() == QEvent::MouseButtonPress) {
      selectedOnPress_ = false;
      inMouseDown_ = true;
      c.UserMouseDown(button, shift, tx, ty);
      inMouseDown_ = false;
      if (gone_) return true;
      if (selectedOnPress_) {
        Refresh(Prop::Text);
        return true;
      }
    }
    if (e.type() == QEvent::MouseMove) {
      c.UserMouseMove(button, shift, tx, ty);
      if (selectedOnPress_ && (e.buttons() & Qt::LeftButton)) return true;
    }
    if (e.type() == QEvent::MouseButtonRelease) {
      const bool held = selectedOnPress_;
      selectedOnPress_ = false;
      c.UserMouseUp(button, shift, tx, ty);
      if (held) {
        if (!gone_ && e.button() == Qt::LeftButton && Accepts(c)) c.Click();
        return true;
      }
      if (auto* le = qobject_cast<QLineEdit*>(widget_.data())) {
        QMetaObject::invokeMethod(this, [this, le] {
          if (gone_) return;
          auto* t = static_cast<TextBox*>(&control_);
          const QString s = le->text();
          const int caret = le->cursorPosition();
          int anchor = caret;
          if (le->hasSelectedText())
            anchor = caret == le->selectionStart() ? le->selectionEnd() : le->selectionStart();
          ++updating_;
          t->UserSelect(CharsBefore(s, anchor), CharsBefore(s, caret));
          --updating_;
        }, Qt::QueuedConnection);
      }
      if (e.button() == Qt::LeftButton && Accepts(c)) c.Click();
    }
    return false;
  }
  if (dynamic_cast<ComboBox*>(&c) || dynamic_cast<TreeView*>(&c) || dynamic_cast<ScrollBar*>(&c) ||
      dynamic_cast<TabStrip*>(&c) || dynamic_cast<Toolbar*>(&c))
    return false;  // their own signals report the user's choice
  if (dynamic_cast<Frame*>(&c) && e.button() == Qt::LeftButton) {
    // A frame hears the left button go down and up where it happens (its dividers are dragged
    // with it); a press and release on it is also a click, a double click a DblClick.
    switch (e.type()) {
      case QEvent::MouseButtonPress:
        pressed_ = true;
        c.UserMouseDown(button, shift, tx, ty);
        return true;
      case QEvent::MouseButtonDblClick:
        pressed_ = false;
        c.UserDblClick();
        return true;
      case QEvent::MouseButtonRelease: {
        const bool click = pressed_ && widget_ && widget_->rect().contains(pos.toPoint());
        pressed_ = false;
        c.UserMouseUp(button, shift, tx, ty);
        if (click && !gone_ && Accepts(c)) c.Click();
        return true;
      }
      default: break;
    }
  }
  // Buttons, check boxes, option buttons, labels, frames: a press and release on the control
  // is a click.
  switch (e.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (e.button() == Qt::LeftButton) {
        // Labels and frames report a double click as DblClick; buttons see a second click.
        const bool dbl = e.type() == QEvent::MouseButtonDblClick &&
                         (dynamic_cast<Label*>(&c) || dynamic_cast<Frame*>(&c));
        if (dbl) c.UserDblClick();
        pressed_ = !dbl;
      } else {
        c.UserMouseDown(button, shift, tx, ty);
      }
      return true;
    case QEvent::MouseButtonRelease:
      if (e.button() == Qt::LeftButton) {
        const bool inside = widget_ && widget_->rect().contains(pos.toPoint());
        if (pressed_ && inside) c.UserClick();
        pressed_ = false;
      } else {
        c.UserMouseUp(button, shift, tx, ty);
      }
      return true;
    case QEvent::MouseMove:
      c.UserMouseMove(button, shift, tx, ty);
      return true;
    default:
      return false;
  }
}
