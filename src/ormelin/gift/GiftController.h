#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

struct GiftEvent;

// Turns the gift events into request dialogs, lives and word to the server.
class GiftController : public Singleton<GiftController> {
public:
    using Singleton::Singleton;

    void init();

    void requestHeartGift();
    void sendHeartGift(const std::string& facebookId, std::string_view name, std::string_view giftId);

    // The same, but GiftEvent::NO_GIFT opens no dialog.
    void sendHeartNoReturnGift(const std::string& facebookId, std::string_view name, std::string_view giftId);
    void sendHeartGiftToList(const std::vector<std::string>& facebookIds, std::string_view giftId);

    // Reads the received gifts into the profile again. The inbox stays as it is.
    void getReceivedList();

private:
    void onRequest(const GiftEvent& event);
    void onReturnRequest(const GiftEvent& event);
    void onAcceptLife(const GiftEvent& event);
    void onSendToList(const GiftEvent& event);
    void onRemoveEntry(const GiftEvent& event);
};

} // namespace ormelin
