#pragma once
// Basic types and constants of the form runtime: colours, fonts, geometry, the kinds of objects a
// backend builds and the properties it is told about.
#include <cstdint>
#include <string>

#include "platform/core/msgbox.h"

namespace ui {

// Colours are 0x00BBGGRR values; 0x800000nn is system colour nn (resolved by ResolveColor).
using Color = std::uint32_t;

inline constexpr Color vbBlack = 0x000000, vbWhite = 0xFFFFFF, vbRed = 0x0000FF, vbGreen = 0x00FF00,
                       vbBlue = 0xFF0000, vbYellow = 0x00FFFF, vbMagenta = 0xFF00FF, vbCyan = 0xFFFF00;
// System colours.
inline constexpr Color vbScrollBars = 0x80000000, vbDesktop = 0x80000001, vbActiveTitleBar = 0x80000002,
                       vbWindowBackground = 0x80000005, vbWindowFrame = 0x80000006,
                       vbMenuText = 0x80000007, vbWindowText = 0x80000008, vbTitleBarText = 0x80000009,
                       vbButtonFace = 0x8000000F, vbButtonShadow = 0x80000010, vbGrayText = 0x80000011,
                       vbButtonText = 0x80000012, vbHighlight = 0x8000000D, vbHighlightText = 0x8000000E,
                       vbInfoText = 0x80000017, vbInfoBackground = 0x80000018;
// A system colour as its 0x00BBGGRR value in the grey desktop scheme; other colours unchanged.
Color ResolveColor(Color c);
inline constexpr std::uint8_t Red(Color c) { return c & 0xFF; }
inline constexpr std::uint8_t Green(Color c) { return (c >> 8) & 0xFF; }
inline constexpr std::uint8_t Blue(Color c) { return (c >> 16) & 0xFF; }
inline constexpr Color RGB(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Geometry is in twips; 15 twips per pixel.
inline constexpr int TwipsPerPixel = 15;

struct Font {
    std::string Name = "ＭＳ Ｐゴシック";
    double Size = 9;            // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool operator==(const Font&) const = default;
};

struct Rect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool contains(double x, double y) const { return x >= Left && y >= Top && x < Left + Width && y < Top + Height; }
    bool operator==(const Rect&) const = default;
};

// Show style.
inline constexpr int vbModeless = 0, vbModal = 1;
// Mouse buttons and shift state of mouse events.
inline constexpr int vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4;
inline constexpr int vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4;
// Unload modes of QueryUnload.
inline constexpr int vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3,
                     vbFormOwner = 5;
// Window states.
inline constexpr int vbNormal = 0, vbMinimized = 1, vbMaximized = 2;
// Form border styles.
inline constexpr int vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3,
                     vbFixedToolWindow = 4, vbSizableToolWindow = 5;
// Start-up positions.
inline constexpr int vbStartUpManual = 0, vbStartUpOwner = 1, vbStartUpScreen = 2, vbStartUpWindowsDefault = 3;
// Check box values.
inline constexpr int vbUnchecked = 0, vbChecked = 1, vbGrayed = 2;
// Alignment of labels, text boxes and check boxes.
inline constexpr int vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2;
// Label and shape back style.
inline constexpr int vbTransparent = 0, vbOpaque = 1;
// Button, check box and option button style.
inline constexpr int vbButtonStandard = 0, vbButtonGraphical = 1;
// Combo box style.
inline constexpr int vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2;
// Text box scroll bars.
inline constexpr int vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3;
// Shape kinds and fill styles.
inline constexpr int vbShapeRectangle = 0, vbShapeSquare = 1, vbShapeOval = 2, vbShapeCircle = 3,
                     vbShapeRoundedRectangle = 4, vbShapeRoundedSquare = 5;
inline constexpr int vbFSSolid = 0, vbFSTransparent = 1;
// Draw modes of a picture box (raster operations).
inline constexpr int vbBlackness = 1, vbInvert = 6, vbXorPen = 7, vbNotXorPen = 10, vbCopyPen = 13,
                     vbWhiteness = 16;
// Mouse pointers.
inline constexpr int vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbSizeAll = 5,
                     vbSizeNESW = 6, vbSizeNS = 7, vbSizeNWSE = 8, vbSizeWE = 9, vbHourglass = 11,
                     vbNoDrop = 12;
// The hand-shaped pointer shown over a link (a web address the user can click).
inline constexpr int vbHand = 99;
// Z order.
inline constexpr int vbBringToFront = 0, vbSendToBack = 1;
// Drawing styles of picture boxes (DrawStyle) and their fill styles (FillStyle, as shapes).
inline constexpr int vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4, vbInvisible = 5,
                     vbInsideSolid = 6;
// List box selection modes (MultiSelect).
inline constexpr int vbMultiSelectNone = 0, vbMultiSelectSimple = 1, vbMultiSelectExtended = 2;
// Pop-up menu placement (the point is the menu's left, centre or right) and the buttons that
// choose an item.
inline constexpr int vbPopupMenuLeftAlign = 0, vbPopupMenuCenterAlign = 4, vbPopupMenuRightAlign = 8,
                     vbPopupMenuLeftButton = 0, vbPopupMenuRightButton = 2;
// Key codes of KeyDown and KeyUp: the system's virtual-key codes. Letters and digits are their
// upper-case ASCII codes ('A' = 65, '0' = 48).
inline constexpr int vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17,
                     vbKeyMenu = 18, vbKeyPause = 19, vbKeyCapital = 20, vbKeyEscape = 27, vbKeySpace = 32,
                     vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36, vbKeyLeft = 37,
                     vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46,
                     vbKey0 = 48, vbKey9 = 57, vbKeyA = 65, vbKeyZ = 90, vbKeyNumpad0 = 96, vbKeyNumpad9 = 105,
                     vbKeyMultiply = 106, vbKeyAdd = 107, vbKeySubtract = 109, vbKeyDecimal = 110,
                     vbKeyDivide = 111, vbKeyF1 = 112, vbKeyF12 = 123;

// Message boxes (the service is core's).
using core::MsgBox;
using core::MsgBoxResult;
using core::vbOKOnly; using core::vbOKCancel; using core::vbAbortRetryIgnore; using core::vbYesNoCancel;
using core::vbYesNo; using core::vbRetryCancel; using core::vbCritical; using core::vbQuestion;
using core::vbExclamation; using core::vbInformation; using core::vbDefaultButton1;
using core::vbDefaultButton2; using core::vbDefaultButton3; using core::vbSystemModal;
using core::vbOK; using core::vbCancel; using core::vbAbort; using core::vbRetry; using core::vbIgnore;
using core::vbYes; using core::vbNo;

// What an object is; a backend switches on it and casts to the class named.
enum class Kind : std::uint8_t {
    Form,
    Label,          // windowless
    Shape,          // windowless
    TextBox,
    CommandButton,
    CheckBox,
    OptionButton,
    Frame,          // container
    PictureBox,     // container and drawing surface
    HScrollBar,     // class ScrollBar
    VScrollBar,     // class ScrollBar
    ComboBox,
    ListBox,
    Timer,          // no peer of its own: the backend runs a timer
    Menu,           // a menu of the menu bar, a sub-menu or an item; no geometry (class Menu)
    FileListBox,    // class FileListBox: a list box the runtime fills with a folder's file names
    WebBrowser,     // class WebBrowser: shows pages the runtime chooses (Backend::webLoad)
};
// True for the kinds drawn by their container and hit-tested by the runtime.
inline constexpr bool IsWindowless(Kind k) { return k == Kind::Label || k == Kind::Shape; }
// True for the kinds that hold other controls.
inline constexpr bool IsContainer(Kind k) { return k == Kind::Form || k == Kind::Frame || k == Kind::PictureBox; }

// A property (or group of properties) that changed; the backend reads the new values from the
// object itself.
enum class Prop : std::uint8_t {
    Geometry,       // Left, Top, Width, Height (forms: outer box in screen twips)
    Visible,        // controls only; forms are shown and hidden through Backend::showForm/hideForm
    Enabled,
    Caption,        // Caption of forms, labels, buttons, check and option buttons, frames
    Text,           // Text of text boxes and combo boxes (with SelStart/SelLength)
    Selection,      // SelStart/SelLength of a text box
    ForeColor,
    BackColor,      // BackColor, and Shape FillColor/BorderColor/FillStyle/BackStyle
    Font,
    ToolTipText,
    MousePointer,
    Value,          // check and option buttons, scroll bars
    Range,          // scroll bar Min, Max, SmallChange, LargeChange
    List,           // list and combo box items (added, removed, cleared)
    ListIndex,      // list and combo box selection
    Style,          // every style-like property: Alignment, BackStyle, BorderStyle, Style, MultiLine,
                    // ScrollBars, Locked, MaxLength, PasswordChar, Default, Cancel, Shape, ...
    ZOrder,         // the control's place among its siblings changed; a form: Form::lastZOrder()
    Image,          // a picture box's composed image changed (after drawing, Cls, resize)
    Checked,        // a menu item's check mark
    TopIndex,       // the first item a list box shows
    // forms only
    WindowState,
    TopMost,
    Owner,
    Icon,
    CloseBox,       // the close item was removed from / restored to the window menu
    TabIndex,
};

}  // namespace ui
