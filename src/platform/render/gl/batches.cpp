#include "platform/render/gl/batches.h"

#include <GLES3/gl3.h>

#include <deque>
#include <utility>

#include "platform/render/gl/context.h"

namespace quorva::gl {
namespace {

struct Batch {
  GLsync held = nullptr;    ///< Never waited on nor asked about: it holds the renderer's fence.
  GLsync probed = nullptr;  ///< Asked about: it lets go of the fence once it is signalled.
};

struct Batches {
  std::deque<Batch> kept;   ///< Oldest first.
  uint32_t generation = 0;  ///< Of the context that the fences belong to.
  unsigned target = 0;      ///< Of the batch being drawn.
  bool drawn = false;       ///< Something was drawn since the last batch was handed over.
};

Batches batches;

bool IsSignalled(GLsync fence) {
  GLint status = GL_UNSIGNALED;
  glGetSynciv(fence, GL_SYNC_STATUS, 1, nullptr, &status);
  return status == GL_SIGNALED;
}

/// The fences of an ended context went with it.
void Adopt() {
  if (batches.generation != Generation()) batches = {.generation = Generation()};
}

void Keep() {
  // The flush hands over the batch; a second fence, made with nothing drawn since, stands behind the same one.
  const GLsync held = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  batches.kept.push_back({held, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)});
  while (batches.kept.size() >= 2 && IsSignalled(batches.kept[1].probed)) {
    glDeleteSync(batches.kept.front().held);
    glDeleteSync(batches.kept.front().probed);
    batches.kept.pop_front();
  }
}

}  // namespace

void BeforeDrawingOn(unsigned framebuffer) {
  Adopt();
  if (batches.drawn && batches.target != framebuffer) HandOver();
  batches.target = framebuffer;
  batches.drawn = true;
}

void TargetChanged(unsigned framebuffer) {
  Adopt();
  if (batches.target == framebuffer && batches.drawn) HandOver();
}

void HandOver() {
  Adopt();
  if (std::exchange(batches.drawn, false) && Generation() != 0) Keep();
}

void HandOverOwnBatch() {
  batches.drawn = true;
  HandOver();
}

void* Fence() {
  Adopt();
  // Kept even when nothing was drawn: the renderer may have handed over a batch of its own since the last one.
  batches.drawn = false;
  Keep();
  return glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

int KeptBatchCount() { return batches.generation == Generation() ? static_cast<int>(batches.kept.size()) : 0; }

}  // namespace quorva::gl
