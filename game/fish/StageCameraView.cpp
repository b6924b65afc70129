/*
 * Keeps one shared link to the registered view in the engine's current run state.
 */
#include "game/fish/StageCameraView.h"

#include "engine/core/Engine.h"

namespace tarn {

namespace {
struct StageCameraViewRunState {
    RecordLink<StageCameraView> link;
};
}  // namespace

RecordLink<StageCameraView>& StageCameraView::Link() {
    return eng::Engine::CurrentRunState<StageCameraViewRunState>().link;
}

}  // namespace tarn
