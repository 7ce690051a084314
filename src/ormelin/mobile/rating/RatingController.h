#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Asks whether the player likes the game: once a run, until the store's page has been opened.
class RatingController : public Singleton<RatingController> {
public:
    using Singleton::Singleton;

    void showRating();
    void openRatePage();

    bool canSendEmail() const;
    void sendEmail(std::string_view message, const Callback<>& callback) const;
    void saveRating(std::string_view description, std::string_view email, Callback<const Value&> callback) const;

private:
    bool wasShown_ = false;
};

} // namespace ormelin
