"""A real screen reader on the test's desktop: Orca, speaking Russian through
speech-dispatcher and espeak-ng into a silent PulseAudio sink, with what it
says read live from its debug log (its "SPEECH OUTPUT:" lines).

Everything it needs is set up in a scratch folder of its own (home, runtime
and configuration folders, a Russian locale, Orca's preferences), inside the
X session and session bus that run_desktop_test.sh gives the test. The
processes it starts are ended by stop().

Orca refuses to start while another Orca of the same user runs anywhere on
the machine (it looks for a process named «orca»), and `orca --replace`
would end the other one. So when the test runs as root, Orca starts in a
process space of its own (`unshare --pid --fork --mount-proc`), where no
other Orca is seen; otherwise the test waits, at most OTHER_ORCA_WAIT
seconds, for any other Orca of the user to end. start() says which."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# What Orca's script is started through: its debug file opened line-buffered,
# so that every line it would say is in the file as soon as it is said (the
# stock Orca keeps the file buffered until it ends).
ORCA_WRAPPER = r'''
import builtins, runpy, sys
log = sys.argv.pop(1)
real_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, 1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
'''

# One utterance: its text (which may run over several lines) between quotes,
# then the voice it is said in, to the end of the line.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?\[?\{[^{}\n]*\}\]?$", re.S | re.M)

# How long a test that cannot have a process space of its own waits for
# another Orca of the same user to end.
OTHER_ORCA_WAIT = 240

TOOLS = ["orca", "speech-dispatcher", "pulseaudio", "gsettings", "localedef", "xdotool"]


def missing_tools():
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if not os.path.exists("/usr/share/i18n/locales/ru_RU"):
        missing.append("the ru_RU locale source (locales)")
    if not os.path.exists("/usr/lib/speech-dispatcher-modules/sd_espeak-ng"):
        missing.append("speech-dispatcher-espeak-ng")
    return missing


class ScreenReader:
    def __init__(self):
        self.scratch = tempfile.mkdtemp(prefix="kalorin-ear-")
        self.log = os.path.join(self.scratch, "orca.log")
        self.processes = []
        self.read_upto = 0
        self.log_offset = 0
        self.pending = ""
        self.said = []
        self.env = self._environment()

    def _environment(self):
        s = self.scratch
        folders = {name: os.path.join(s, name) for name in ("home", "runtime", "config", "data", "cache", "locale")}
        for path in folders.values():
            os.makedirs(path, mode=0o700, exist_ok=True)
        os.chmod(folders["runtime"], 0o700)
        env = dict(os.environ)
        env.update(HOME=folders["home"], XDG_RUNTIME_DIR=folders["runtime"], XDG_CONFIG_HOME=folders["config"],
                   XDG_DATA_HOME=folders["data"], XDG_CACHE_HOME=folders["cache"], LOCPATH=folders["locale"],
                   LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8", LANGUAGE="ru")
        env.pop("QT_QPA_PLATFORM", None)
        subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8", os.path.join(folders["locale"], "ru_RU.UTF-8")],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        speechd = os.path.join(folders["config"], "speech-dispatcher")
        os.makedirs(speechd, exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w", encoding="utf-8") as conf:
            conf.write('AudioOutputMethod "pulse"\nDefaultModule espeak-ng\nDefaultLanguage "ru"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n')
        return env

    def _spawn(self, command, log_name):
        out = open(os.path.join(self.scratch, log_name), "w", encoding="utf-8")
        process = subprocess.Popen(command, env=self.env, stdout=out, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        self.processes.append(process)
        return process

    @staticmethod
    def own_process_space():
        """The command that starts a process in a process space of its own, or
        None where that cannot be had (not root, or no unshare)."""
        if os.geteuid() != 0 or shutil.which("unshare") is None:
            return None
        command = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
        probe = subprocess.run(command + ["true"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        return command if probe.returncode == 0 else None

    @staticmethod
    def other_orcas():
        found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True,
                               check=False)
        return found.stdout.split()

    def apart_from_other_orcas(self):
        """The command Orca is started through so that another Orca on the
        machine does not stop it; waits for the others to end where there is
        no process space of its own. Returns (command, how), or (None, why)
        when another Orca has not ended within OTHER_ORCA_WAIT seconds."""
        command = self.own_process_space()
        if command:
            return command, "Orca runs in a process space of its own (unshare --pid --fork --mount-proc)"
        end = time.monotonic() + OTHER_ORCA_WAIT
        while self.other_orcas():
            if time.monotonic() >= end:
                return None, "another Orca of this user ran for %d seconds; this test's Orca cannot start" % (
                    OTHER_ORCA_WAIT)
            time.sleep(1)
        return [], "Orca runs beside no other: the test waited for any other Orca of this user to end"

    def start(self):
        """Starts the sound sink, the accessibility switches and Orca; returns
        once Orca has spoken its greeting (or False after a long wait)."""
        apart, how = self.apart_from_other_orcas()
        print("     " + how)
        if apart is None:
            return False
        self._spawn(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                     "-L", "module-null-sink sink_name=nullsink", "-L", "module-native-protocol-unix",
                     "-L", "module-always-sink"], "pulseaudio.log")
        self._wait_for_file(os.path.join(self.env["XDG_RUNTIME_DIR"], "pulse", "native"), 20)
        for key, value in (("org.gnome.desktop.interface", "toolkit-accessibility"),
                           ("org.gnome.desktop.a11y.applications", "screen-reader-enabled")):
            subprocess.run(["gsettings", "set", key, value, "true"], env=self.env, check=False,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi.log")
        prefs = os.path.join(self.scratch, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        self._spawn(apart + ["/usr/bin/python3", "-c", ORCA_WRAPPER, self.log, "-u", prefs, "--debug-file", self.log],
                    "orca.out")
        started = self.wait_for_speech(lambda said: len(said) > 0, 60) is not None
        self.settle()
        return started

    @staticmethod
    def _wait_for_file(path, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end and not os.path.exists(path):
            time.sleep(0.1)

    def _poll(self):
        """Reads what the log has gained since the last poll, whole lines only."""
        try:
            with open(self.log, "rb") as f:
                f.seek(self.log_offset)
                chunk = f.read()
        except FileNotFoundError:
            return
        end = chunk.rfind(b"\n") + 1
        if end == 0:
            return
        self.log_offset += end
        self.pending += chunk[:end].decode("utf-8", errors="replace")
        # An utterance may run over several lines: parse up to the last one
        # that ends one.
        matches = list(SPEECH.finditer(self.pending))
        if matches:
            self.said.extend(m.group(1) for m in matches)
            self.pending = self.pending[matches[-1].end():]
        elif len(self.pending) > 1_000_000:
            self.pending = self.pending[-100_000:]

    def speech(self):
        """Everything Orca has said so far, one utterance an item."""
        self._poll()
        return list(self.said)

    def wait_for_speech(self, predicate, seconds=30):
        """Waits until what Orca has said since the last read satisfies
        `predicate`; returns it (and marks it read), or None after `seconds`."""
        end = time.monotonic() + seconds
        while True:
            self._poll()
            new = self.said[self.read_upto:]
            if predicate(new):
                self.read_upto = len(self.said)
                return new
            if time.monotonic() >= end:
                return None
            time.sleep(0.1)

    def settle(self, quiet=0.7, seconds=10):
        """Waits until Orca's log has stopped growing for `quiet` seconds (at
        most `seconds`), then marks all it said as read."""
        end = time.monotonic() + seconds
        last, since = -1, time.monotonic()
        while time.monotonic() < end:
            size = os.path.getsize(self.log) if os.path.exists(self.log) else 0
            if size != last:
                last, since = size, time.monotonic()
            elif time.monotonic() - since >= quiet:
                break
            time.sleep(0.1)
        self._poll()
        self.read_upto = len(self.said)

    def tail(self, name, lines=20):
        """The last lines a process started here wrote."""
        try:
            with open(os.path.join(self.scratch, name), encoding="utf-8", errors="replace") as f:
                return "\n".join(f.read().splitlines()[-lines:])
        except FileNotFoundError:
            return "(nothing)"

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
