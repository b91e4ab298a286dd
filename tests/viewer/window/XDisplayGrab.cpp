// Reading the X server's window tree and window contents through its own xcb connection.
#include "XDisplayGrab.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Talks to an X server over a short-lived xcb connection to find a top-level window by title and
// either copy its pixels or ask it to close. Both public functions take the same path: connect,
// search the root window's children, then act on the match, with the connection closing on return.
// Xcb replies are malloc'ed, so each goes straight into an owner that frees it, and a failed
// request shows up as a null reply that ends in an empty or false result.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> owned(Reply* reply) {
  return ReplyPointer<Reply>(reply, &std::free);
}

// The 1 asks for an existing atom only, so a name that no client has interned yet gives
// XCB_ATOM_NONE instead of creating it on the server.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const auto reply = owned(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string textProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  // The length is counted in 32-bit units, so 1024 reads at most 4096 bytes of a title.
  const auto reply = owned(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
      nullptr));
  // A property the window does not have comes back with format 0, so it ends here as an empty
  // string, as does one that does not hold bytes.
  if (!reply || reply->format != 8)
    return {};
  // The value has no terminating zero, so its length must be passed along.
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

bool isViewable(xcb_connection_t* connection, xcb_window_t window) {
  const auto reply = owned(xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, window), nullptr));
  return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<XWindowShot> grab(xcb_connection_t* connection, xcb_window_t window) {
  const auto geometry =
      owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  if (!geometry || geometry->depth != 24)
    return std::nullopt;
  const auto image =
      owned(xcb_get_image_reply(connection,
                                xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                              geometry->width, geometry->height, ~0u),
                                nullptr));
  const int bytes = image ? xcb_get_image_data_length(image.get()) : 0;
  // A failed image request leaves bytes at 0, which is less than any window needs, so the null
  // image is not touched below. A window of 800 x 600 must deliver 1,920,000 bytes.
  if (bytes < geometry->width * geometry->height * 4)
    return std::nullopt;
  // Depth 24 comes as 32 bits a pixel, blue first: what QImage calls RGB32.
  const QImage view(xcb_get_image_data(image.get()), geometry->width, geometry->height,
                    geometry->width * 4, QImage::Format_RGB32);
  // The view only borrows the reply's memory, which is freed on return, so the pixels must be
  // copied out.
  return XWindowShot{view.copy()};
}

// The mapped top-level window with that title, on connection.
std::optional<xcb_window_t> findTopWindow(xcb_connection_t* connection, const std::string& title) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const auto tree =
      owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr));
  if (!tree)
    return std::nullopt;
  const xcb_atom_t netName = atom(connection, "_NET_WM_NAME");
  // The array lies inside the tree reply, which must therefore outlive the loop.
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    const xcb_window_t window = children[i];
    // Unmapped windows are passed over before their titles are fetched. Either title property may
    // match, and the first match in the server's order wins.
    if (isViewable(connection, window) &&
        (textProperty(connection, window, netName) == title ||
         textProperty(connection, window, XCB_ATOM_WM_NAME) == title))
      return window;
  }
  return std::nullopt;
}

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

Connection connect(const std::string& display) {
  Connection connection(xcb_connect(display.c_str(), nullptr), &xcb_disconnect);
  // xcb_connect answers an object even when it fails, so the error state has to be asked for;
  // callers then test for null.
  if (xcb_connection_has_error(connection.get()) != 0)
    connection.reset();
  return connection;
}

}  // namespace

std::optional<XWindowShot> grabTopWindow(const std::string& display, const std::string& title) {
  const Connection connection = connect(display);
  if (!connection)
    return std::nullopt;
  const std::optional<xcb_window_t> window = findTopWindow(connection.get(), title);
  return window ? grab(connection.get(), *window) : std::nullopt;
}

bool closeTopWindow(const std::string& display, const std::string& title) {
  const Connection connection = connect(display);
  if (!connection)
    return false;
  const std::optional<xcb_window_t> window = findTopWindow(connection.get(), title);
  if (!window)
    return false;
  // What a window manager sends when the user closes a window.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = *window;
  message.type = atom(connection.get(), "WM_PROTOCOLS");
  message.data.data32[0] = atom(connection.get(), "WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  // A checked request waits for the server to take it before the connection goes.
  const xcb_void_cookie_t sent =
      xcb_send_event_checked(connection.get(), 0, *window, XCB_EVENT_MASK_NO_EVENT,
                             reinterpret_cast<const char*>(&message));
  xcb_generic_error_t* const error = xcb_request_check(connection.get(), sent);
  std::free(error);
  // True means that the server accepted the event, not that the window has closed.
  return error == nullptr;
}
