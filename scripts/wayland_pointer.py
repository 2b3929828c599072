#!/usr/bin/env python3
"""A mouse for a wlroots compositor that has none, for scripts/wayland-check.sh.

A headless compositor has no input devices, so its seat offers no pointer and
the game never sees a press. This client adds one through the compositor's
virtual-pointer protocol (zwlr_virtual_pointer_manager_v1), speaking the
Wayland wire format itself so that it needs nothing but Python. It reads one
command a line from standard input and answers "ok" once the compositor has
handled it; it says "ready" first, once the compositor has the pointer:

    move X Y W H   put the pointer at (X, Y) of a layout W x H logical pixels
    press          press the left button
    release        release it

Usage: WAYLAND_DISPLAY=... XDG_RUNTIME_DIR=... wayland_pointer.py
"""
import os
import socket
import struct
import sys
import time

BTN_LEFT = 0x110


class Connection:
    def __init__(self):
        name = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
        path = name if name.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], name)
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.next_id = 2  # 1 is the display
        self.buffer = b""
        self.globals = {}  # interface -> (name, version)
        self.done = set()  # callbacks that have fired

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, target, opcode, args=b""):
        size = 8 + len(args)
        self.sock.sendall(struct.pack("=II", target, size << 16 | opcode) + args)

    @staticmethod
    def string(text):
        data = text.encode() + b"\0"
        return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)

    def roundtrip(self):
        """Waits until the compositor has handled every request sent so far."""
        callback = self.new_id()
        self.send(1, 0, struct.pack("=I", callback))  # wl_display.sync
        while callback not in self.done:
            self.read_event()

    def read_event(self):
        while len(self.buffer) < 8:
            self.receive()
        sender, word = struct.unpack_from("=II", self.buffer)
        size, opcode = word >> 16, word & 0xFFFF
        while len(self.buffer) < size:
            self.receive()
        body, self.buffer = self.buffer[8:size], self.buffer[size:]
        if sender == 1 and opcode == 0:  # wl_display.error
            _, code = struct.unpack_from("=II", body)
            message = body[12:].split(b"\0")[0].decode()
            raise SystemExit(f"wayland error {code}: {message}")
        if sender == self.registry and opcode == 0:  # wl_registry.global
            name, length = struct.unpack_from("=II", body)
            interface = body[8 : 8 + length - 1].decode()
            (version,) = struct.unpack_from("=I", body, 8 + length + (-length % 4))
            self.globals[interface] = (name, version)
        elif sender > 1 and opcode == 0 and size == 12 and sender != self.registry:
            self.done.add(sender)  # wl_callback.done

    def receive(self):
        chunk = self.sock.recv(65536)
        if not chunk:
            raise SystemExit("the compositor closed the connection")
        self.buffer += chunk


def main():
    c = Connection()
    c.registry = c.new_id()
    c.send(1, 1, struct.pack("=I", c.registry))  # wl_display.get_registry
    c.roundtrip()
    interface = "zwlr_virtual_pointer_manager_v1"
    if interface not in c.globals:
        raise SystemExit("the compositor offers no virtual pointer")
    name, _ = c.globals[interface]
    manager = c.new_id()
    c.send(c.registry, 0, struct.pack("=I", name) + c.string(interface) + struct.pack("=II", 1, manager))
    pointer = c.new_id()
    c.send(manager, 0, struct.pack("=II", 0, pointer))  # create_virtual_pointer, the default seat
    c.roundtrip()
    print("ready", flush=True)
    start = time.monotonic()
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        now = int((time.monotonic() - start) * 1000) & 0xFFFFFFFF
        if words[0] == "move":
            x, y, w, h = (int(v) for v in words[1:5])
            c.send(pointer, 1, struct.pack("=IIIII", now, x, y, w, h))  # motion_absolute
        elif words[0] in ("press", "release"):
            c.send(pointer, 2, struct.pack("=III", now, BTN_LEFT, words[0] == "press"))
        else:
            print("unknown", flush=True)
            continue
        c.send(pointer, 4)  # frame
        c.roundtrip()
        print("ok", flush=True)


if __name__ == "__main__":
    main()
