/*
 * Keeps windows out of the taskbar and ties owned windows to their owner, through Qt's transient
 * parent and, in a build with XCB running on X11, by writing the X window properties directly.
 * keepOutOfTaskbar appends the skip-taskbar state to the still unmapped native window, so it must
 * run before the window is first shown. setOwner sets Qt's transient parent and, for a window
 * already visible, also rewrites WM_TRANSIENT_FOR itself. Both create the native windows through
 * winId. Without an X11 connection the X parts return at once.
 */
#include "ui/qt/taskbar.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef ONDIVAR_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace ondivar::view {

#ifdef ONDIVAR_HAVE_XCB
namespace {

// Asks the server for the atom of that name and answers XCB_ATOM_NONE when no reply comes; the
// reply is allocated by xcb and freed here with free.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

}  // namespace
#endif

void keepOutOfTaskbar(QWidget& window) {
#ifdef ONDIVAR_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // No X11 connection, as offscreen or on Wayland: nothing to write.
    if (x11 == nullptr || x11->connection() == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());  // creates the native window, unmapped
    // The X server's names for the window states, asked once: they stay the same.
    static const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    static const xcb_atom_t skip = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    // Without both atoms no state is written, and the window keeps its taskbar button.
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) return;
    // Qt keeps the states it finds on an unmapped window when it maps it.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(connection);
#else
    (void)window;
#endif
}

void setOwner(QWidget& window, QWidget* owner) {
    // windowHandle has a window only once the native one exists, and the next line needs it for
    // both.
    window.winId();  // the native windows, so that they can be related
    if (owner != nullptr) owner->winId();
    window.windowHandle()->setTransientParent(owner != nullptr ? owner->windowHandle() : nullptr);
#ifdef ONDIVAR_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // A window not yet shown gets its transient parent from Qt when it is mapped; only a visible
    // one needs the property here.
    if (x11 == nullptr || x11->connection() == nullptr || !window.isVisible()) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (owner != nullptr) {
        const auto parent = static_cast<xcb_window_t>(owner->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                            &parent);
    } else {
        // No owner: the window stops being transient for any window.
        xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    // Sends the change now instead of with Qt's next requests.
    xcb_flush(connection);
#endif
}

}  // namespace ondivar::view
