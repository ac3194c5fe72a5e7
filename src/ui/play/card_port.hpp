#pragma once

#include <string>
#include <utility>

#include "base/value.hpp"
#include "platform/vec2.hpp"

namespace game {

// What the play scene and the input router ask of the end-of-run score card.
class CardPort {
 public:
  virtual ~CardPort() = default;

  // Shows the summary (a score card record with the scene's extras) and clears the held button.
  virtual void show_card(const Dict& card) = 0;
  virtual void hide_card() = 0;
  virtual bool visible() const = 0;
  // Shown long enough that restart and menu may act.
  virtual bool armed() const = 0;
  // The record shown; empty while hidden.
  virtual const Dict& card() const = 0;
  // "restart", "menu", "copy" or nothing under a point; nothing while hidden.
  virtual std::string button_at(Vec2 point) const = 0;
  // The button drawn pressed, set by the input router.
  virtual const std::string& held() const = 0;
  virtual void set_held(std::string button) = 0;
  virtual void show_copied() = 0;
};

// A card with no drawing and no buttons: it keeps the record it was shown and counts as armed at once.
class NullCard : public CardPort {
 public:
  void show_card(const Dict& card) override {
    card_ = card;
    held_.clear();
    visible_ = true;
  }
  void hide_card() override {
    card_ = {};
    held_.clear();
    visible_ = false;
  }
  bool visible() const override { return visible_; }
  bool armed() const override { return visible_; }
  const Dict& card() const override { return card_; }
  std::string button_at(Vec2) const override { return {}; }
  const std::string& held() const override { return held_; }
  void set_held(std::string button) override { held_ = std::move(button); }
  void show_copied() override {}

 private:
  Dict card_;
  std::string held_;
  bool visible_ = false;
};

}  // namespace game
