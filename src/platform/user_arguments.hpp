#pragma once

#include <string>
#include <vector>

namespace game {

// The command-line arguments the desktop program was started with (none in the browser): settings find
// options such as "--server=" among them.
const std::vector<std::string>& user_arguments();
void set_user_arguments(std::vector<std::string> arguments);

}  // namespace game
