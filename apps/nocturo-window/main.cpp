// nocturo-window: the whole of `nocturo` with the window back end linked in. `nocturo` hands a
// run that wants a window to this program, so that its sky report and scripted sessions load
// neither SDL nor OpenGL; run on its own it does all that `nocturo` does.
#include <string>
#include <vector>

#include "WindowCommand.hpp"
#include "drivers/NocturoMain.hpp"

int main(int argc, char** argv) {
  return nocturo::nocturoMain(std::vector<std::string>(argv + 1, argv + argc), nocturo::runWindowCommand);
}
