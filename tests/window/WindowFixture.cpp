#include "tests/window/WindowFixture.h"

#include <cstdlib>

namespace tarn::test {

::testing::AssertionResult Near(eng::Color32 got, int r, int g, int b, int tol) {
    if (std::abs(got.r - r) <= tol && std::abs(got.g - g) <= tol && std::abs(got.b - b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), expected (" << r
           << ", " << g << ", " << b << ") within " << tol;
}

}  // namespace tarn::test
