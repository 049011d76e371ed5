// The refusal screen as words, for whole-run tests that look for messages
// wherever the screen broke them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The screen's words: every run of blanks and line ends as one blank, so that
// a message reads whole wherever the screen broke it.
inline std::string screen_words(const std::string& screen) {
  std::string words;
  for (const char c : screen) {
    if (c != ' ' && c != '\r' && c != '\n') {
      words += c;
    } else if (!words.empty() && words.back() != ' ') {
      words += ' ';
    }
  }
  return words;
}

// Whether each text stands on the screen (as screen words), each after the
// one before; a failure names the first that does not and shows the screen.
inline ::testing::AssertionResult words_in_order(const std::string& screen,
                                                 const std::vector<std::string>& texts) {
  const std::string words = screen_words(screen);
  std::size_t from = 0;
  for (const std::string& text : texts) {
    const std::size_t at = words.find(text, from);
    if (at == std::string::npos) {
      return ::testing::AssertionFailure() << "not found in order: " << text << "\n" << screen;
    }
    from = at + text.size();
  }
  return ::testing::AssertionSuccess();
}
