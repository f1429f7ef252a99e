/*
 * Types a line into the balloon and switches the buttons around it. show picks the language branch
 * and decides between plain line and question, then type hands the matching coroutine to the one
 * sequence handle. A plain line goes from beginTyping to endTyping; a question stops at its two
 * answers, and choiceBtn later types the chosen one from the question still held here.
 */
#include "_Script/TalkDisplay.h"

#include "platform/scene/Fields.h"

namespace ll {

void TalkDisplay::bind(Fields& f) {
  talkButton_ = f.object("talkButton");
  balloon_ = f.object("balloon");
  balloonText_ = f.object("balloonText");
  balloonClose_ = f.object("balloonClose");
  questionBack_ = f.object("questionBack");
  answerArea_ = f.object("answerArea");
  answer1Text_ = f.object("answer1Text");
  answer2Text_ = f.object("answer2Text");
  for (auto [o, name] : {std::pair{balloonText_, "balloonText"}, {answer1Text_, "answer1Text"},
                         {answer2Text_, "answer2Text"}})
    if (o && !o->text()) f.error(name, "needs a text");
}

void TalkDisplay::pose(bool talking) {
  if (pose_) pose_(talking);
}

void TalkDisplay::talk(const std::string& line, float speed, char russianMarker) {
  speedF = speed;
  show(line, true, russianMarker);
}

void TalkDisplay::say(const std::string& line, float speed) {
  speedF = speed;
  show(line, false, 0);
}

void TalkDisplay::show(const std::string& line, bool canAsk, char russianMarker) {
  // The markup is read per language: English is cut at '/' and typed one piece per step, while
  // Russian is typed one character per step.
  if (!russian()) {
    testText_cut = talkline::split(line, '/');
    if (canAsk && talkline::isEnglishQuestion(testText_cut)) {
      question_ = talkline::decodeEnglish(testText_cut);
      type(typeQuestion(question_.questionPieces, question_.label1, question_.label2));
      return;
    }
    beginTyping();
    type(typePieces(testText_cut));
  } else {
    if (canAsk && talkline::isRussianQuestion(line, russianMarker)) {
      questionRu_ = talkline::decodeRussian(line, russianMarker);
      type(typeQuestion(talkline::characters(questionRu_.question), questionRu_.label1, questionRu_.label2));
      return;
    }
    beginTyping();
    type(typePieces(talkline::characters(line)));
  }
}

void TalkDisplay::type(Task typing) {
  typing_.stop();  // one line at a time
  typing_ = startSequence(std::move(typing));
}

void TalkDisplay::beginTyping() {
  talkButton_->setActive(false);
  answerArea_->setActive(false);
  questionBack_->setActive(false);
  balloon_->setActive(true);
  balloonClose_->setActive(true);
  // The close button shows but takes no press until endTyping.
  if (balloonClose_->button()) balloonClose_->button()->interactable = false;
  balloonText_->text()->setText("");
  pose(true);
}

void TalkDisplay::endTyping() {
  if (balloonClose_->button()) balloonClose_->button()->interactable = true;
  balloonClose_->setActive(true);
  talkButton_->setActive(true);
  pose(false);
}

// The pieces are taken by value because the coroutine outlives show's locals; a reference would
// dangle after the first wait.
Task TalkDisplay::typePieces(std::vector<std::string> pieces) {
  Text& t = *balloonText_->text();
  for (const auto& p : pieces) {
    t.append(p);
    co_await wait(speedF);
  }
  endTyping();
}

Task TalkDisplay::typeQuestion(std::vector<std::string> pieces, std::string label1, std::string label2) {
  beginTyping();
  // beginTyping has just turned this on, as a plain line wants it. This coroutine does not reach
  // endTyping, so the close and talk buttons stay hidden until an answer has been typed or the
  // balloon is closed.
  balloonClose_->setActive(false);
  questionBack_->setActive(true);
  Text& t = *balloonText_->text();
  for (const auto& p : pieces) {
    t.append(p);
    co_await wait(speedF);
  }
  answer1Text_->text()->setText(std::move(label1));
  answer2Text_->text()->setText(std::move(label2));
  answerArea_->setActive(true);
  pose(false);
}

void TalkDisplay::choiceBtn(int n) {
  choiceNum = n;
  type(choiceTextRun(n));
}

Task TalkDisplay::choiceTextRun(int n) {
  answerArea_->setActive(false);
  questionBack_->setActive(false);
  Text& t = *balloonText_->text();
  t.setText("");
  pose(true);
  if (!russian()) {
    const size_t first = n == 1 ? question_.answer1First : question_.answer2First;
    const size_t last = n == 1 ? question_.answer1Last : question_.answer2Last;
    // An answer is a half-open range of the question's own pieces: first 4 and last 6 type pieces
    // 4 and 5. The size test ends the loop at the last piece if the range runs past it.
    for (size_t i = first; i < last && i < question_.pieces.size(); ++i) {
      t.append(question_.pieces[i]);
      co_await wait(speedF);
    }
  } else {
    for (const auto& c : talkline::characters(n == 1 ? questionRu_.answer1 : questionRu_.answer2)) {
      t.append(c);
      co_await wait(speedF);
    }
  }
  endTyping();
}

void TalkDisplay::closeTalkBoon() {
  // A stopped sequence never gets to endTyping, so what that would have restored is done here: the
  // close button's press, the talk button and the idle pose.
  typing_.stop();
  answerArea_->setActive(false);
  questionBack_->setActive(false);
  if (balloonClose_->button()) balloonClose_->button()->interactable = true;
  talkButton_->setActive(true);
  pose(false);
  balloon_->setActive(false);
  balloonClose_->setActive(false);
}

LL_CONTROLLER(TalkDisplay,
              LL_OP_CHECKED(TalkDisplay, choiceBtn,
                            [](const std::vector<OpArg>& a) {
                              const int n = std::get<std::int32_t>(a[0]);
                              return n == 1 || n == 2 ? std::string() : "there are answers 1 and 2";
                            }),
              LL_OP(TalkDisplay, closeTalkBoon))

}  // namespace ll
