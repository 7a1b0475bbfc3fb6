#!/usr/bin/python3
"""A desktop's settings portal on the session bus, answering with the settings it is given:
org.freedesktop.portal.Settings as GNOME's, KDE's and other desktops' portals offer it, so that a
program can be run under a desktop's preferences without that desktop.

    settings_portal.py READY_FD SETTINGS_JSON

SETTINGS_JSON maps namespaces to keys and values: booleans, strings, and integers (sent as
uint32, as the portal's own keys are). Writes one line on READY_FD once the name is owned, and
serves until it is killed."""

import json
import os
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadAll">
      <arg type="as" name="namespaces" direction="in"/>
      <arg type="a{sa{sv}}" name="value" direction="out"/>
    </method>
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""


def variant(value):
    if isinstance(value, bool):
        return GLib.Variant("b", value)
    if isinstance(value, int):
        return GLib.Variant("u", value)
    return GLib.Variant("s", value)


def matches(namespace, patterns):
    return not patterns or any(
        namespace == p or (p.endswith("*") and namespace.startswith(p[:-1])) for p in patterns)


def main():
    ready_fd, settings = int(sys.argv[1]), json.loads(sys.argv[2])
    loop = GLib.MainLoop()

    def call(connection, sender, path, interface, method, params, invocation):
        if method == "ReadAll":
            (patterns,) = params.unpack()
            found = {ns: {k: variant(v) for k, v in keys.items()}
                     for ns, keys in settings.items() if matches(ns, patterns)}
            invocation.return_value(GLib.Variant("(a{sa{sv}})", (found,)))
        else:
            ns, key = params.unpack()
            if key not in settings.get(ns, {}):
                invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                             "Requested setting not found")
                return
            invocation.return_value(GLib.Variant("(v)", (variant(settings[ns][key]),)))

    def get_property(connection, sender, path, interface, name):
        return GLib.Variant("u", 1)

    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    bus.register_object("/org/freedesktop/portal/desktop", node.interfaces[0], call,
                        get_property, None)

    def acquired(*_):
        os.write(ready_fd, b"ready\n")
        os.close(ready_fd)

    Gio.bus_own_name_on_connection(bus, "org.freedesktop.portal.Desktop",
                                   Gio.BusNameOwnerFlags.NONE, acquired, lambda *_: loop.quit())
    loop.run()


if __name__ == "__main__":
    main()
