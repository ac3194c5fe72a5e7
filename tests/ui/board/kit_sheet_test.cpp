/*
 * Checks, on a small manifest written in the test, which dotted paths the kit sheet collects from
 * nested art entries.
 */
#include "ui/board/kit_sheet.hpp"

#include <gtest/gtest.h>

#include "base/json.hpp"

namespace game {
namespace {

TEST(KitSheet, FindsEveryEntryInManifestOrderWithChildrenAfterTheirParent) {
  // "pit" has no texture of its own, so only its children are listed. The number "count" and the
  // four resource tables give no paths.
  const std::optional<Value> manifest = parse_json(R"({
    "textures": {"a": {"path": "a.png"}}, "fonts": {}, "sounds": {}, "music": {},
    "objects": {"crate": {"texture": "a", "shadow": {"texture": "a"}, "w": 3},
                "pit": {"crack": {"texture": "a"}, "hole": {"texture": "a"}}},
    "floor": {"tile": {"texture": "a"}},
    "count": 3
  })");
  ASSERT_TRUE(manifest);
  EXPECT_EQ(KitSheet::entry_paths(*manifest->if_dict()),
            (std::vector<std::string>{"objects.crate", "objects.crate.shadow", "objects.pit.crack", "objects.pit.hole",
                                      "floor.tile"}));
}

}  // namespace
}  // namespace game
