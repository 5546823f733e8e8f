#pragma once

namespace tk {
class TApplication;
}

namespace shell {

// Sets up the window set, runs the program until the title window closes
// and returns its exit code: 0 after a normal run, 1 when start-up failed
// (the failure has been reported to the player by then).
int runMnemora(tk::TApplication& app);

} // namespace shell
