// The sentences of hazards, enemies on the floor, duels and the ends of runs.
#include <fmt/format.h>

#include "core/bosses/necromancer.hpp"
#include "core/replay/event_words.hpp"
#include "core/replay/log_words.hpp"

namespace game::log_words {

namespace {

using Cues = std::vector<NarrationCue>;

// The direction words of a tell's beats, joined by blanks.
std::string dirs_words(const Dict& event) {
  std::string words;
  for (const Value& dir : array_at(event, "dirs")) {
    if (!words.empty()) words += ' ';
    words += dir_word(dir);
  }
  return words;
}

// One side of a clash: 3+4 = 7, 2+5-1 = 6.
std::string dice_text(const Value& dice, const Value& mod) {
  const int64_t modifier = small_int(mod);
  std::string text;
  // The sum starts at the modifier and the pips are added to it, while the text lists the pips
  // first. For dice 2 and 5 with modifier -1 the total runs -1, 1, 6 and the text ends as "2+5-1".
  int64_t total = modifier;
  if (const Array* items = dice.if_array()) {
    for (const Value& die : *items) {
      const int64_t pips = small_int(die);
      text += (text.empty() ? "" : "+") + fmt::format("{}", pips);
      total += pips;
    }
  }
  // The format writes the sign itself, so +2 and -1 need no separate joiner. A modifier of 0 is
  // left out, which gives "3+4 = 7" and not "3+4+0 = 7".
  if (modifier != 0) text += fmt::format("{:+}", modifier);
  return fmt::format("{} = {}", text, total);
}

// Serves two rows of the table, enemy_move and enemy_turn, and therefore takes the cue's kind from
// the event instead of a fixed string.
void step_words(const Dict& event, const NameMemory&, Cues& cues) {
  const std::string kind = text_at(event, "kind");
  // The chase flag outranks the kind: a chasing enemy "chases" in either event.
  const std::string_view verb = flag_at(event, "chase") ? "chases" : kind == "enemy_move" ? "moves" : "turns";
  const std::string step = fmt::format("{} {} {}", LogText::tag(text_at(event, "enemy_kind"), int_at(event, "id")),
                                       verb, dir_word(event.get("dir")));
  // Steps the hero cannot see go out at Trace::RAW instead of level 1 and are marked, so that the
  // ordinary detail log does not give away hidden enemies.
  if (flag_at(event, "visible")) return say(cues, 1, kind, step);
  say(cues, Trace::RAW, kind, step + " (unseen)");
}

// The enemy of a chase event as its sentences name it.
struct Chaser {
  // Gathers what the three chase rows share: name goes into the story sentences, tag and at into
  // the detail ones, and kind labels both cues.
  explicit Chaser(const Dict& event)
      : kind(text_at(event, "kind")),
        name(LogText::enemy_name(text_at(event, "enemy_kind"))),
        tag(LogText::tag(text_at(event, "enemy_kind"), int_at(event, "id"))),
        at(cell_text(event.get("at"))) {}

  std::string kind;
  std::string name;
  std::string tag;
  std::string at;
};

// Words a boss challenge by its slot and not by its QTE, since the slot tells what the hero is
// doing. Called from challenge once the slot is known to start with "boss_"; a slot with no
// sentence of its own falls through to the general one, which shows the slot as it stands.
std::string boss_challenge(const Dict& event, const NameMemory& names) {
  const std::string slot = text_at(event, "slot");
  const std::string name = name_of(names, int_at(event, "id"));
  const std::string qte = LogText::title_case(text_at(event, "qte"));
  if (slot == "boss_attack") return fmt::format("Attack {}: {} QTE", name, qte);
  if (slot == "boss_defend") return fmt::format("Parry: {} winds up a +{}", name, int_at(event, "grade"));
  if (slot == "boss_lock") {
    return fmt::format("The final Blade Lock: {} bears down with a +{}", name, int_at(event, "grade"));
  }
  if (slot == "boss_skill") return fmt::format("Skill on {}: {} QTE", name, qte);
  if (slot == "boss_edge") return "Catch the edge: " + dirs_words(event);
  return fmt::format("{} QTE for the {}", qte, slot);
}

std::string challenge(const Dict& event, const NameMemory& names) {
  const std::string qte = text_at(event, "qte");
  // Must stay ahead of the QTE tests. A boss_lock slot played as a parry would otherwise read
  // "Parry: ..." and lose its Blade Lock sentence.
  if (text_at(event, "slot").starts_with("boss_")) return boss_challenge(event, names);
  if (qte == Duel::QTE_TELL) return "Read the Tell: " + dirs_words(event);
  if (qte == Duel::QTE_PARRY) {
    return fmt::format("Parry: {} winds up a +{}", name_of(names, int_at(event, "id")), int_at(event, "grade"));
  }
  return fmt::format("{} QTE for the {}", LogText::title_case(qte), text_at(event, "slot"));
}

std::string_view hero_hit_opening(std::string_view source) {
  // The table is local, but the views in it point at string literals, so the one returned stays
  // valid. Keep the 9 in step with the rows: a larger number would add empty rows, and an empty
  // source would match them.
  constexpr std::array<std::pair<std::string_view, std::string_view>, 9> OPENINGS = {{
      {"arrow", "An arrow hits you"},
      {"wall_arrow", "A wall trap's arrow hits you"},
      {"elite", "The blast hits you"},
      {"trap", "The spikes hit you"},
      {"fall", "The fall hurts"},
      {"volley", "Halbrand's archers hit you"},
      {"bomb", "A bomb goes off on you"},
      {"poison", "The swamp burns"},
      {"edge", "You scrape down the rim"},
  }};
  return words_for(OPENINGS, source, "You are hit");
}

std::string loose_hit(const Dict& hit, const NameMemory& names) {
  const int64_t damage = int_at(hit, "damage");
  const std::string source = text_at(hit, "source");
  // Hits on an enemy are settled in this branch, which returns on each path; below it the target
  // is the hero.
  if (text_at(hit, "target") != "player") {
    const std::string seen = seen_name(names, int_at(hit, "id"));
    if (source == "throw") {
      // A rock stopped by armour is told without a number, so the reason is tested before the
      // sentence with the damage.
      if (text_at(hit, "reason") == "armour") return fmt::format("Your rock clangs off {}'s armour", seen);
      return fmt::format("Your rock hits {} for {}", seen, damage);
    }
    if (source == "bump") return fmt::format("You hit {} for {}", seen, damage);
    // "an enemy" goes through title_case only here, where it opens the sentence; in the sentences
    // above it stands in the middle.
    return fmt::format("{} takes {}", seen == "an enemy" ? LogText::title_case(seen) : seen, damage);
  }
  // The armor took the whole blow when there was damage but no HP was lost. Damage 3 with 0 lost
  // reads "An arrow hits you: your armor blocks it", and with 1 lost it reads "An arrow hits you:
  // you take 3". A critical hit is always given with its number.
  const bool absorbed = damage > 0 && int_at(hit, "lost") == 0 && !flag_at(hit, "crit");
  return std::string(hero_hit_opening(source)) +
         (absorbed ? std::string(": your armor blocks it") : fmt::format(": you take {}", damage));
}

std::string hit_points(const Dict& hit, const NameMemory& names) {
  std::string line = text_at(hit, "target") == "player" ? "You lose" : name_of(names, int_at(hit, "id")) + " loses";
  // Without a "lost" value the damage stands in for it. With 2 lost, 1 armor lost and 5 HP left
  // the line is "You lose 2 (armor -1), 5 HP left".
  line += fmt::format(" {}", int_at(hit, "lost", int_at(hit, "damage")));
  if (const int64_t armor = int_at(hit, "armor_lost"); armor > 0) line += fmt::format(" (armor -{})", armor);
  return line + fmt::format(", {} HP left", int_at(hit, "hp"));
}

// The two lines may show different numbers for one hit: the story gives the damage dealt, the
// detail the HP really lost after armor.
void hit_words(const Dict& event, const NameMemory& names, Cues& cues) {
  say(cues, 0, "hit", loose_hit(event, names));
  say(cues, 1, "hit", hit_points(event, names));
}

// The a_ values belong to whoever strikes and the d_ values to the other side, so the names swap
// with "by" while the dice keep their places.
void clash_words(const Dict& event, const NameMemory& names, Cues& cues) {
  const bool hero_strikes = text_at(event, "by") == "player";
  const std::string enemy = name_of(names, int_at(event, "id"));
  // The margin is taken from the event, not worked out from the two totals. A hero's 3+4 against
  // 2+5-1 with a margin of 1 reads "you 3+4 = 7 v" the enemy "2+5-1 = 6, margin +1", then the
  // band.
  say(cues, 1, "clash",
      fmt::format("Dice: {} {} v {} {}, margin {:+} → {}", hero_strikes ? "you" : enemy,
                  dice_text(event.get("a_dice"), event.get("a_mod")), hero_strikes ? enemy : "you",
                  dice_text(event.get("d_dice"), event.get("d_mod")), int_at(event, "margin"),
                  text_at(event, "band")));
}

std::string_view lock_words(std::string_view outcome) {
  if (outcome == "win") return "won";
  if (outcome == "draw") return "drawn";
  if (outcome == "lose") return "lost";
  return "?";
}

// Same scheme as the boss table: functions without captures, story at level 0, details at level 1.
// The chase rows label their cues through Chaser, the others with the row's own kind.
const EventWording WORDS[] = {
    {"enemy_move", step_words},
    {"enemy_turn", step_words},
    {"chase_start",
     [](const Dict& e, const NameMemory&, Cues& c) {
       const Chaser who(e);
       say(c, 0, who.kind, fmt::format("The {} gives chase", who.name));
       // The range comes from the rule's constant and not from the event, so the sentence follows
       // a change of the rule. The step count in chase_give_up is taken the same way.
       say(c, 1, who.kind,
           fmt::format("{} chases you from {} (you are within {} steps)", who.tag, who.at, Necromancer::CHASE_RANGE));
     }},
    {"chase_lost",
     [](const Dict& e, const NameMemory&, Cues& c) {
       const Chaser who(e);
       say(c, 0, who.kind, fmt::format("The {} loses you", who.name));
       say(c, 1, who.kind, fmt::format("{} lost you at {}: it patrols", who.tag, who.at));
     }},
    {"chase_give_up",
     [](const Dict& e, const NameMemory&, Cues& c) {
       const Chaser who(e);
       say(c, 0, who.kind, fmt::format("The {} gives up the chase", who.name));
       say(c, 1, who.kind,
           fmt::format("{} gives up at {} after {} steps: it patrols", who.tag, who.at, Necromancer::CHASE_TURNS));
     }},
    {"archer_alert", [](const Dict&, const NameMemory&, Cues& c) { say(c, 0, "archer_alert", "An archer spots you"); }},
    {"archer_calm",
     [](const Dict&, const NameMemory&, Cues& c) { say(c, 1, "archer_calm", "The archer loses sight of you"); }},
    {"shot",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "shot", fmt::format("The archer shoots {}", dir_word(e.get("dir"))));
     }},
    {"lane_warn",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // A missing count reads as 1, which gets "next turn"; the other wording is kept for 2 and
       // more and so needs no singular.
       const int64_t left = int_at(e, "left", 1);
       say(c, 1, "lane_warn",
           fmt::format("Wall traps arm {} lanes: {}", array_at(e, "lanes").size(),
                       left > 1 ? fmt::format("they fire in {} turns", left) : "they fire next turn"));
     }},
    {"wall_arrow",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "wall_arrow", fmt::format("A wall trap fires {}", dir_word(e.get("dir"))));
     }},
    {"death",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // The empty fallback marks a cause without words, and the sentence then drops the blank
       // too: "You died. Score 12".
       const std::string_view words = words_for(LogText::DEATH_WORDS, text_at(e, "cause"), {});
       say(c, 0, "death",
           fmt::format("You died{}{}. Score {}", words.empty() ? "" : " ", words, score_of(e.get("score"))));
     }},
    {"duel_start",
     [](const Dict& e, const NameMemory&, Cues& c) {
       const std::string name = LogText::enemy_name(text_at(e, "enemy_kind"));
       say(c, 0, "duel_start",
           fmt::format("{} {} to the {}: duel!", article(name, true), name, dir_word(e.get("dir"))));
     }},
    {"qte", [](const Dict& e, const NameMemory& n, Cues& c) { say(c, 1, "qte", challenge(e, n)); }},
    {"qte_result",
     [](const Dict& e, const NameMemory&, Cues& c) {
       const std::string qte = text_at(e, "qte");
       say(c, 1, "qte_result",
           fmt::format("{} graded {}", LogText::title_case(qte), LogText::grade_word(qte, int_at(e, "grade", -1))));
     }},
    {"tell_dodge", [](const Dict&, const NameMemory&, Cues& c) { say(c, 0, "tell_dodge", "You read the Tell: dodged"); }},
    {"windup",
     [](const Dict& e, const NameMemory& n, Cues& c) {
       say(c, 1, "windup",
           fmt::format("{} winds up a +{} strike{}", name_of(n, int_at(e, "id")), int_at(e, "grade"),
                       flag_at(e, "crit") ? ", a heavy" : ""));
     }},
    {"clash", clash_words},
    {"sure",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // A lucky draw is named first and hides the grade; otherwise the QTE's grade explains why
       // no dice were rolled.
       const std::string how = flag_at(e, "lucky")
                                   ? std::string("a lucky draw")
                                   : LogText::grade_head(text_at(e, "qte"), int_at(e, "grade", -1), {});
       say(c, 1, "sure",
           fmt::format("No dice: {} makes it a sure {}, {} damage", how, text_at(e, "band"), int_at(e, "damage")));
     }},
    {"skill",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "skill", fmt::format("The skill deals {}", int_at(e, "damage")));
     }},
    {"counter",
     [](const Dict& e, const NameMemory& n, Cues& c) {
       // Reads "by", the one who acts. The dodge row below reads "target" instead, because there
       // the one struck at does the dodging.
       say(c, 1, "counter",
           (text_at(e, "by") == "player" ? std::string("You") : name_of(n, int_at(e, "id"))) + " counters");
     }},
    {"dodge",
     [](const Dict& e, const NameMemory& n, Cues& c) {
       say(c, 1, "dodge",
           (text_at(e, "target") == "player" ? std::string("You") : name_of(n, int_at(e, "id"))) + " dodges");
     }},
    {"hit", hit_words},
    {"lock",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "lock", fmt::format("Blade Lock: {}", lock_words(text_at(e, "outcome"))));
     }},
    {"kill",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "kill", LogText::enemy_name(text_at(e, "enemy_kind")) + " slain");
     }},
    {"duel_end",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "duel_end", fmt::format("The duel ends ({})", text_at(e, "reason")));
     }},
    {"bank",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // Any reason other than "checkpoint" is told as the half kept on death. The amount is shown
       // as the event gives it and is not halved here.
       const bool checkpoint = text_at(e, "reason") == "checkpoint";
       say(c, 0, "bank",
           fmt::format("Banked {} coins ({})", int_at(e, "amount"), checkpoint ? "a checkpoint" : "half, on death"));
       say(c, 1, "bank", fmt::format("{} banked this run", int_at(e, "banked")));
     }},
    {"fight_won",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "fight_won", fmt::format("Fight won: {} is beaten", LogText::fight_words(e)));
     }},
    {"adventure_won",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "adventure_won",
           fmt::format("Adventure cleared! {} is beaten", LogText::enemy_name(text_at(e, "boss"))));
     }},
};

}  // namespace

// The span covers a static array, so it stays valid while the program runs.
std::span<const EventWording> fight_event_words() { return WORDS; }

}  // namespace game::log_words
