/*
 * Keeps the argument list in a function-local static, built on first use, so setting it replaces
 * what later readers see.
 */
#include "platform/user_arguments.hpp"

#include <utility>

namespace game {

namespace {

std::vector<std::string>& held() {
  static std::vector<std::string> arguments;
  return arguments;
}

}  // namespace

const std::vector<std::string>& user_arguments() { return held(); }

void set_user_arguments(std::vector<std::string> arguments) { held() = std::move(arguments); }

}  // namespace game
