#pragma once

#include <string>
#include <string_view>

#include "platform/node.hpp"

namespace game {

// The sound node: one for the whole process, under the root of the scene tree, named "Sfx". Screens never call
// it directly; they go through Snd.
class SoundNode : public Node {
 public:
  static constexpr std::string_view NAME = "Sfx";

  SoundNode() : Node(std::string(NAME)) {}

  // A sound role ("player_step", "denied") at its volume plus the offset in dB.
  virtual void play(std::string_view role, double offset_db) = 0;
  // A music name; the empty name stops the music.
  virtual void music(std::string_view name) = 0;
  virtual void set_muted(bool on) = 0;
};

// Every screen's way to sound: each call goes to the sound node of the tree that the calling node is in, and does
// nothing where there is no such node (tools, tests without sound).
class Snd {
 public:
  Snd() = delete;

  static void play(const Node& from, std::string_view role, double offset_db = 0.0);
  static void music(const Node& from, std::string_view name);
  static void set_muted(const Node& from, bool on);

 private:
  static SoundNode* node_of(const Node& from);
};

}  // namespace game
