#!/usr/bin/python3
# fake_portal.py SCHEME: a settings portal of the test's own on the session bus that
# DBUS_SESSION_BUS_ADDRESS names, answering org.freedesktop.appearance color-scheme with SCHEME
# (0 none, 1 dark, 2 light). SIGUSR1 switches between dark and light and announces it with
# SettingChanged, as a desktop does when its player changes the preference.
import signal
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

PATH = "/org/freedesktop/portal/desktop"
INTERFACE = "org.freedesktop.portal.Settings"
XML = f"""<node><interface name="{INTERFACE}">
  <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="v" direction="out"/></method>
  <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
</interface></node>"""

scheme = int(sys.argv[1])
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def on_call(connection, sender, path, interface, method, parameters, invocation):
    group, key = parameters.unpack()
    if method != "Read" or (group, key) != ("org.freedesktop.appearance", "color-scheme"):
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "no such setting")
        return
    # As portals before version 2 answer: the value wrapped in one more variant.
    inner = GLib.Variant("v", GLib.Variant("u", scheme))
    invocation.return_value(GLib.Variant("(v)", (inner,)))


def switch():
    global scheme
    scheme = 2 if scheme == 1 else 1
    bus.emit_signal(None, PATH, INTERFACE, "SettingChanged",
                    GLib.Variant("(ssv)", ("org.freedesktop.appearance", "color-scheme",
                                           GLib.Variant("u", scheme))))
    return GLib.SOURCE_CONTINUE


node = Gio.DBusNodeInfo.new_for_xml(XML)
bus.register_object(PATH, node.interfaces[0], on_call, None, None)
loop = GLib.MainLoop()
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, switch)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: loop.quit())
Gio.bus_own_name_on_connection(bus, "org.freedesktop.portal.Desktop",
                               Gio.BusNameOwnerFlags.NONE,
                               lambda *_: print("ready", flush=True), None)
loop.run()
