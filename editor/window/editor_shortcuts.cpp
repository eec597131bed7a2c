// The main window's keyboard shortcuts: a table of key, modifiers and the command it runs.
// A key with a toolbar button runs that button's very handler, so both always do the same.
#include <gdk/gdkkeysyms.h>
#include <gtkmm/notebook.h>

#include "support/editor_state.h"
#include "window/tolva_editor.h"

namespace {

// Each row pairs a key with the exact modifiers that must be held. A capture-free lambda converts
// to the plain function pointer in `command`.
struct Shortcut {
    guint keyval;  // lower case for letters
    GdkModifierType modifiers;
    void (*command)(TolvaEditor&);
};

constexpr GdkModifierType kNoModifier = {};
constexpr GdkModifierType kCtrl = GDK_CONTROL_MASK;
constexpr auto kCtrlShift = static_cast<GdkModifierType>(GDK_CONTROL_MASK | GDK_SHIFT_MASK);

// Rows are tried in order and the first match wins, so Ctrl+S and Ctrl+Shift+S stay apart only
// through their modifiers.
const Shortcut kShortcuts[] = {
    {GDK_KEY_n, kCtrl, [](TolvaEditor& window) { window.on_new_file_clicked(); }},
    {GDK_KEY_o, kCtrl, [](TolvaEditor& window) { window.on_open_clicked(); }},
    {GDK_KEY_s, kCtrl, [](TolvaEditor& window) { window.on_save_clicked(); }},
    {GDK_KEY_s, kCtrlShift, [](TolvaEditor& window) { window.on_save__all_clicked(); }},
    {GDK_KEY_w, kCtrl, [](TolvaEditor& window) { window.on_close_file_clicked(); }},
    {GDK_KEY_q, kCtrl, [](TolvaEditor& window) { window.Quit(); }},
    {GDK_KEY_Page_Up, kCtrl, [](TolvaEditor&) { notebook->prev_page(); }},
    {GDK_KEY_Page_Down, kCtrl, [](TolvaEditor&) { notebook->next_page(); }},
    {GDK_KEY_f, kCtrl, [](TolvaEditor& window) { window.Finder().ShowFind(); }},
    {GDK_KEY_g, kCtrl, [](TolvaEditor& window) { window.Finder().ShowGoToLine(); }},
    {GDK_KEY_F7, kNoModifier, [](TolvaEditor& window) { window.on_build_clicked(); }},
    {GDK_KEY_F5, kNoModifier, [](TolvaEditor& window) { window.on_start_clicked(); }},
    {GDK_KEY_F8, kNoModifier, [](TolvaEditor& window) { window.GoToNextReport(); }},
};

}  // namespace

bool TolvaEditor::HandleShortcut(guint keyval, GdkModifierType state) {
    // Lowering makes Ctrl+Shift+S arrive as s with Shift, so it matches the lower-case row. Caps
    // Lock is not among the kept modifiers, so it leaves a letter shortcut working.
    const guint key = gdk_keyval_to_lower(keyval);
    const auto modifiers =
        static_cast<GdkModifierType>(state & (GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK));
    for (const Shortcut& shortcut : kShortcuts) {
        if (shortcut.keyval != key || shortcut.modifiers != modifiers) continue;
        shortcut.command(*this);
        return true;
    }
    // False lets the key go on to the widget that has the focus.
    return false;
}
