# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop session of the test's own for tabrix-pc: an X server (Xvfb, on a display it
picks itself), the openbox window manager, a D-Bus session bus and the accessibility bus
with its registry, a fresh HOME, and the keys a user types (xdotool). Nothing of the
machine's own session is touched, so tests may run side by side.

A test calls need_programs() first: a program that is missing skips the test (exit 77),
except under CI, whose machine installs them all (scripts/packages.sh), where it fails."""
import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
PROGRAMS = ["Xvfb", "openbox", "xdotool", "dbus-daemon"]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def need_programs(extra=(), modules=()):
    missing = [p for p in list(PROGRAMS) + list(extra) if shutil.which(p) is None]
    if not os.path.exists(BUS_LAUNCHER):
        missing.append(BUS_LAUNCHER)
    for module in modules:
        if importlib.util.find_spec(module) is None:
            missing.append("python module " + module)
    if missing:
        print("needs " + ", ".join(missing), file=sys.stderr)
        sys.exit(1 if os.environ.get("CI") == "true" else SKIP)


class Session:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="tabrix-x-")
        self.processes = []
        self.app = None
        self.env = dict(os.environ)
        home = os.path.join(self.folder, "home")
        run = os.path.join(self.folder, "run")
        self.work = os.path.join(self.folder, "work")
        for folder in (home, os.path.join(home, ".config", "Tabrix-PC"), run, self.work):
            os.makedirs(folder, exist_ok=True)
        os.chmod(run, 0o700)
        self.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_RUNTIME_DIR=run, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        NO_AT_BRIDGE="0", GTK_A11Y="atspi")
        # The window speaks English, whatever language the machine's session has: the
        # tests look for its texts.
        self.env["LC_ALL"] = "C.UTF-8"
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS",
                     "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER", "LANGUAGE"):
            self.env.pop(name, None)
        # The notice about the missing desktop software was shown before.
        with open(os.path.join(home, ".config", "Tabrix-PC", "Tabrix_PC.ini"), "w") as ini:
            ini.write("[Notices]\nDesktopSoftwareMissing=shown\n")

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _start(self):
        # The X server writes the display it chose to the pipe.
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                   "1280x1024x24", "-nolisten", "tcp"],
                                  pass_fds=[write], stderr=subprocess.DEVNULL)
        self.processes.append(server)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("the X server did not start")
            number += chunk
        os.close(read)
        self.env["DISPLAY"] = ":" + number.decode().strip()
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, env=self.env)
        self.processes.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        # The launcher starts the accessibility bus and its registry in its own group.
        self.processes.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                                               env=self.env, stderr=subprocess.DEVNULL,
                                               start_new_session=True))
        self.processes.append(subprocess.Popen(["openbox"], env=self.env,
                                               stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        # pyatspi, imported later, finds the buses through this process's environment.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_RUNTIME_DIR"):
            os.environ[name] = self.env[name]
        self._wait_for(lambda: self.run(["xdotool", "getdisplaygeometry"], check=False) == 0,
                       "the X server")
        time.sleep(0.5)

    def _wait_for(self, ready, what, seconds=20):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if ready():
                return
            time.sleep(0.1)
        raise RuntimeError(what + " did not come up")

    def run(self, argv, check=True):
        result = subprocess.run(argv, env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        if check and result.returncode != 0:
            raise RuntimeError(" ".join(argv) + " failed")
        return result.returncode

    def output(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True).stdout

    def start_app(self, program, *arguments):
        self.log = open(os.path.join(self.folder, "app.log"), "w")
        self.app = subprocess.Popen([program, *arguments], cwd=self.work, env=self.env,
                                    stdout=self.log, stderr=subprocess.STDOUT)

    def window(self, title_regex, seconds=15):
        """The id of the visible window whose title matches, once it shows."""
        found = []

        def look():
            ids = self.output(["xdotool", "search", "--onlyvisible", "--name", title_regex])
            found[:] = ids.split()
            return bool(found)

        self._wait_for(look, "a window named " + title_regex, seconds)
        return found[-1]

    def focus(self, window):
        self.run(["xdotool", "windowactivate", "--sync", window], check=False)
        self.run(["xdotool", "windowfocus", "--sync", window], check=False)
        time.sleep(0.3)

    def keys(self, *keys):
        self.run(["xdotool", "key", "--delay", "80", *keys])
        time.sleep(0.3)

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "60", text])
        time.sleep(0.3)

    def shot(self, path):
        if shutil.which("import"):
            self.run(["import", "-window", "root", path], check=False)

    def app_log(self):
        path = os.path.join(self.folder, "app.log")
        return open(path).read() if os.path.exists(path) else ""

    def stop_app(self):
        if self.app and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(5)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()

    def close(self):
        self.stop_app()
        for process in reversed(self.processes):
            if process.args[0] == BUS_LAUNCHER:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)
