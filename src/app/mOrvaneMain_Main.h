#pragma once
// The program's entry: the session number, the decimal sign, the main frame, the welcome window
// and the file named on the command line.
#include <string>

class frmMDIOrvane;
class frmSplash;

namespace mOrvaneMain {

// The session number shown by the welcome window, 1 to 32767.
extern int SessionId;

// The decimal sign from the locale's text of 1.1: "." when its second character is a dot, ","
// for every other locale.
std::string DecimalSeparatorOf(const std::string& oneDotOne);
// The session number of a random r in [0, 1).
int SessionIdOf(double r);
// The path named on the command line (the platform's text after the program's own path):
// enclosing quotes (one pair or two) are dropped when present, an unquoted path is taken whole; "" when the text
// is shorter than 3 characters.
std::string CommandLinePath(const std::string& command);
// A path named on the command line made whole against the current folder ("" stays "").
std::string AbsolutePath(const std::string& path);

// Starts the program. oneDotOne is the locale's text of the number 1.1; the command line is the
// platform's. When it returns, the frame stays loaded (unless a second copy ended at once).
void Main(const std::string& oneDotOne);

// The windows Main made (nullptr when not loaded).
frmMDIOrvane* MainFrame();
frmSplash* Splash();
// Releases the windows Main made (the end of the program, or of a test).
void EndMain();

}  // namespace mOrvaneMain
