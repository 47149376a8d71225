/*
 * Reaches GTK, GDK, GLib and Pango at run time by looking their C functions up with dlsym among
 * the libraries already loaded, casting each to a signature declared here, so nothing compiles
 * against GTK's headers. Each entry point resolves its own functions, most caching them in
 * function-local statics on the first call. It does nothing, or returns a neutral value, when a
 * symbol or a handle is missing, and without __WXGTK__ every function reduces to that neutral
 * path. ForceX11Backend belongs before GTK starts and LoadCompactStyle after it. Menu bar commands
 * hand GLib heap-allocated Activation records that GLib deletes when the signal connection goes
 * away.
 */
#include "platform/ui/wx/gtk_glue.h"

#include <wx/defs.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace ui::wx {

namespace {

// Controls keep their padding small and drop the theme's minimum sizes, so a 270-twip text box
// (18 pixels) or a 300-twip button shows whole at its given size. Check and option marks keep a
// size that fits a 13-pixel row.
constexpr const char kCompactCss[] = R"css(
button, entry, spinbutton, combobox, combobox button, combobox entry, checkbutton, radiobutton,
togglebutton, scrollbar, scrollbar slider, scrollbar button, notebook tab, label, frame, list, row,
treeview, textview, text {
  min-height: 0;
  min-width: 0;
}
button, togglebutton, combobox button {
  padding: 0 4px;
}
entry, spinbutton entry, combobox entry {
  padding: 0 2px;
}
checkbutton, radiobutton {
  padding: 0;
}
check, radio {
  min-width: 12px;
  min-height: 12px;
  margin: 0 3px 0 0;
  padding: 0;
}
list row, treeview.view {
  padding: 0 2px;
}
/* The rows of our lists (CompactListRows marks them): no space between them, and no room kept
   for a tree's expander, which would make every row at least 18 pixels tall. */
treeview.compact-rows {
  -GtkTreeView-vertical-separator: 0;
  -GtkTreeView-expander-size: 0;
}
/* The scroll bars of list boxes and multi-line text boxes look like the classic ones: always
   shown, arrow buttons at both ends, a square thumb. */
scrollbar {
  -GtkScrollbar-has-backward-stepper: 1;
  -GtkScrollbar-has-forward-stepper: 1;
  -GtkRange-slider-width: 14;
  -GtkRange-stepper-size: 14;
  background-color: #e6e4e0;
  border: 1px solid #c8c4bc;
}
scrollbar slider {
  min-width: 12px;
  min-height: 12px;
  margin: 0;
  border-radius: 0;
  border: 1px solid #8c8880;
  background-color: #d4d0c8;
}
scrollbar button {
  min-width: 12px;
  min-height: 12px;
  padding: 0;
  border-radius: 0;
  border: 1px solid #a8a49c;
  background-color: #d4d0c8;
  -gtk-icon-source: none;
}
scrollbar.horizontal button.down { -gtk-icon-source: -gtk-icontheme("pan-end-symbolic"); }
scrollbar.horizontal button.up { -gtk-icon-source: -gtk-icontheme("pan-start-symbolic"); }
scrollbar.vertical button.down { -gtk-icon-source: -gtk-icontheme("pan-down-symbolic"); }
scrollbar.vertical button.up { -gtk-icon-source: -gtk-icontheme("pan-up-symbolic"); }
frame > border {
  margin: 0;
}
/* A separator of a menu: an etched line. */
menu separator {
  min-height: 0;
  margin: 4px 1px;
  border-top: 1px solid #a0a0a0;
  border-bottom: 1px solid #ffffff;
  background: none;
}
/* Menu items may carry a check mark: without one they show nothing, as classic menus do. */
menu menuitem check:not(:checked) {
  -gtk-icon-source: none;
  background: none;
  border-color: transparent;
  box-shadow: none;
}
)css";

#ifdef __WXGTK__
// Searches the global scope of the process (RTLD_DEFAULT), so only libraries already loaded, such
// as the GTK that wxWidgets links, are found; an unknown name gives a null F, which every caller
// tests before calling, and the cast relies on F matching the C function's signature.
template <class F>
F Lookup(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_DEFAULT, name));
}

// A node of GLib's doubly linked list, as GTK's calls return them.
struct List {
    // Mirrors GList's field order (data, next, prev) so lists that GTK returns can be walked
    // through this struct; only data and next are read here.
    void* data;
    List* next;
    List* prev;
};
#endif

}  // namespace

// Hands out the same static null-terminated array that LoadCompactStyle passes to GTK, so a test
// sees exactly what is loaded.
const char* CompactStyleSheet() { return kCompactCss; }

// The last argument 1 overwrites a GDK_BACKEND already in the environment, so a backend the user
// chose is replaced as well.
void ForceX11Backend() {
#ifdef __WXGTK__
    ::setenv("GDK_BACKEND", "x11", 1);
#endif
}

bool OpenDefaultDisplay(int attempts, int pauseMs) {
#ifdef __WXGTK__
    using Open = void* (*)(const char*);
    using Manager = void* (*)();
    using SetDefault = void (*)(void*, void*);
    auto open = Lookup<Open>("gdk_display_open");
    auto manager = Lookup<Manager>("gdk_display_manager_get");
    auto setDefault = Lookup<SetDefault>("gdk_display_manager_set_default_display");
    if (!open || !manager || !setDefault) return true;   // the toolkit opens it itself
    // With attempts 3 and pauseMs 200 the first try runs at once and the next two each follow a
    // 200 ms pause, with no pause after the last failure; attempts of 0 or less make no try and
    // return false.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        if (void* display = open(nullptr)) {
            // Registers the new connection as the display manager's default, the one later GDK
            // calls without a display argument use.
            setDefault(manager(), display);
            return true;
        }
    }
    return false;
#else
    (void)attempts;
    (void)pauseMs;
    return true;
#endif
}

bool LoadCompactStyle(std::string* whyNot) {
#ifdef __WXGTK__
    // GTK is loaded by wxWidgets already; the few calls are looked up rather than compiled
    // against GTK's headers, which the wxWidgets development package does not bring.
    using NewProvider = void* (*)();
    using LoadFromData = int (*)(void* provider, const char* data, long length, void** error);
    using DefaultScreen = void* (*)();
    using AddProvider = void (*)(void* screen, void* provider, unsigned priority);
    auto newProvider = reinterpret_cast<NewProvider>(::dlsym(RTLD_DEFAULT, "gtk_css_provider_new"));
    auto loadFromData = reinterpret_cast<LoadFromData>(::dlsym(RTLD_DEFAULT, "gtk_css_provider_load_from_data"));
    auto defaultScreen = reinterpret_cast<DefaultScreen>(::dlsym(RTLD_DEFAULT, "gdk_screen_get_default"));
    auto addProvider =
        reinterpret_cast<AddProvider>(::dlsym(RTLD_DEFAULT, "gtk_style_context_add_provider_for_screen"));
    // All four functions are needed; whyNot is written only when the caller passed one, on this
    // and every later failure.
    if (!newProvider || !loadFromData || !defaultScreen || !addProvider) {
        if (whyNot) *whyNot = "GTK 3 style functions not found";
        return false;
    }
    // Null when no display is open yet, for instance before GTK has initialised.
    void* screen = defaultScreen();
    if (!screen) {
        if (whyNot) *whyNot = "no GDK screen";
        return false;
    }
    void* provider = newProvider();
    // Length -1 tells GTK the sheet is null-terminated; the null error pointer means GTK's parse
    // message is dropped and only the fixed reason below reaches the caller.
    if (!loadFromData(provider, kCompactCss, -1, nullptr)) {
        if (whyNot) *whyNot = "GTK refused the compact style sheet";
        return false;
    }
    // Above the theme (200) and the user's settings (400): GTK_STYLE_PROVIDER_PRIORITY_APPLICATION.
    addProvider(screen, provider, 600);
    return true;   // the screen keeps the provider for the life of the program
#else
    (void)whyNot;
    return true;
#endif
}

void UseClassicBehaviour() {
#ifdef __WXGTK__
    // A static is resolved once for the whole process, so a function missing on the first call is
    // never looked up again.
    static auto settings = Lookup<void* (*)()>("gtk_settings_get_default");
    static auto set = Lookup<void (*)(void*, const char*, ...)>("g_object_set");
    if (settings && set)
        if (void* s = settings())
            set(s, "gtk-entry-select-on-focus", 0, "gtk-primary-button-warps-slider", 0, "gtk-enable-animations", 0,
                "gtk-menu-images", 1, static_cast<void*>(nullptr));
#endif
}

// Only window is checked: a null owner goes on to GTK, which then removes the transient-for link.
void SetTransientFor(void* window, void* owner) {
#ifdef __WXGTK__
    static auto set = Lookup<void (*)(void*, void*)>("gtk_window_set_transient_for");
    if (set && window) set(window, owner);
#else
    (void)window;
    (void)owner;
#endif
}

void RealizeWindow(void* window) {
#ifdef __WXGTK__
    static auto realize = Lookup<void (*)(void*)>("gtk_widget_realize");
    if (window && realize) realize(window);
#else
    (void)window;
#endif
}

// The type check means a handle of any other widget kind, such as a multi-line text view, is left
// unchanged instead of being passed to a GtkEntry call; codePoint is a Unicode code point, e.g. 42
// for an asterisk.
void SetInvisibleChar(void* entry, unsigned codePoint) {
#ifdef __WXGTK__
    static auto isEntry = Lookup<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    static auto entryType = Lookup<unsigned long (*)()>("gtk_entry_get_type");
    static auto set = Lookup<void (*)(void*, unsigned)>("gtk_entry_set_invisible_char");
    if (entry && isEntry && entryType && set && isEntry(entry, entryType())) set(entry, codePoint);
#else
    (void)entry;
    (void)codePoint;
#endif
}

// Adds the compact-rows style class to the tree view and zeroes the vertical padding of each cell
// renderer in each column, then asks GTK to measure the view again.
void CompactListRows(void* list) {
#ifdef __WXGTK__
    static auto isA = Lookup<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    static auto treeViewType = Lookup<unsigned long (*)()>("gtk_tree_view_get_type");
    static auto binType = Lookup<unsigned long (*)()>("gtk_bin_get_type");
    static auto child = Lookup<void* (*)(void*)>("gtk_bin_get_child");
    static auto styleContext = Lookup<void* (*)(void*)>("gtk_widget_get_style_context");
    static auto addClass = Lookup<void (*)(void*, const char*)>("gtk_style_context_add_class");
    static auto nColumns = Lookup<unsigned (*)(void*)>("gtk_tree_view_get_n_columns");
    static auto column = Lookup<void* (*)(void*, int)>("gtk_tree_view_get_column");
    static auto cells = Lookup<List* (*)(void*)>("gtk_cell_layout_get_cells");
    static auto getPadding = Lookup<void (*)(void*, int*, int*)>("gtk_cell_renderer_get_padding");
    static auto setPadding = Lookup<void (*)(void*, int, int)>("gtk_cell_renderer_set_padding");
    static auto freeList = Lookup<void (*)(List*)>("g_list_free");
    static auto resize = Lookup<void (*)(void*)>("gtk_widget_queue_resize");
    // All thirteen functions must resolve; if any is missing the list keeps its look.
    if (!list || !isA || !treeViewType || !binType || !child || !styleContext || !addClass || !nColumns || !column ||
        !cells || !getPadding || !setPadding || !freeList || !resize)
        return;
    void* view = list;
    // The handle may be a scrolled window (a GtkBin) holding the tree view, so one level down is
    // tried only when the handle itself is not a tree view.
    if (!isA(view, treeViewType()) && isA(view, binType())) view = child(view);
    if (!view || !isA(view, treeViewType())) return;
    // Matches the treeview.compact-rows rule of the style sheet, which takes effect only once
    // LoadCompactStyle has loaded it.
    addClass(styleContext(view), "compact-rows");
    for (unsigned c = 0, n = nColumns(view); c < n; ++c) {
        // GTK returns a newly allocated list whose renderers stay owned by the column, so only the
        // list itself is freed below.
        List* renderers = cells(column(view, static_cast<int>(c)));
        for (List* r = renderers; r; r = r->next) {
            int x = 0, y = 0;
            getPadding(r->data, &x, &y);
            // Keeps the horizontal padding and zeroes the vertical one, which applies above and
            // below the text: padding (2, 2) becomes (2, 0) and each row loses 4 pixels.
            setPadding(r->data, x, 0);
        }
        freeList(renderers);
    }
    // Without a queued resize the rows keep the height measured before the padding and class
    // changed.
    resize(view);
#else
    (void)list;
#endif
}

// Gives the GdkCursorType that GDK reports, or -1 when the handle or the function is missing.
int CursorKind(void* cursor) {
#ifdef __WXGTK__
    static auto cursorType = Lookup<int (*)(void*)>("gdk_cursor_get_cursor_type");
    return cursor && cursorType ? cursorType(cursor) : -1;
#else
    (void)cursor;
    return -1;
#endif
}

// Outputs are zeroed first so they hold a defined value on every early return; both pointers must
// be non-null. Each minimum is asked for separately, and the shared natural value is discarded.
void MinimumSize(void* widget, int* width, int* height) {
    *width = *height = 0;
#ifdef __WXGTK__
    static auto preferredWidth = Lookup<void (*)(void*, int*, int*)>("gtk_widget_get_preferred_width");
    static auto preferredHeight = Lookup<void (*)(void*, int*, int*)>("gtk_widget_get_preferred_height");
    if (!widget || !preferredWidth || !preferredHeight) return;
    int natural = 0;
    preferredWidth(widget, width, &natural);
    preferredHeight(widget, height, &natural);
#else
    (void)widget;
#endif
}

// The loop keeps the last visible modal window in GTK's list of toplevels; the returned pointer
// carries no reference of its own and is valid only while that window exists.
void* FrontModalWindow() {
#ifdef __WXGTK__
    static auto list = Lookup<List* (*)()>("gtk_window_list_toplevels");
    static auto freeList = Lookup<void (*)(List*)>("g_list_free");
    static auto visible = Lookup<int (*)(void*)>("gtk_widget_get_visible");
    static auto modal = Lookup<int (*)(void*)>("gtk_window_get_modal");
    if (!list || !freeList || !visible || !modal) return nullptr;
    List* all = list();
    void* front = nullptr;
    for (List* l = all; l; l = l->next)
        if (visible(l->data) && modal(l->data)) front = l->data;
    // Only the list is freed: the toplevels themselves are not referenced by it.
    freeList(all);
    return front;
#else
    return nullptr;
#endif
}

bool WindowIsActive(void* window) {
#ifdef __WXGTK__
    static auto active = Lookup<int (*)(void*)>("gtk_window_is_active");
    // True only for a non-null handle, a resolved function and a nonzero answer from GTK.
    return window && active && active(window);
#else
    (void)window;
    return false;
#endif
}

void PresentWindow(void* window) {
#ifdef __WXGTK__
    static auto present = Lookup<void (*)(void*)>("gtk_window_present");
    if (window && present) present(window);
#else
    (void)window;
#endif
}

// Only GtkDialog instances get the cancel response; any other window passed in is ignored.
void CancelDialog(void* window) {
#ifdef __WXGTK__
    static auto isA = Lookup<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    static auto dialogType = Lookup<unsigned long (*)()>("gtk_dialog_get_type");
    static auto response = Lookup<void (*)(void*, int)>("gtk_dialog_response");
    const int cancel = -6;   // GTK_RESPONSE_CANCEL
    if (window && isA && dialogType && response && isA(window, dialogType())) response(window, cancel);
#else
    (void)window;
#endif
}

namespace {
#ifdef __WXGTK__
// Null until the widget is realized, so the window calls below do nothing on a window that has
// never been realized.
void* GdkWindowOf(void* widget) {
    static auto get = Lookup<void* (*)(void*)>("gtk_widget_get_window");
    return widget && get ? get(widget) : nullptr;
}

// What runs when a menu item is activated, with its data; freed with the connection.
struct Activation {
    // Called with data each time the connected signal fires.
    void (*run)(void* data);
    // Not owned: deleting the Activation leaves it alone.
    void* data;
};
// Shaped as an activate handler, (item, user data); the item is not needed.
void RunActivation(void*, void* activation) {
    auto* a = static_cast<Activation*>(activation);
    a->run(a->data);
}
// A click on the item: the bar takes a quick click as opening it only (it waits for a second one
// before choosing an item without a menu); a command runs at once.
int RunOnRelease(void* item, void*, void* activation) {
    // The item's parent is the menu bar; deactivating that shell closes the bar before the command
    // runs, as the header promises.
    static auto parent = Lookup<void* (*)(void*)>("gtk_widget_get_parent");
    static auto deactivate = Lookup<void (*)(void*)>("gtk_menu_shell_deactivate");
    if (parent && deactivate)
        if (void* bar = parent(item)) deactivate(bar);
    RunActivation(item, activation);
    // Returning 1 (TRUE) marks the button release as handled, so GTK stops passing it on to
    // further handlers.
    return 1;
}
// Shaped as a GClosureNotify; GLib calls it once when the connection is removed or the item is
// destroyed, so each Activation lives exactly as long as its handler.
void FreeActivation(void* activation, void*) { delete static_cast<Activation*>(activation); }
#endif
}  // namespace

void SetDecorated(void* window, bool decorated) {
#ifdef __WXGTK__
    static auto set = Lookup<void (*)(void*, int)>("gtk_window_set_decorated");
    if (window && set) set(window, decorated ? 1 : 0);
#else
    (void)window;
    (void)decorated;
#endif
}

void SetWindowFunctions(void* window, bool move, bool resize, bool minimize, bool maximize, bool close) {
#ifdef __WXGTK__
    static auto set = Lookup<void (*)(void*, unsigned)>("gdk_window_set_functions");
    void* gdk = GdkWindowOf(window);
    if (!gdk || !set) return;
    // GDK_FUNC_RESIZE 2, MOVE 4, MINIMIZE 8, MAXIMIZE 16, CLOSE 32.
    unsigned f = (resize ? 2u : 0u) | (move ? 4u : 0u) | (minimize ? 8u : 0u) | (maximize ? 16u : 0u) | (close ? 32u : 0u);
    set(gdk, f);
#else
    (void)window;
    (void)move;
    (void)resize;
    (void)minimize;
    (void)maximize;
    (void)close;
#endif
}

void RaiseWindow(void* window) {
#ifdef __WXGTK__
    static auto raise = Lookup<void (*)(void*)>("gdk_window_raise");
    // Acts on the GDK window directly, so the stacking changes without a focus change; an
    // unrealized window is left alone.
    if (void* gdk = GdkWindowOf(window); gdk && raise) raise(gdk);
#else
    (void)window;
#endif
}

void LowerWindow(void* window) {
#ifdef __WXGTK__
    static auto lower = Lookup<void (*)(void*)>("gdk_window_lower");
    if (void* gdk = GdkWindowOf(window); gdk && lower) lower(gdk);
#else
    (void)window;
#endif
}

void SetSubmenu(void* menuItem, void* menu) {
#ifdef __WXGTK__
    static auto set = Lookup<void (*)(void*, void*)>("gtk_menu_item_set_submenu");
    // A null menu is passed on to GTK, which detaches the item's current submenu.
    if (menuItem && set) set(menuItem, menu);
#else
    (void)menuItem;
    (void)menu;
#endif
}

// Each connection gets its own Activation because each FreeActivation deletes the record it was
// given; one shared record would be deleted twice. Calling this again for the same item adds a
// second pair of handlers.
void MakeMenuBarCommand(void* menuItem, void (*onChoose)(void* data), void* data) {
#ifdef __WXGTK__
    using Connect = unsigned long (*)(void*, const char*, void*, void*, void (*)(void*, void*), int);
    static auto connect = Lookup<Connect>("g_signal_connect_data");
    if (!menuItem || !connect) return;
    // Flags 0 connect a normal handler that receives the Activation as its last argument.
    connect(menuItem, "activate", reinterpret_cast<void*>(RunActivation), new Activation{onChoose, data}, FreeActivation, 0);
    connect(menuItem, "button-release-event", reinterpret_cast<void*>(RunOnRelease), new Activation{onChoose, data},
            FreeActivation, 0);
#else
    (void)menuItem;
    (void)onChoose;
    (void)data;
#endif
}

bool SetMenuItemFace(void* menuItem, void* pixbuf) {
#ifdef __WXGTK__
    static auto child = Lookup<void* (*)(void*)>("gtk_bin_get_child");
    static auto remove = Lookup<void (*)(void*, void*)>("gtk_container_remove");
    static auto add = Lookup<void (*)(void*, void*)>("gtk_container_add");
    static auto newImage = Lookup<void* (*)(void*)>("gtk_image_new_from_pixbuf");
    static auto setAlign = Lookup<void (*)(void*, int)>("gtk_widget_set_halign");
    static auto show = Lookup<void (*)(void*)>("gtk_widget_show");
    if (!menuItem || !pixbuf || !child || !remove || !add || !newImage || !setAlign || !show) return false;
    // The image is made before the old child is removed, so a failure here leaves the item's text
    // in place.
    void* image = newImage(pixbuf);
    if (!image) return false;
    // A menu item is a GtkBin and holds one child, so its label has to go before the image can be
    // added.
    if (void* old = child(menuItem)) remove(menuItem, old);
    setAlign(image, 1);   // GTK_ALIGN_START: at the left, as the item's text would be
    add(menuItem, image);
    // A newly created widget stays hidden until shown, even inside a shown item.
    show(image);
    return true;
#else
    (void)menuItem;
    (void)pixbuf;
    return false;
#endif
}

void SetBoldLabel(void* menuItem) {
#ifdef __WXGTK__
    static auto child = Lookup<void* (*)(void*)>("gtk_bin_get_child");
    static auto isA = Lookup<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    static auto labelType = Lookup<unsigned long (*)()>("gtk_label_get_type");
    static auto newList = Lookup<void* (*)()>("pango_attr_list_new");
    static auto weight = Lookup<void* (*)(int)>("pango_attr_weight_new");
    static auto insert = Lookup<void (*)(void*, void*)>("pango_attr_list_insert");
    static auto setAttributes = Lookup<void (*)(void*, void*)>("gtk_label_set_attributes");
    static auto unref = Lookup<void (*)(void*)>("pango_attr_list_unref");
    if (!menuItem || !child || !isA || !labelType || !newList || !weight || !insert || !setAttributes || !unref) return;
    void* label = child(menuItem);
    // Does nothing when the child is not a label, e.g. after SetMenuItemFace put an image there.
    if (!label || !isA(label, labelType())) return;
    void* list = newList();
    // pango_attr_list_insert takes ownership of the weight attribute, so it is not freed
    // separately.
    insert(list, weight(700));   // PANGO_WEIGHT_BOLD
    setAttributes(label, list);
    // The label keeps its own reference to the list, so dropping ours leaves the bold text in
    // place.
    unref(list);
#else
    (void)menuItem;
#endif
}

void PopDownMenu(void* menu) {
#ifdef __WXGTK__
    static auto popdown = Lookup<void (*)(void*)>("gtk_menu_popdown");
    if (menu && popdown) popdown(menu);
#else
    (void)menu;
#endif
}

void ShiftPopupMenu(void* menu, double fraction) {
#ifdef __WXGTK__
    static auto toplevel = Lookup<void* (*)(void*)>("gtk_widget_get_toplevel");
    static auto width = Lookup<int (*)(void*)>("gtk_widget_get_allocated_width");
    static auto position = Lookup<void (*)(void*, int*, int*)>("gtk_window_get_position");
    static auto move = Lookup<void (*)(void*, int, int)>("gtk_window_move");
    if (!menu || !toplevel || !width || !position || !move) return;
    void* window = toplevel(menu);
    int x = 0, y = 0;
    position(window, &x, &y);
    // Reads the allocated width, so the menu must already be shown and sized. Example: a menu 121
    // pixels wide at x 500 with fraction 0.5 moves to 500 - 60 = 440, the product being truncated.
    move(window, x - static_cast<int>(width(window) * fraction), y);
#else
    (void)menu;
    (void)fraction;
#endif
}

bool WidgetScreenBox(void* widget, int* x, int* y, int* width, int* height) {
#ifdef __WXGTK__
    // Laid out like GtkAllocation (x, y, width, height as ints) so GTK can fill it; only the size
    // is used.
    struct Allocation {
        int x, y, width, height;
    };
    static auto mapped = Lookup<int (*)(void*)>("gtk_widget_get_mapped");
    static auto toplevel = Lookup<void* (*)(void*)>("gtk_widget_get_toplevel");
    static auto translate = Lookup<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates");
    static auto origin = Lookup<int (*)(void*, int*, int*)>("gdk_window_get_origin");
    static auto allocation = Lookup<void (*)(void*, Allocation*)>("gtk_widget_get_allocation");
    // An unmapped widget has no screen position, and then no output is written.
    if (!widget || !mapped || !toplevel || !translate || !origin || !allocation || !mapped(widget)) return false;
    void* top = toplevel(widget);
    void* gdk = GdkWindowOf(top);
    int tx = 0, ty = 0, ox = 0, oy = 0;
    // Fails when the two widgets share no common ancestor or the toplevel is not realized.
    if (!gdk || !translate(widget, top, 0, 0, &tx, &ty)) return false;
    origin(gdk, &ox, &oy);
    Allocation a{};
    allocation(widget, &a);
    *x = ox + tx;
    *y = oy + ty;
    *width = a.width;
    *height = a.height;
    return true;
#else
    (void)widget;
    (void)x;
    (void)y;
    (void)width;
    (void)height;
    return false;
#endif
}

void SyncDisplay() {
#ifdef __WXGTK__
    static auto display = Lookup<void* (*)()>("gdk_display_get_default");
    static auto sync = Lookup<void (*)(void*)>("gdk_display_sync");
    // Does nothing while no default display is open.
    if (display && sync)
        if (void* d = display()) sync(d);
#endif
}

}  // namespace ui::wx
