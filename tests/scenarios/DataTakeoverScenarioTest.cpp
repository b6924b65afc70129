// Two installations, each with its own data folder, share one embedded store file: the takeover
// moves the game to the new device. Wrong passwords in a row hold the id.
#include <string>

#include "tests/scenarios/DataTakeoverScenario.h"

namespace tarn {
namespace {

using test::DataTakeoverScenario;

TEST_F(DataTakeoverScenario, TheGameMovesToTheNewDeviceAndTheOldOneStartsOver) {
    MoveToTheNewDevice();
}

TEST_F(DataTakeoverScenario, FiveWrongPasswordsHoldTheId) {
    ASSERT_NO_FATAL_FAILURE(Launch(0));
    ASSERT_NO_FATAL_FAILURE(OpenTakeover());
    std::string id, password;
    ASSERT_NO_FATAL_FAILURE(Issue(id, password));
    ASSERT_NO_FATAL_FAILURE(Launch(1));
    gm()->PlayerData().money = 77;
    ASSERT_NO_FATAL_FAILURE(OpenTakeover());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(gui()->m_DataTakeoverBase.Get(), "ReceiveButton")));
    const std::string wrong = password == "0000" ? "1111" : "0000";
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_FALSE(Receive(id, wrong));
        EXPECT_EQ(gm()->ReceiveDataTakeoverSendState, NCMBEventManager::PASSWORD_ERROR) << attempt;
        ASSERT_NO_FATAL_FAILURE(Tap(Under(gui()->m_DataTakeoverError.Get(), "OKButton")));
    }
    // The right password is refused while the id is held: nothing is restored.
    EXPECT_FALSE(Receive(id, password));
    EXPECT_EQ(gm()->ReceiveDataTakeoverSendState, NCMBEventManager::CONNECT_ERROR);
    EXPECT_EQ(gm()->PlayerData().money, 77);
}

}  // namespace
}  // namespace tarn
