/*
 * Copies the visible part of a form's menu tree into a temporary QMenu, runs it and translates the
 * chosen action back into the form's own item. The map from action to item is filled during the
 * copying and lives only for that one call.
 */
#include "platform/qt/QtPopupMenu.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <map>

#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormView.h"

using namespace forms;

namespace {
// The QPointer turns null by itself should the menu be destroyed while still recorded here.
QPointer<QMenu>& Shown() {
  static QPointer<QMenu> menu;
  return menu;
}
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

QMenu* QtPopupMenu::Current() { return Shown().data(); }

forms::Menu* QtPopupMenu::Run(Form& form, Menu& root, int flags, std::optional<float> x, std::optional<float> y) {
  QtFormView* view = QtBackend::ViewOf(form);
  QMenu menu(view ? view->Window() : nullptr);
  std::map<QAction*, Menu*> items;
  // A std::function, because the lambda calls itself for submenus. A hidden item is skipped with
  // everything below it.
  std::function<void(QMenu*, Menu*)> fill = [&](QMenu* into, Menu* parent) {
    for (Menu* item : form.Menus(parent)) {
      if (!item->Visible()) continue;
      if (item->IsSeparator()) {
        into->addSeparator();
        continue;
      }
      // An item with children only opens its submenu, so it gets no entry in the map.
      if (!form.Menus(item).empty()) {
        QMenu* sub = into->addMenu(Q(item->Caption()));
        sub->setEnabled(item->Enabled());
        fill(sub, item);
        continue;
      }
      QAction* a = into->addAction(Q(item->Caption()));
      a->setEnabled(item->Enabled());
      a->setCheckable(item->Checked());
      a->setChecked(item->Checked());
      items[a] = item;
    }
  };
  fill(&menu, &root);
  if (menu.isEmpty()) return nullptr;
  QPoint at = QCursor::pos();
  // Both coordinates are needed; otherwise the menu opens at the mouse pointer.
  if (x && y && view && view->Canvas())
    at = view->Canvas()->mapToGlobal(QPoint(QtBackend::ToPixels(*x), QtBackend::ToPixels(*y)));
  const QSize size = menu.sizeHint();
  // For a menu 200 pixels wide, centring moves it 100 to the left and right alignment 200.
  if (flags & vbPopupMenuCenterAlign) at.rx() -= size.width() / 2;
  if (flags & vbPopupMenuRightAlign) at.rx() -= size.width();
  // Recorded before exec, which returns only once the menu has closed.
  Shown() = &menu;
  QAction* chosen = menu.exec(at);
  Shown() = nullptr;
  auto it = items.find(chosen);
  return it == items.end() ? nullptr : it->second;
}
