/*
 * Builds the one schema that every store under the contract suite is opened with, so all stores
 * face the same access and takeover rules.
 */
#include "tests/support/BackendContract.h"

namespace tarn::test {

eng::net::Schema ContractSchema() {
    using eng::net::ClassAccess;
    eng::net::Schema s;
    // Board is the prefixed family: the query cases save to Board1 and Board2.
    s.classes = {{"Profile", false, ClassAccess::Owned},
                 {"Board", true, ClassAccess::Owned},
                 {"Settings", false, ClassAccess::Settings},
                 {"Takeover", false, ClassAccess::Takeover}};
    s.operatorKeys = {{"Profile", "gift"}};
    s.settingsWritableKey = "checkName";
    s.takeoverIdKey = "TakeoverID";
    s.takeoverPasswordKey = "Password";
    s.takeoverAnswerKey = "Answer";
    s.takeoverMaxFailures = 3;
    s.takeoverHoldMs = 60000;
    return s;
}

}  // namespace tarn::test
