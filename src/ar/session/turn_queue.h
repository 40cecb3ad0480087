#pragma once

#include <deque>
#include <memory>

#include "platform/scene/task.h"

namespace quorva::ar {

/// Lets tasks through one at a time, in the order of their asking.
class TurnQueue final {
 public:
  /// The next task's turn comes when this is dropped, so one that fails or is stopped holds nobody up.
  using Turn = std::shared_ptr<const void>;

  /// Does not wait if nobody is ahead.
  TaskOf<Turn> Take() {
    const Turn turn = std::make_shared<bool>();
    waiting_.push_back(turn);
    co_await Until([&] { return Head() == turn; });
    co_return turn;
  }

 private:
  Turn Head() {
    while (waiting_.front().expired()) waiting_.pop_front();
    return waiting_.front().lock();
  }

  std::deque<std::weak_ptr<const void>> waiting_;
};

}  // namespace quorva::ar
