#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/error_log.hpp"
#include "platform/user_documents.hpp"
#include "temp_folder.hpp"
#include "ui/state/profile.hpp"
#include "ui/state/settings.hpp"
#include "ui/state/web.hpp"

namespace game::testkit {

// A user data folder of the test's own, fresh settings and profile, and the error log kept.
class SavedState : public ::testing::Test {
 protected:
  SavedState() {
    UserDocuments::set_root(folder.path().string());
    Settings::reset_process();
    Settings::debug_build = false;
    Profile::check_stats = {};
    Profile::load_profile(true);
  }
  ~SavedState() override {
    Web::test_params().clear();
    Settings::reset_process();
    UserDocuments::set_root("");
    Profile::load_profile(true);
  }

  std::string stored(std::string_view name) const { return UserDocuments::read(name); }

  TempFolder folder;
  ErrorLogCapture log;
};

}  // namespace game::testkit
