/*
 * Turns a skill node into the dictionary record that the table check reads: an empty effect or add
 * is left out, while the two lists of needs are written even when empty.
 */
#include "core/rules/skill_node.hpp"

namespace game {

namespace {

Array texts(const std::vector<std::string>& ids) { return Array(ids.begin(), ids.end()); }

}  // namespace

Dict SkillNode::to_dict() const {
  Dict record{{"id", id},       {"track", track}, {"chain", chain}, {"price", price},
              {"title", title}, {"rune", rune},   {"desc", desc}};
  if (!effect.empty()) record.set("effect", effect);
  if (!add.empty()) record.set("add", add);
  record.set("needs_all", texts(needs_all));
  record.set("needs_any", texts(needs_any));
  record.set("capstone", capstone);
  record.set("pos", pos);
  return record;
}

}  // namespace game
