#pragma once
// StringBuilder: collects text in memory. A new builder holds "", and nothing
// empties it again; appending is amortised constant time.

#include <string>
#include <string_view>

class StringBuilder {
 public:
  void Append(std::u16string_view text) { text_.append(text); }
  void AppendLine(std::u16string_view text) {  // the text and CR LF
    text_.append(text);
    text_.append(u"\r\n");
  }
  const std::u16string& ToString() const { return text_; }

 private:
  std::u16string text_;
};
