// A test suite that shares one program, started on the committed data folder on 12 August 2007
// at site 0, between its tests (starting it reads every reference file).
#pragma once

#include <gtest/gtest.h>

#include "program/chart_scenes.h"
#include "test_paths.h"

namespace skyrond {

class SharedProgramTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = new scenes::SceneRun(scenes::StartAt(testing::DataFolder(), 2007, 8, 12));
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static ProgramState& State() { return *run_->state; }

 private:
  static inline scenes::SceneRun* run_ = nullptr;
};

}  // namespace skyrond
