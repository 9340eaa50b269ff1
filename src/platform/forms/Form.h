#pragma once
// A window of the program: caption, geometry in twips, controls by name and index, menus, and
// the lifecycle of the forms platform.
//
// Lifecycle and event order
//   LoadForm() / forms::Load(f): Initialize (the first time only), Load. The form is loaded but
//       hidden.
//   Show(vbModeless): loads when needed, becomes visible; the first show after a load raises
//       Resize, then the form is activated (Deactivate on the form that was active, Activate).
//   Show(vbModal): the same, then the caller waits until the form hides or unloads: Show runs the
//       modal loop installed with Application::SetModalLoop (the Qt backend runs a local event
//       loop; tests install a callback that acts as the user), and returns after it. A modal
//       loop that returns while the form is still shown is a programming error
//       (std::logic_error), as is showing modally a form that is already shown modelessly.
//   Hide(): invisible, still loaded; the next form in line is activated.
//   UnloadForm(mode) / forms::Unload(f): QueryUnload(Cancel, UnloadMode), then Unload(Cancel);
//       a handler that sets Cancel to non-zero stops the unload and UnloadForm returns false.
//       Closing an MDI form asks its own QueryUnload, then every child's QueryUnload (mode
//       vbFormMDIForm), then unloads the children and itself; any Cancel stops all of it.
//       An unloaded form is hidden, leaves Application::Forms() and drops the control-array
//       elements added with LoadControl. Its other controls and fields keep their values.
//   Release(): the owner lets go of the form ("Set f = Nothing"): unloads it when loaded (mode
//       vbFormCode; returns false when that was cancelled), then raises Terminate.
//   The destructor raises no event.
//
// Controls are created by the form (Add<T>), owned by it, and found by name (compared without
// regard to case) and index: Ctl<TextBox>("txtProperties", 6). A control array is the set of
// controls of one name with indexes >= 0; WireArray installs one handler-wiring function for
// all present and future elements (the platform's single event procedure with an Index).
//
// User input: UserClose (the close box), UserResize, UserMove, UserWindowState, UserActivate,
// UserTab (Tab / Shift+Tab move the focus in TabIndex order). Enter and Escape on a control
// press the form's Default and Cancel buttons (see Control::UserKeyDown). UserDropFiles: files
// dropped on the window raise OLEDragDrop with their paths when OLEDropMode is vbOLEDropManual.
// UserDragDrop / UserDragOver: the drag of a control ends or passes over the form itself
// (see Control.h).
//
// PopupMenu(menu): shows menu (usually a hidden top-level menu) as a pop-up menu at (x, y) in
// twips of the form, or at the pointer when they are omitted, and returns once the chosen item's
// Click has run, or once the menu was dismissed (see Application::SetPopupHandler).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Menu.h"

namespace forms {

// A control name or control-array index the form does not have. It is a fault of the program,
// never a failure a step may meet: no step routine passes over it, so the command that asked
// reports it with its own message.
class UnknownControl : public std::logic_error {
public:
  UnknownControl(const std::string& name, int index)
      : std::logic_error("no control " + name + (index >= 0 ? "(" + std::to_string(index) + ")" : "")) {}
};

class Form {
public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }

  // --- properties ----------------------------------------------------------------------------
  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& v);
  int Left() const { return left_; }
  void Left(int v);
  int Top() const { return top_; }
  void Top(int v);
  int Width() const { return width_; }
  void Width(int v);
  int Height() const { return height_; }
  void Height(int v);
  void Move(int left, int top, int width = -1, int height = -1);
  // Inner (client) size in twips: the outer size less the frame, caption and menu bar.
  int ScaleWidth() const { return width_ - frameWidth_; }
  int ScaleHeight() const { return height_ - frameHeight_; }
  // Size of the frame, caption and menu bar in twips, as the backend measures it.
  void FrameSize(int width, int height);

  bool Visible() const { return visible_; }
  void Visible(bool v);  // true shows modelessly, false hides
  int WindowState() const { return windowState_; }
  void WindowState(int v);
  bool Enabled() const { return enabled_; }
  void Enabled(bool v);
  Color BackColor() const { return backColor_; }
  void BackColor(Color c);
  Color ForeColor() const { return foreColor_; }
  void ForeColor(Color c);
  const forms::Font& Font() const { return font_; }
  void Font(const forms::Font& f);
  const std::string& Tag() const { return tag_; }
  void Tag(const std::string& v) { tag_ = v; }
  bool KeyPreview() const { return keyPreview_; }
  void KeyPreview(bool v) { keyPreview_ = v; }
  int BorderStyle() const { return borderStyle_; }  // 0 none, 1 fixed, 2 sizable, 3 dialog, 4/5 tool
  void BorderStyle(int v);
  int MousePointer() const { return mousePointer_; }
  void MousePointer(int v);
  bool ShowInTaskbar() const { return showInTaskbar_; }
  void ShowInTaskbar(bool v) { showInTaskbar_ = v; }
  int OLEDropMode() const { return oleDropMode_; }
  void OLEDropMode(int v) { oleDropMode_ = v; }

  // Shows a pop-up menu (see above). x and y in twips from the form's client top-left corner.
  void PopupMenu(Menu& menu, int flags = 0, std::optional<float> x = {}, std::optional<float> y = {});
  // Brings the window in front of the other windows (0) or sends it behind them (1).
  void ZOrder(int position = 0);
  // The position of the last ZOrder call (0 front, 1 back), for the backend.
  int LastZOrder() const { return lastZOrder_; }
  // Paints the window now, without waiting for the event loop.
  void Refresh();
  // The window's image as shown (client area and controls); nullptr without a backend that can
  // take it.
  std::unique_ptr<::Picture> Image();

  // --- MDI -----------------------------------------------------------------------------------
  // An MDI form is the frame holding MDI children; a child names its frame before it loads.
  bool IsMDIForm() const { return isMDIForm_; }
  void IsMDIForm(bool v) { isMDIForm_ = v; }
  bool MDIChild() const { return mdiParent_ != nullptr; }
  Form* MDIParent() const { return mdiParent_; }
  void MDIParent(Form* frame);
  // Loaded children of an MDI form in load order, and the active one.
  std::vector<Form*> MDIChildren() const;
  Form* ActiveForm() const { return activeChild_; }
  // Arranges children (vbCascade, vbTileHorizontal: stacked top to bottom, vbTileVertical: side
  // by side, vbArrangeIcons: minimized children along the bottom): the backend does the
  // arranging; the model passes it to the peer.
  void Arrange(int how);

  // --- lifecycle -----------------------------------------------------------------------------
  bool IsLoaded() const { return loaded_; }
  void LoadForm();
  void Show(int modal = vbModeless, Form* owner = nullptr);
  void Hide();
  bool UnloadForm(int unloadMode = vbFormCode);
  bool Release();
  bool IsModal() const { return modal_; }
  Form* Owner() const { return owner_; }

  // --- controls ------------------------------------------------------------------------------
  template <class T>
  T& Add(const std::string& name, int index = -1) {
    auto c = std::make_unique<T>();
    T& ref = *c;
    Adopt(std::move(c), name, index, -1);
    return ref;
  }
  // A menu item: top level when parent is nullptr.
  Menu& AddMenu(const std::string& name, const std::string& caption, Menu* parent = nullptr,
                int index = -1);

  Control* Find(const std::string& name, int index = -1) const;
  template <class T>
  T& Ctl(const std::string& name, int index = -1) const {
    Control* c = Find(name, index);
    if (!c) throw UnknownControl(name, index);
    T* t = dynamic_cast<T*>(c);
    if (!t) throw std::logic_error("control " + name + " is a " + c->TypeName());
    return *t;
  }
  // Every control in creation order (control-array elements loaded later follow their array).
  const std::vector<Control*>& Controls() const { return order_; }
  // Elements of a control array in index order.
  template <class T>
  std::vector<T*> Array(const std::string& name) const {
    std::vector<T*> out;
    for (Control* c : ArrayElements(name))
      if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  std::vector<Control*> ArrayElements(const std::string& name) const;
  int LBound(const std::string& name) const;  // -1 when the array has no element
  int UBound(const std::string& name) const;

  // Adds element index to an existing control array, copying the properties of its lowest
  // element (the new element is hidden; a menu item goes after the array's last item).
  // Throws std::invalid_argument for an index in use or an unknown array.
  template <class T>
  T& LoadControl(const std::string& name, int index) {
    Control* base = LowestElement(name);
    T* b = base ? dynamic_cast<T*>(base) : nullptr;
    if (!b) throw std::invalid_argument("no control array " + name + " of that kind");
    auto c = std::make_unique<T>(*b);
    T& ref = *c;
    Adopt(std::move(c), name, index, 1);
    return ref;
  }
  // Removes an element added by LoadControl (elements created with Add cannot be unloaded).
  void UnloadControl(const std::string& name, int index);
  // Runs wire(element) for every element of the array now and for every element loaded later.
  template <class T>
  void WireArray(const std::string& name, std::function<void(T&)> wire) {
    auto f = [wire](Control& c) {
      if (T* t = dynamic_cast<T*>(&c)) wire(*t);
    };
    for (Control* c : ArrayElements(name)) f(*c);
    wiring_[Key(name)] = f;
  }
  // Menu items under parent (top-level menus for nullptr) in order.
  std::vector<Menu*> Menus(const Menu* parent = nullptr) const;

  Control* ActiveControl() const { return activeControl_; }

  FormPeer* Peer() const { return peer_; }
  void Peer(FormPeer* p) { peer_ = p; }

  // --- events --------------------------------------------------------------------------------
  Event<> Initialize;
  Event<> Load;
  Event<> Activate;
  Event<> Deactivate;
  Event<> Resize;
  Event<int&, int> QueryUnload;  // Cancel, UnloadMode
  Event<int&> Unload;            // Cancel
  Event<> Terminate;
  Event<> Paint;
  Event<> Click;
  Event<> DblClick;
  Event<int&, int> KeyDown;  // with KeyPreview: before the active control's KeyDown
  Event<int&> KeyPress;
  Event<int&, int> KeyUp;
  Event<int, int, float, float> MouseDown;
  Event<int, int, float, float> MouseMove;
  Event<int, int, float, float> MouseUp;
  Event<Control&, float, float> DragDrop;       // Source, X, Y (twips in the form)
  Event<Control&, float, float, int> DragOver;  // Source, X, Y, State
  Event<const std::vector<std::string>&> OLEDragDrop;  // paths of the dropped files

  // --- user input ----------------------------------------------------------------------------
  bool UserClose();  // the close box: UnloadForm(vbFormControlMenu)
  void UserResize(int width, int height);
  void UserMove(int left, int top);
  void UserWindowState(int state);
  void UserActivate();
  void UserTab(bool backwards = false);
  void UserDropFiles(const std::vector<std::string>& paths);
  void UserDragDrop(float x, float y);
  void UserDragOver(float x, float y, int state = vbOver);

private:
  friend class Control;
  friend class Application;
  static std::string Key(const std::string& name);
  void Adopt(std::unique_ptr<Control> c, const std::string& name, int index, int loaded);
  Control* LowestElement(const std::string& name) const;
  void Notify(Prop what);
  void FocusTo(Control* c);
  void SizeChanged(bool raise);
  void FinishUnload();
  void ControlGone(Control* c);
  bool RunQueryUnload(int mode);

  std::string name_;
  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  int frameWidth_ = 240, frameHeight_ = 585;
  bool visible_ = false, enabled_ = true;
  int windowState_ = vbNormal;
  Color backColor_ = vbButtonFace, foreColor_ = vbButtonText;
  forms::Font font_;
  std::string tag_;
  bool keyPreview_ = false;
  int borderStyle_ = 2;
  int mousePointer_ = vbDefault;
  bool showInTaskbar_ = true;
  int oleDropMode_ = vbOLEDropNone;
  int lastZOrder_ = 0;

  bool isMDIForm_ = false;
  Form* mdiParent_ = nullptr;
  std::vector<Form*> mdiChildren_;
  Form* activeChild_ = nullptr;

  bool initialized_ = false, loaded_ = false, shownSinceLoad_ = false, modal_ = false;
  bool unloading_ = false, terminated_ = false;
  Form* owner_ = nullptr;

  struct Owned {
    std::unique_ptr<Control> control;
    bool dynamic = false;  // loaded with LoadControl
  };
  std::vector<Owned> owned_;
  std::vector<Control*> order_;
  std::map<std::pair<std::string, int>, Control*> byName_;
  std::map<std::string, std::function<void(Control&)>> wiring_;
  Control* activeControl_ = nullptr;
  FormPeer* peer_ = nullptr;
};

// The platform's statements on forms.
inline void Load(Form& f) { f.LoadForm(); }
inline bool Unload(Form& f) { return f.UnloadForm(vbFormCode); }

}  // namespace forms
