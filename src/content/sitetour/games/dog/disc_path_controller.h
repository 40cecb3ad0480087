#pragma once

#include "content/sitetour/games/dog/disc_move_controller.h"
#include "platform/render/line_renderer.h"

namespace quorva::games {

/// Draws where its disc would fly, redrawn every `renderingTerm` seconds while the game runs.
/// It only refers to its line, authored beside it, and to the disc, which the practice's scenario makes and owns.
class DiscPathController final : public Behaviour {
 public:
  void StartRender();
  /// Stops the drawing and empties the line.
  void StopRender();

  bool IsRendering() const { return isRendering; }

  Ref<LineRenderer> lineRenderer;
  float renderingTerm = 0.1f;  ///< Seconds.
  int pointCnt = 20;           ///< Segments of the line.
  Ref<DiscMoveController> discController;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Task Render();
  void ClearLine();

  bool isRendering = false;
  TaskHandle renderingCoroutine;
  bool routineRecorded = false;  ///< Kept while disabled, so that enabling draws again.

  QUORVA_DESCRIBE(DiscPathController, Behaviour, Fields(lineRenderer, renderingTerm, pointCnt),
                  Methods(StartRender, StopRender));
};

}  // namespace quorva::games
