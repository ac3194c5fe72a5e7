/*
 * Holds one shared table of the moves allowed between play modes.
 */
#include "ui/play/play_mode.hpp"

namespace game {

namespace {

constexpr int32_t of(PlayMode mode) { return static_cast<int32_t>(mode); }

}  // namespace

const Fsm& play_mode_fsm() {
  using enum PlayMode;
  // The names follow the order of the enumerators, since of() numbers them. CARD has no row and is
  // reached only from DEATH_BEAT; QTE_PENDING and QTE_OPEN have no move to PAUSED.
  static const Fsm fsm(
      {"PLAY_IDLE", "ANIMATING", "QTE_PENDING", "QTE_OPEN", "SETTLING", "DEATH_BEAT", "PAUSED", "CARD"},
      {
          {of(PLAY_IDLE), {of(ANIMATING), of(QTE_PENDING), of(DEATH_BEAT), of(PAUSED)}},
          {of(ANIMATING), {of(PLAY_IDLE), of(QTE_PENDING), of(DEATH_BEAT), of(PAUSED)}},
          {of(QTE_PENDING), {of(QTE_OPEN), of(SETTLING), of(DEATH_BEAT)}},
          {of(QTE_OPEN), {of(SETTLING), of(QTE_PENDING), of(DEATH_BEAT)}},
          {of(SETTLING), {of(PLAY_IDLE), of(QTE_PENDING), of(DEATH_BEAT), of(PAUSED)}},
          {of(DEATH_BEAT), {of(CARD)}},
          {of(PAUSED), {of(PLAY_IDLE), of(ANIMATING), of(SETTLING)}},
      },
      of(PLAY_IDLE));
  return fsm;
}

}  // namespace game
