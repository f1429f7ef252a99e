/*
 * Runs the tests with SDL_ttf started; gtest owns and deletes the environment.
 */
#include <gtest/gtest.h>

#include "tests/desktop/desktop_fixture.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new lltest::TtfEnvironment);
  return RUN_ALL_TESTS();
}
