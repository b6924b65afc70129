// The data takeover: the issuing device's record of its whole save, the password-checked read of its
// answer, the receiving device's restore and answer, and the delete. The id and password the player
// types or is shown are never written to the log, nor into the list of requests.
#include <string>

#include "engine/core/Log.h"
#include "engine/net/Backend.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/online/BackendAnswer.h"
#include "game/online/DataMigrationRecord.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

namespace {

// The step takes the manager and the answer, and Live wraps it before it goes to the backend. Both
// takeover reads in this code go through here, so the record class is named in one place and the
// callers differ only in what they do with the answer.
template <class Step>
void TakeoverFor(NCMBEventManager* manager, const std::string& id, const std::string& password, Step step) {
    eng::net::Net::Current().Takeover(DataMigrationRecord::ClassName, id, password,
                                      backend_answer::Live(manager, std::move(step)));
}

template <class Step>
void DeleteFor(NCMBEventManager* manager, const std::string& objectId, Step step) {
    eng::net::Net::Current().Delete(DataMigrationRecord::ClassName, objectId,
                                    backend_answer::Live(manager, std::move(step)));
}

// The answer a record carries, or FAST when it holds none the game writes.
int TakeoverAnswerOf(const eng::net::Record& r) {
    // The range test runs on the 64-bit value, before the cast to int, so a huge number cannot
    // wrap round into a valid answer. A missing value and one outside FAST to CONNECT_ERROR end
    // the same way.
    const std::optional<int64_t> v = r.GetInteger("ReceiveParameter");
    if (!v || *v < NCMBEventManager::FAST || *v > NCMBEventManager::CONNECT_ERROR) {
        eng::Log::Warning("DataMigrationData_Google: \"ReceiveParameter\" holds no answer; none is taken");
        return NCMBEventManager::FAST;
    }
    return int(*v);
}

}  // namespace

void NCMBEventManager::SetDataMigrationData(const std::string& id, const std::string& password) {
    mRequests.push_back("SetDataMigrationData");
    // Cleared before the early returns, so an issue that never leaves the device cannot show the
    // success of an earlier one. Only the save callback in WriteDataMigrationData sets it again.
    mDataMigrationSent = false;
    if (!Reachable()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // The kept record id alone decides: a player whose profile never reached the store would
    // otherwise leave a second record under the same id at each issue, and a receive could find
    // the older one.
    WriteDataMigrationData(id, password, IsMissingId(gm->NiftyCloudData().DataTakeoverObjectId()));
}

// Writes the whole save as a takeover record: over the kept record when asNew is false, as a fresh
// one without an object id when it is true. It calls itself once at most, because the retry passes
// asNew as true and the retry branch needs it false.
void NCMBEventManager::WriteDataMigrationData(const std::string& id, const std::string& password,
                                              bool asNew) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const std::optional<std::string> objectId =
        asNew ? std::nullopt : gm->NiftyCloudData().DataTakeoverObjectId();
    // While isGetTime is false there is no day to rely on, so -1 is handed over in place of
    // EventCourseDay.
    const eng::net::Record record =
        DataMigrationRecord::Build(*gm, id, password, objectId, isGetTime ? EventCourseDay() : -1);
    AddSyncConnectingCount(1);
    backend_answer::SaveFor(this, record,
                            [id, password, asNew](NCMBEventManager* m, const eng::net::Answer& a) {
                                GameManager* g = GameManager::Instance();
                                if (!asNew && !a.ok() && a.error->code == eng::net::Error::Code::NotFound) {
                                    // The kept record is gone from the store: the issue makes a new one.
                                    m->WriteDataMigrationData(id, password, true);
                                    // The retry has already added its own count, so lowering this
                                    // one does not bring the total to zero while the second save
                                    // is still on its way.
                                    m->AddSyncConnectingCount(-1);
                                    return;
                                }
                                // An answer without a record counts as a failure too, since the
                                // branch for a new record reads the object id from records[0]. The
                                // error text is read only when the answer is not ok.
                                if (!a.ok() || a.records.empty()) {
                                    eng::Log::Warning("NCMBEventManager: the takeover record was not saved" +
                                                      (a.ok() ? std::string() : ": " + a.error->message));
                                    m->isConnectError = true;
                                    if (g) g->NiftyCloudData().DataTakeoverFlag(false);
                                } else {
                                    m->isConnectError = false;
                                    m->mDataMigrationSent = true;
                                    if (g) {
                                        // Only a new record brings an object id the device does
                                        // not know yet. Keeping it lets the next issue write over
                                        // this record instead of adding another.
                                        if (asNew) {
                                            g->NiftyCloudData().DataTakeoverObjectId(a.records[0].ObjectId());
                                            g->SaveNifty();
                                        }
                                        g->NiftyCloudData().DataTakeoverFlag(true);
                                    }
                                }
                                m->AddSyncConnectingCount(-1);
                            });
}

// Asks whether another device has answered the issued record. Despite its name, profileId is
// compared with the record's object id. The send state goes to FAST first and stays there on each
// failure, so a caller tells a failed read from a missing answer by isConnectError.
void NCMBEventManager::GetMYDataMigrationData(const std::string& profileId, const std::string& password) {
    mRequests.push_back("GetMYDataMigrationData");
    GameManager* gm = GameManager::Instance();
    if (!gm || profileId.empty()) return;
    gm->ReceiveDataTakeoverSendState = FAST;
    if (!Reachable()) return;
    // The class is read only through the password-checked fetch, which looks up the id key; the
    // device's own id names its own record.
    const std::string id = gm->NiftyCloudData().DataMigrationId().value_or("");
    if (id.empty()) return;
    AddSyncConnectingCount(1);
    TakeoverFor(this, id, password, [profileId](NCMBEventManager* m, const eng::net::Answer& a) {
        GameManager* g = GameManager::Instance();
        if (!a.ok()) {
            eng::Log::Warning("NCMBEventManager: the takeover answer could not be read: " + a.error->message);
            m->isConnectError = true;
        } else if (a.takeover != eng::net::TakeoverResult::Found || a.records.empty() ||
                   a.records[0].ObjectId() != profileId) {
            // A wrong password, an unknown id and a record with another object id all end here.
            // None of them may pass on an answer, as it could belong to a different takeover.
            eng::Log::Warning("NCMBEventManager: the own takeover record was not confirmed");
            m->isConnectError = true;
        } else {
            m->isConnectError = false;
            if (g) g->ReceiveDataTakeoverSendState = TakeoverAnswerOf(a.records[0]);
        }
        m->AddSyncConnectingCount(-1);
    });
}

// The receiving side. The result is left in ReceiveDataTakeoverSendState: the form of the input is
// checked first, then the network, then the store's answer. Input of the wrong form therefore
// gives ID_ERROR even when the device is offline.
void NCMBEventManager::GetDataMigrationData(const std::string& id, const std::string& password) {
    mRequests.push_back("GetDataMigrationData");
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Only this request's answer may end as a success.
    gm->ReceiveDataTakeoverSendState = FAST;
    const std::optional<std::string> typedId =
        DataMigrationRecord::CheckedTyped(id, DataMigrationRecord::IdLength);
    const std::optional<std::string> typedPassword =
        DataMigrationRecord::CheckedTyped(password, DataMigrationRecord::PasswordLength);
    if (!typedId || !typedPassword) {
        eng::Log::Info("NCMBEventManager: the typed takeover id or password is not of the game's form");
        gm->ReceiveDataTakeoverSendState = ID_ERROR;
        return;
    }
    if (!Reachable()) {
        gm->ReceiveDataTakeoverSendState = CONNECT_ERROR;
        return;
    }
    AddSyncConnectingCount(1);
    // What CheckedTyped returned is sent, not the raw input.
    TakeoverFor(this, *typedId, *typedPassword, [](NCMBEventManager* m, const eng::net::Answer& a) {
        GameManager* g = GameManager::Instance();
        if (!g) {
            m->AddSyncConnectingCount(-1);
            return;
        }
        // A failed request and an unknown id are answered locally: no write is addressed by what
        // the player typed.
        if (!a.ok()) {
            eng::Log::Warning("NCMBEventManager: the takeover record could not be fetched: " +
                              a.error->message);
            g->ReceiveDataTakeoverSendState = CONNECT_ERROR;
            m->isConnectError = true;
        } else if (a.takeover == eng::net::TakeoverResult::NotFound || a.records.empty()) {
            // Taking the empty list here as well is what lets the two branches below read
            // records[0] without a check.
            m->isConnectError = false;
            g->ReceiveDataTakeoverSendState = ID_ERROR;
        } else if (a.takeover == eng::net::TakeoverResult::WrongPassword) {
            m->isConnectError = false;
            // The id was right, so the store's record is known and the issuing device can be told
            // of the wrong password through it.
            m->SetDataMigrationParameter(a.records[0].ObjectId(), PASSWORD_ERROR);
        } else {
            m->isConnectError = false;
            DataMigrationRecord::Restore(*g, a.records[0], m->isGetTime ? EventCourseDay() : -1,
                                         g->CurrentEvent());
            // The order matters: restore, save, then report SUCCESS. If the game is killed before
            // the report, the issuing device sees no success, whereas reporting first could
            // announce a takeover that this device had not yet saved.
            g->Save();
            m->SetDataMigrationParameter(a.records[0].ObjectId(), SUCCESS);
        }
        m->AddSyncConnectingCount(-1);
    });
}

// Sets the result on this device and writes it to the record for the issuing device, which reads
// it back through TakeoverAnswerOf. The id is the record's object id, not the one the player
// typed.
void NCMBEventManager::SetDataMigrationParameter(const std::string& id, DATAMIGRATION_TYPE type) {
    mRequests.push_back("SetDataMigrationParameter " + std::to_string(int(type)));
    GameManager* gm = GameManager::Instance();
    // Set before the checks below, so the player gets the result even when it cannot be sent. A
    // failed write later raises isConnectError but leaves this state alone.
    if (gm) gm->ReceiveDataTakeoverSendState = type;
    if (id.empty() || !Reachable()) return;
    eng::net::Record answer(DataMigrationRecord::ClassName);
    answer.SetObjectId(id);
    answer.Set("ReceiveParameter", int32_t(type));
    AddSyncConnectingCount(1);
    backend_answer::SaveFor(this, answer, [](NCMBEventManager* m, const eng::net::Answer& a) {
        if (!a.ok())
            eng::Log::Warning("NCMBEventManager: the takeover answer was not written: " + a.error->message);
        m->isConnectError = !a.ok();
        m->AddSyncConnectingCount(-1);
    });
}

// Here too profileId is the object id of the takeover record.
void NCMBEventManager::DeleteDataMigrationData(const std::string& profileId) {
    mRequests.push_back("DeleteDataMigrationData");
    if (profileId.empty() || !Reachable()) return;
    AddSyncConnectingCount(1);
    DeleteFor(this, profileId, [](NCMBEventManager* m, const eng::net::Answer& a) {
        if (!a.ok()) {
            eng::Log::Warning("NCMBEventManager: the takeover record was not deleted: " + a.error->message);
            m->isConnectError = true;
        } else {
            m->isConnectError = false;
            if (GameManager* g = GameManager::Instance()) {
                // The local id, password and object id go only once the store has confirmed the
                // delete. After a failure they stay, so the device can still name its record.
                g->NiftyCloudData().DataMigrationId(std::string());
                g->NiftyCloudData().DataMigrationPassword(std::string());
                g->NiftyCloudData().DataTakeoverObjectId(std::string());
                g->Save();
            }
        }
        m->AddSyncConnectingCount(-1);
    });
}

}  // namespace tarn
