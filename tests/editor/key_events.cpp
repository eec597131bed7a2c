// Builds each key event with the keyboard device and the hardware key code of the key, as
// the input method and key bindings need them.
#include "key_events.h"

// Dispatches whatever the default main context has ready, without blocking, until an iteration
// finds nothing, so the handlers and idle work the key caused have run on return.
void RunPendingEvents() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

void SendKey(Gtk::Window& window, guint keyval, GdkEventType type, GdkModifierType state) {
    GdkEvent* event = gdk_event_new(type);
    // The event keeps its own reference to the window; gdk_event_free below releases it.
    event->key.window = GDK_WINDOW(g_object_ref(window.get_window()->gobj()));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    event->key.state = state;
    GdkDisplay* display = gdk_window_get_display(event->key.window);
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    // Only the first keymap entry is used. When the keyval has no entry, the key code and group
    // stay zero and nothing is freed.
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys,
                                          &count)) {
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        event->key.group = static_cast<guint8>(keys[0].group);
        g_free(keys);
    }
    // Input methods and key bindings look at the event's device, so it is set to the seat's
    // keyboard.
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gtk_main_do_event(event);
    gdk_event_free(event);
    RunPendingEvents();
}

void PressAndRelease(Gtk::Window& window, guint keyval, GdkModifierType state) {
    SendKey(window, keyval, GDK_KEY_PRESS, state);
    SendKey(window, keyval, GDK_KEY_RELEASE, state);
}

void TypeKeys(Gtk::Window& window, const std::string& text) {
    for (const char c : text) {
        // The cast keeps bytes above 127 from turning negative; each byte is then taken as a
        // Unicode code point.
        PressAndRelease(window, gdk_unicode_to_keyval(static_cast<guchar>(c)));
    }
}
