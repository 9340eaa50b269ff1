#pragma once
// Constants of the forms platform with the platform's own numeric values: key codes, mouse
// buttons and shift masks, show styles and unload modes, window states, check box values,
// alignments, system colours. They live in namespace vb beside the drawing constants and RGB()
// of Picture.h; namespace forms makes them visible unqualified.
#include <cstdint>

#include "platform/forms/Picture.h"

namespace vb {

// Key codes (KeyDown/KeyUp).
inline constexpr int vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16,
                     vbKeyControl = 17, vbKeyMenu = 18, vbKeyEscape = 27, vbKeySpace = 32,
                     vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36,
                     vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40,
                     vbKeyInsert = 45, vbKeyDelete = 46, vbKey0 = 48, vbKeyA = 65,
                     vbKeyNumpad0 = 96, vbKeyDecimal = 110, vbKeyDivide = 111, vbKeyF1 = 112;

// Shift argument of key and mouse events (bit mask) and Button argument of mouse events.
inline constexpr int vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4;
inline constexpr int vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4;

// Show styles and unload modes (QueryUnload's UnloadMode).
inline constexpr int vbModeless = 0, vbModal = 1;
inline constexpr int vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2,
                     vbAppTaskManager = 3, vbFormMDIForm = 4, vbFormOwner = 5;

// Window states.
inline constexpr int vbNormal = 0, vbMinimized = 1, vbMaximized = 2;
// Arrange
inline constexpr int vbCascade = 0, vbTileHorizontal = 1, vbTileVertical = 2, vbArrangeIcons = 3;

// Check box values.
inline constexpr int vbUnchecked = 0, vbChecked = 1, vbGrayed = 2;

// Text alignment of labels and text boxes.
inline constexpr int vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2;

// Mouse pointers.
inline constexpr int vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbIconPointer = 4,
                     vbSizePointer = 5, vbSizeNESW = 6, vbSizeNS = 7, vbSizeNWSE = 8, vbSizeWE = 9,
                     vbUpArrow = 10, vbHourglass = 11, vbNoDrop = 12, vbArrowHourglass = 13,
                     vbArrowQuestion = 14, vbSizeAll = 15, vbCustom = 99;

// Drag mode, Drag actions and the State argument of DragOver.
inline constexpr int vbManual = 0, vbAutomatic = 1;
inline constexpr int vbBeginDrag = 1, vbEndDrag = 2;  // Drag(0) cancels a drag
inline constexpr int vbEnter = 0, vbLeave = 1, vbOver = 2;

// PopupMenu flags: alignment to the point and the button that chooses an item.
inline constexpr int vbPopupMenuLeftAlign = 0, vbPopupMenuCenterAlign = 4, vbPopupMenuRightAlign = 8,
                     vbPopupMenuLeftButton = 0, vbPopupMenuRightButton = 2;

// Appearance: flat or three-dimensional border.
inline constexpr int vbFlat = 0, vb3D = 1;

// OLEDropMode of a form: no drops, or drops raise OLEDragDrop.
inline constexpr int vbOLEDropNone = 0, vbOLEDropManual = 1;

// Key codes of the main keyboard's punctuation keys (US layout).
inline constexpr int vbKeyMultiply = 106, vbKeyAdd = 107, vbKeySubtract = 109,
                     vbKeyComma = 188, vbKeyMinus = 189, vbKeyPeriod = 190, vbKeySlash = 191;

// System colours: the high bit set plus the system colour index.
inline constexpr std::uint32_t vbScrollBars = 0x80000000, vbDesktop = 0x80000001,
    vbActiveTitleBar = 0x80000002, vbInactiveTitleBar = 0x80000003, vbMenuBar = 0x80000004,
    vbWindowBackground = 0x80000005, vbWindowFrame = 0x80000006, vbMenuText = 0x80000007,
    vbWindowText = 0x80000008, vbTitleBarText = 0x80000009, vbActiveBorder = 0x8000000A,
    vbInactiveBorder = 0x8000000B, vbApplicationWorkspace = 0x8000000C,
    vbHighlight = 0x8000000D, vbHighlightText = 0x8000000E, vbButtonFace = 0x8000000F,
    vbButtonShadow = 0x80000010, vbGrayText = 0x80000011, vbButtonText = 0x80000012,
    vb3DHighlight = 0x80000014, vbInfoText = 0x80000017, vbInfoBackground = 0x80000018;

}  // namespace vb

namespace forms {

using namespace vb;

// Colours are 32-bit values red + 256 * green + 65536 * blue; values with the high bit set are
// system colours (vbButtonFace and so on) that a backend maps to palette roles.
using Color = std::uint32_t;
constexpr bool IsSystemColor(Color c) { return (c & 0x80000000u) != 0; }

// Twips per pixel at the reference resolution of 96 dots per inch.
inline constexpr int TwipsPerPixel = 15;

}  // namespace forms
