// A test suite that shares one program between its tests (starting it reads every reference
// file): started on the committed data folder on a date at a site of the locality list, by
// default on 12 August 2007 at site 0.
#pragma once

#include <gtest/gtest.h>

#include "program/chart_scenes.h"
#include "test_paths.h"

namespace skyrond {

template <int Year, int Month, int Day, int Site>
class SharedProgramAt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = new scenes::SceneRun(scenes::StartAt(testing::DataFolder(), Year, Month, Day, Site));
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static ProgramState& State() { return *run_->state; }

 private:
  static inline scenes::SceneRun* run_ = nullptr;
};

using SharedProgramTest = SharedProgramAt<2007, 8, 12, 0>;

}  // namespace skyrond
