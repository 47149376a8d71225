#include "platform/ui/wx/keys.h"

#include <wx/defs.h>

#include "platform/ui/types.h"

namespace ui::wx {

namespace {

// The OEM keys of the US layout, by the character they type with or without Shift.
int PunctuationCode(int c) {
    switch (c) {
    case ';': case ':': return 186;
    case '=': case '+': return 187;
    case ',': case '<': return 188;
    case '-': case '_': return 189;
    case '.': case '>': return 190;
    case '/': case '?': return 191;
    case '`': case '~': return 192;
    case '[': case '{': return 219;
    case '\\': case '|': return 220;
    case ']': case '}': return 221;
    case '\'': case '"': return 222;
    // Shifted digits are the digit keys.
    case '!': return '1';
    case '@': return '2';
    case '#': return '3';
    case '$': return '4';
    case '%': return '5';
    case '^': return '6';
    case '&': return '7';
    case '*': return '8';
    case '(': return '9';
    case ')': return '0';
    default: return 0;
    }
}

}  // namespace

int VirtualKeyCode(int k) {
    if (k >= 'A' && k <= 'Z') return k;
    if (k >= 'a' && k <= 'z') return k - 'a' + 'A';
    if (k >= '0' && k <= '9') return k;
    if (k >= WXK_F1 && k <= WXK_F24) return vbKeyF1 + (k - WXK_F1);
    if (k >= WXK_NUMPAD0 && k <= WXK_NUMPAD9) return vbKeyNumpad0 + (k - WXK_NUMPAD0);
    if (k >= WXK_NUMPAD_F1 && k <= WXK_NUMPAD_F4) return vbKeyF1 + (k - WXK_NUMPAD_F1);
    switch (k) {
    case WXK_BACK: return vbKeyBack;
    case WXK_TAB: case WXK_NUMPAD_TAB: return vbKeyTab;
    case WXK_RETURN: case WXK_NUMPAD_ENTER: return vbKeyReturn;
    case WXK_ESCAPE: return vbKeyEscape;
    case WXK_SPACE: case WXK_NUMPAD_SPACE: return vbKeySpace;
    case WXK_DELETE: case WXK_NUMPAD_DELETE: return vbKeyDelete;
    case WXK_INSERT: case WXK_NUMPAD_INSERT: return vbKeyInsert;
    case WXK_SHIFT: return vbKeyShift;
    case WXK_CONTROL: return vbKeyControl;
    case WXK_ALT: return vbKeyMenu;
    case WXK_PAUSE: return vbKeyPause;
    case WXK_CAPITAL: return vbKeyCapital;
    case WXK_CLEAR: case WXK_NUMPAD_BEGIN: return 12;
    case WXK_PAGEUP: case WXK_NUMPAD_PAGEUP: return vbKeyPageUp;
    case WXK_PAGEDOWN: case WXK_NUMPAD_PAGEDOWN: return vbKeyPageDown;
    case WXK_END: case WXK_NUMPAD_END: return vbKeyEnd;
    case WXK_HOME: case WXK_NUMPAD_HOME: return vbKeyHome;
    case WXK_LEFT: case WXK_NUMPAD_LEFT: return vbKeyLeft;
    case WXK_UP: case WXK_NUMPAD_UP: return vbKeyUp;
    case WXK_RIGHT: case WXK_NUMPAD_RIGHT: return vbKeyRight;
    case WXK_DOWN: case WXK_NUMPAD_DOWN: return vbKeyDown;
    case WXK_SELECT: return 41;
    case WXK_PRINT: return 42;
    case WXK_EXECUTE: return 43;
    case WXK_SNAPSHOT: return 44;
    case WXK_HELP: return 47;
    case WXK_WINDOWS_LEFT: return 91;
    case WXK_WINDOWS_RIGHT: return 92;
    case WXK_WINDOWS_MENU: case WXK_MENU: return 93;
    case WXK_MULTIPLY: case WXK_NUMPAD_MULTIPLY: return vbKeyMultiply;
    case WXK_ADD: case WXK_NUMPAD_ADD: return vbKeyAdd;
    case WXK_SEPARATOR: case WXK_NUMPAD_SEPARATOR: return 108;
    case WXK_SUBTRACT: case WXK_NUMPAD_SUBTRACT: return vbKeySubtract;
    case WXK_DECIMAL: case WXK_NUMPAD_DECIMAL: return vbKeyDecimal;
    case WXK_DIVIDE: case WXK_NUMPAD_DIVIDE: return vbKeyDivide;
    case WXK_NUMPAD_EQUAL: return 187;
    case WXK_NUMLOCK: return 144;
    case WXK_SCROLL: return 145;
    default: return PunctuationCode(k);
    }
}

int ShiftStateOf(const wxKeyboardState& s) {
    return (s.ShiftDown() ? vbShiftMask : 0) | (s.RawControlDown() ? vbCtrlMask : 0) | (s.AltDown() ? vbAltMask : 0);
}

}  // namespace ui::wx
