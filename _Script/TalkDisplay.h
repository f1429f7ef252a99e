#pragma once
#include <functional>
#include <string>
#include <vector>

#include "_Script/TalkLine.h"
#include "platform/scene/Controller.h"

namespace ll {

// The talk balloon, as every conversation shows its lines (at home and on
// outings): a line typed piece by piece (English) or character by character
// (Russian), a question with its two answers, the answer chosen. Every line
// runs on one typing sequence: a new line, an answer or closing the balloon
// stops the one running.
//
// The conversation that owns the balloon says how the character stands while
// a line is typed and after it (`setPose`), and which marker makes a Russian
// line a question.
class TalkDisplay : public Controller {
 public:
  using Pose = std::function<void(bool talking)>;

  void bind(Fields& f) override;

  void setPose(Pose pose) { pose_ = std::move(pose); }
  // A talk line: a question when its markup says so.
  void talk(const std::string& line, float speed, char russianMarker);
  // A plain line (furnishings, pets, the playground): never a question.
  void say(const std::string& line, float speed);

  void choiceBtn(int n);  // the answer buttons, 1 and 2
  void closeTalkBoon();

  int choiceNum = 0;  // the answer chosen last

 private:
  void show(const std::string& line, bool canAsk, char russianMarker);
  void type(Task typing);
  void beginTyping();
  void endTyping();
  void pose(bool talking);
  Task typePieces(std::vector<std::string> pieces);
  // Types a question piece by piece, then offers its two answers.
  Task typeQuestion(std::vector<std::string> pieces, std::string label1, std::string label2);
  Task choiceTextRun(int n);

  float speedF = 0.03f;
  std::vector<std::string> testText_cut;
  talkline::EnglishQuestion question_;
  talkline::RussianQuestion questionRu_;

  GameObject *talkButton_ = nullptr, *balloon_ = nullptr, *balloonText_ = nullptr, *balloonClose_ = nullptr;
  GameObject *questionBack_ = nullptr, *answerArea_ = nullptr, *answer1Text_ = nullptr, *answer2Text_ = nullptr;
  Pose pose_;
  SequenceHandle typing_;
};

}  // namespace ll
