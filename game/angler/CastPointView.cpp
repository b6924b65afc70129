/*
 * Hands out the link by reference, so registering a view and reading Scene() use one object.
 */
#include "game/angler/CastPointView.h"

#include "engine/core/Engine.h"

namespace tarn {

namespace {
struct CastPointViewRunState {
    RecordLink<CastPointView> link;
};
}  // namespace

RecordLink<CastPointView>& CastPointView::Link() {
    return eng::Engine::CurrentRunState<CastPointViewRunState>().link;
}

}  // namespace tarn
