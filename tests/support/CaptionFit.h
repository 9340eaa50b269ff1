#pragma once
// The caption check: every caption a form shows (labels, check boxes, option buttons, buttons,
// frame titles and the titles of its grids' columns) fits the room its widget gives it, measured
// with the widget's own font and the style's own padding, as the form is shown by the Qt backend;
// and the layout check: no shown control lies cut at the edge of what holds it or over another.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Line.h"
#include "platform/forms/Menu.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"

namespace caption_fit {

// A caption that is allowed not to fit, with the reason. index -1 stands for every element.
struct Exception {
  const char* form;
  const char* control;
  int index;
  const char* reason;
};

// The text a button-like widget shows: "&" marks the access key, "&&" is one "&".
inline QString Shown(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

inline QString Describe(const forms::Control& c, const QString& text, QSize need, QSize have) {
  QString name = QString::fromStdString(c.Name());
  if (c.Index() >= 0) name += QString("(%1)").arg(c.Index());
  return QString("%1 \"%2\" needs %3x%4 px, has %5x%6")
      .arg(name, text)
      .arg(need.width())
      .arg(need.height())
      .arg(have.width())
      .arg(have.height());
}

// The size a single-line or multi-line text takes.
inline QSize TextSize(const QFontMetrics& fm, const QString& text) {
  const QStringList lines = text.split('\n');
  int w = 0;
  for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
  return {w, fm.height() + fm.lineSpacing() * static_cast<int>(lines.size() - 1)};
}

inline bool Fits(QSize need, QSize have) {
  return need.width() <= have.width() && need.height() <= have.height();
}

// The room a one-line text box gives its text: the style's contents rectangle, less the box's own
// text margins and the two pixels the box keeps clear on the left and right (one above and below).
inline QSize TextBoxRoom(const QLineEdit& e) {
  QStyleOptionFrame opt;
  opt.initFrom(&e);
  opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  const QRect r = e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e).marginsRemoved(e.textMargins());
  return {r.width() - 4, r.height() - 2};
}

// The captions of a form attached to the Qt backend that do not fit, one text each. The texts
// one-line text boxes hold count as captions too: a box shows its value whole across.
inline std::vector<std::string> Misfits(const forms::Form& form, std::span<const Exception> exceptions = {}) {
  std::vector<std::string> out;
  QtFormView* view = QtBackend::ViewOf(form);
  if (!view) return {"the form is not shown by the Qt backend"};
  const auto excepted = [&](const forms::Control& c) {
    for (const Exception& e : exceptions)
      if (form.Name() == e.form && c.Name() == e.control && (e.index < 0 || e.index == c.Index())) return true;
    return false;
  };
  const auto report = [&](const forms::Control& c, const QString& text, QSize need, QSize have) {
    if (!text.trimmed().isEmpty() && !Fits(need, have) && !excepted(c))
      out.push_back(Describe(c, text, need, have).toStdString());
  };
  for (const forms::Control* c : form.Controls()) {
    if (dynamic_cast<const forms::Menu*>(c) || !c->Visible()) continue;  // a hidden control shows nothing
    QtControlView* cv = view->ViewOf(*c);
    QWidget* w = cv ? cv->Widget() : nullptr;
    if (!w) continue;
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<QLabel*>(w)) {
      const QString text = l->text();
      const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
      if (l->wordWrap()) {
        // Every word fits a line, and the wrapped lines fit the height.
        int widest = 0;
        for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
          widest = std::max(widest, fm.horizontalAdvance(word));
        const QRect wrapped = fm.boundingRect(QRect(0, 0, std::max(room.width(), 1), 1 << 20), Qt::TextWordWrap, text);
        report(*c, text, {widest, wrapped.height()}, room.size());
      } else {
        report(*c, text, TextSize(fm, text), room.size());
      }
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      QStyle::SubElement element = QStyle::SE_PushButtonContents;
      if (qobject_cast<QCheckBox*>(b)) element = QStyle::SE_CheckBoxContents;
      if (qobject_cast<QRadioButton*>(b)) element = QStyle::SE_RadioButtonContents;
      QStyleOptionButton bopt;
      bopt.initFrom(b);
      bopt.text = b->text();
      const QRect room = b->style()->subElementRect(element, &bopt, b);
      const QString text = Shown(b->text());
      report(*c, text, TextSize(fm, text), room.size());
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      // Only the width: a box a pixel lower than the line still shows digits and capitals whole.
      const QSize room = TextBoxRoom(*e);
      const QSize need = TextSize(fm, e->text());
      report(*c, e->text(), {need.width(), std::min(need.height(), room.height())}, room);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
      // A box of several lines shows one whole line at least and wraps every word within its
      // width; what lies below is reached by its scroll bar.
      const QString text = pe->toPlainText();
      int widest = 0;
      if (pe->lineWrapMode() != QPlainTextEdit::NoWrap)
        for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
          widest = std::max(widest, fm.horizontalAdvance(word));
      const bool scrolls = pe->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
      const QSize room = pe->viewport()->size();
      const bool cut = !scrolls && pe->verticalScrollBar()->maximum() > 0;
      report(*c, text, {widest, cut ? room.height() + 1 : fm.lineSpacing()}, room);
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
      // Every entry of a list shows whole in the box's own text field when chosen.
      QStyleOptionComboBox copt;
      copt.initFrom(cb);
      copt.editable = cb->isEditable();
      const QRect field = cb->style()->subControlRect(QStyle::CC_ComboBox, &copt, QStyle::SC_ComboBoxEditField, cb);
      for (int i = 0; i < cb->count(); ++i) {
        const QString item = cb->itemText(i);
        const QSize need = TextSize(fm, item);
        report(*c, item, {need.width() + 4, std::min(need.height(), field.height())}, field.size());
      }
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      QStyleOptionGroupBox gopt;
      gopt.initFrom(g);
      gopt.text = g->title();
      gopt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      gopt.textAlignment = g->alignment();
      gopt.lineWidth = 1;
      const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &gopt, QStyle::SC_GroupBoxLabel, g);
      const QString text = Shown(g->title());
      // The title starts where the style puts it and must end inside the frame.
      report(*c, text, {label.left() + fm.horizontalAdvance(text), fm.height()}, g->size());
    }
    if (auto* grid = dynamic_cast<const forms::Grid*>(c)) {
      // Column titles: the fixed rows' cells of the scrolling columns, inside the header's margins.
      // Neighbouring cells of a title row holding the same text show it once across all of them.
      const int margin = 2 * w->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, w);
      const auto px = [&](int col) { return grid->ColWidth(col) > 0 ? QtBackend::ToPixels(grid->ColWidth(col)) : 0; };
      for (int r = 0; r < grid->FixedRows(); ++r) {
        const int rowPx = QtBackend::ToPixels(grid->RowHeight(r));
        for (int col = grid->FixedCols(); col < grid->Cols(); ++col) {
          const QString text = QString::fromStdString(grid->TextMatrix(r, col));
          int colPx = px(col);
          while (col + 1 < grid->Cols() && grid->TextMatrix(r, col + 1) == grid->TextMatrix(r, col)) colPx += px(++col);
          if (colPx == 0 || rowPx == 0) continue;
          const QSize need = TextSize(fm, text) + QSize(margin, 0);
          if (!text.trimmed().isEmpty() && !Fits(need, {colPx, rowPx}) && !excepted(*c))
            out.push_back(QString("%1 column %2 \"%3\" needs %4x%5 px, has %6x%7")
                              .arg(QString::fromStdString(c->Name()))
                              .arg(col)
                              .arg(text)
                              .arg(need.width())
                              .arg(need.height())
                              .arg(colPx)
                              .arg(rowPx)
                              .toStdString());
        }
      }
    }
  }
  // The window's title, when the form is a window of its own: the title bar shows it beside the
  // window's icon and its three buttons (about 110 pixels in every style of title bar).
  if (!form.IsMDIForm()) {
    QWidget* window = view->Window();
    if (window && window->isWindow() && !window->windowTitle().isEmpty()) {
      QFont bold = window->font();
      bold.setBold(true);
      const int need = QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 110;
      if (need > window->width())
        out.push_back(QString("window title \"%1\" needs %2 px, has %3")
                          .arg(window->windowTitle())
                          .arg(need)
                          .arg(window->width())
                          .toStdString());
    }
  }
  return out;
}

// Two controls of a form that may lie over each other, with the reason (every index of both).
struct OverlapException {
  const char* form;
  const char* a;
  const char* b;
  const char* reason;
};

namespace detail {

inline QString Named(const forms::Control& c) {
  QString name = QString::fromStdString(c.Name());
  if (c.Index() >= 0) name += QString("(%1)").arg(c.Index());
  return name;
}

// The shown controls of a form with their widgets, as the screen shows them now.
inline std::vector<std::pair<const forms::Control*, QWidget*>> ShownWidgets(const forms::Form& form) {
  std::vector<std::pair<const forms::Control*, QWidget*>> out;
  QtFormView* view = QtBackend::ViewOf(form);
  if (!view) return out;
  for (const forms::Control* c : form.Controls()) {
    if (dynamic_cast<const forms::Menu*>(c) || dynamic_cast<const forms::Line*>(c) || !c->Visible()) continue;
    QtControlView* cv = view->ViewOf(*c);
    QWidget* w = cv ? cv->Widget() : nullptr;
    if (w && w->isVisible() && w->width() > 0 && w->height() > 0) out.emplace_back(c, w);
  }
  return out;
}

}  // namespace detail

// The shown controls a user cannot reach: cut by the edge of a widget that holds them (a frame, a
// tab's page, the window), or lying inside a scrolling area beyond where its scroll bars can bring
// them (an area whose bars are always off, as the frame's area of worksheets, does not scroll).
// One pixel of slack: neighbours share their border pixel.
inline std::vector<std::string> Unreachable(const forms::Form& form, std::span<const Exception> exceptions = {}) {
  std::vector<std::string> out;
  if (!QtBackend::ViewOf(form)) return {"the form is not shown by the Qt backend"};
  const auto excepted = [&](const forms::Control& c) {
    for (const Exception& e : exceptions)
      if (form.Name() == e.form && c.Name() == e.control && (e.index < 0 || e.index == c.Index())) return true;
    return false;
  };
  for (const auto& [c, w] : detail::ShownWidgets(form)) {
    if (excepted(*c)) continue;
    QRect r = w->geometry();
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
      if (qobject_cast<QAbstractScrollArea*>(p)) break;  // the area's own parts (its bars)
      auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
      QRect room = p->rect();
      if (area && area->viewport() == p) {
        // What the scroll bars can bring into the viewport, from where they stand now.
        const QScrollBar* h = area->horizontalScrollBar();
        const QScrollBar* v = area->verticalScrollBar();
        if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
          room.adjust(h->minimum() - h->value(), 0, h->maximum() - h->value(), 0);
        if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
          room.adjust(0, v->minimum() - v->value(), 0, v->maximum() - v->value());
      }
      room.adjust(-1, -1, 1, 1);
      if (!room.contains(r)) {
        out.push_back(QString("%1 at %2,%3 %4x%5 is cut by %6 of %7x%8")
                          .arg(detail::Named(*c))
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height())
                          .arg(p->objectName().isEmpty() ? QString(p->metaObject()->className()) : p->objectName())
                          .arg(p->width())
                          .arg(p->height())
                          .toStdString());
        break;
      }
      if (p->isWindow() || area) break;  // inside a scrolling area every part is within reach
      r.translate(p->pos());
    }
  }
  return out;
}

// Shown controls that lie over another shown control of the same container by more than a pixel.
inline std::vector<std::string> Overlaps(const forms::Form& form, std::span<const OverlapException> exceptions = {}) {
  std::vector<std::string> out;
  const auto excepted = [&](const forms::Control& a, const forms::Control& b) {
    for (const OverlapException& e : exceptions)
      if (form.Name() == e.form && ((a.Name() == e.a && b.Name() == e.b) || (a.Name() == e.b && b.Name() == e.a)))
        return true;
    return false;
  };
  const auto shown = detail::ShownWidgets(form);
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const auto& [a, wa] = shown[i];
      const auto& [b, wb] = shown[j];
      if (wa->parentWidget() != wb->parentWidget()) continue;
      const QRect common = wa->geometry().intersected(wb->geometry());
      if (common.width() <= 1 || common.height() <= 1 || excepted(*a, *b)) continue;
      out.push_back(QString("%1 / %2 overlap by %3x%4 px")
                        .arg(detail::Named(*a), detail::Named(*b))
                        .arg(common.width())
                        .arg(common.height())
                        .toStdString());
    }
  return out;
}

}  // namespace caption_fit
