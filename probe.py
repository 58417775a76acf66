import sys, subprocess
sys.path.insert(0, "/work/main/tests/desktop")
import by_ear as b
from by_ear_heat_exchange import STEPS
def focus(env):
    r = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], env=env, capture_output=True, text=True)
    a = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], env=env, capture_output=True, text=True)
    return r.stdout.strip() + " | active: " + a.stdout.strip() + a.stderr.strip()
old_hear = b.Walk.hear
def hear(self, what, *phrases, seconds=30):
    print("   X focus before check:", focus(self.env), flush=True)
    return old_hear(self, what, *phrases, seconds=seconds)
b.Walk.hear = hear
sys.exit(b.main(sys.argv[1], STEPS))
