/*
 * Plays a store on saved state: `owned` maps a product id to its order id and token, and `sold`
 * counts the sales. buy() chooses an outcome, from a command or a dialog, and answer() turns it
 * into a signal, booking a sale through sell() first. A product stays owned until consume()
 * removes it.
 */
#include "platform/services/sandbox/BillingSandbox.h"

#include "platform/core/Frames.h"
#include "platform/core/Text.h"
#include "platform/services/sandbox/SandboxDialog.h"
#include "platform/storage/Store.h"

#include <fmt/core.h>

namespace platform {

namespace {

// "approve", "no-order-id" and "silent" book a sale in answer(); "cancel", "fail" and "empty" book
// none.
constexpr std::string_view OUTCOMES[] = {"approve", "cancel", "fail", "no-order-id", "empty", "silent"};

// The last field is computed from the token at each read, so the saved state holds only the order
// id and the token.
Billing::Purchase readPurchase(const std::string& productId, const Value& owned)
{
    const std::string token = owned["token"].toText();
    return {productId, owned["orderId"].toText(), token, text::md5(token)};
}

} // namespace

BillingSandbox::BillingSandbox() : Sandbox("billing")
{
    addCommand("next", [this](const Words& words) {
        if (words.size() != 1 || !std::ranges::count(OUTCOMES, words[0])) {
            throw std::invalid_argument("next approve|cancel|fail|no-order-id|empty|silent");
        }
        // Held in memory only: a restart forgets it, and a second "next" replaces one that is
        // still unused.
        nextOutcome_ = words[0];
        return Value();
    });
    addCommand("consume", [this](const Words& words) {
        if (words != Words{"fail"}) {
            throw std::invalid_argument("consume fail");
        }
        failsNextConsumption_ = true;
        return Value();
    });
    addCommand("supported", [this](const Words& words) {
        keep("isUnsupported", !readSwitch(words));
        return Value();
    });
    addCommand("owned", [this](const Words&) {
        List owned;
        for (const auto& [productId, purchase] : state("owned").record()) {
            owned.emplace_back(productId);
        }
        return Record{{"owned", owned}, {"sold", state("sold").toInt()}};
    });
}

void BillingSandbox::start()
{
    record("start");
    // Support and failure are looked up when the callback runs, so a command given after start()
    // can still change the answer.
    post({this, [this] { (isFailing() || !isSupported() ? serviceNotSupported : serviceReady).emitGuarded(); }});
}

void BillingSandbox::loadInventory()
{
    post({this, [this] {
              std::vector<Purchase> owned;
              for (const auto& [productId, purchase] : state("owned").record()) {
                  owned.push_back(readPurchase(productId, purchase));
              }
              inventoryLoaded.emitGuarded(owned);
          }});
}

void BillingSandbox::buy(const std::string& productId)
{
    record("buy", {{"productId", productId}});
    const auto answering = [&](std::string outcome) {
        return Callback<>{this, [this, productId, outcome = std::move(outcome)] { answer(productId, outcome); }};
    };
    // This comes before the prepared outcome is looked at, so a purchase refused here leaves
    // "next" in place for a later one.
    if (isFailing() || state("owned").has(productId)) {
        post(answering("fail"));
    } else if (!nextOutcome_.empty()) {
        // The exchange empties the outcome, so it serves one purchase and the next one asks in the
        // dialog again.
        post(answering(std::exchange(nextOutcome_, "")));
    } else {
        SandboxDialog::show("App store", fmt::format("Buy the product \"{}\"?\nNo money moves.", productId),
                            {{"buy", "Buy", answering("approve"), true}, {"cancel", "Cancel", answering("cancel")}});
    }
}

void BillingSandbox::answer(const std::string& productId, const std::string& outcome)
{
    if (outcome == "cancel" || outcome == "fail") {
        purchaseFailed.emitGuarded(productId, outcome == "cancel" ? "cancelled" : "failed");
    } else if (outcome == "empty") {
        purchaseSucceeded.emitGuarded({});
    } else if (const Purchase purchase = sell(productId, outcome != "no-order-id"); outcome != "silent") {
        purchaseSucceeded.emitGuarded({purchase});
    }
}

Billing::Purchase BillingSandbox::sell(const std::string& productId, bool hasOrderId)
{
    // With `sold` at 4 this sale is number 5, with the order id "sandbox.5". consume() leaves the
    // count alone, so a product bought again gets a new number.
    const int number = state("sold").toInt() + 1;
    Value owned = state("owned");
    owned.set(productId, Record{{"orderId", hasOrderId ? fmt::format("sandbox.{}", number) : ""},
                                {"token", fmt::format("{}.{}.{}", productId, number, Date::now().millis())}});
    keep("sold", number);
    keep("owned", owned);

    // A real store has booked the sale before it tells anybody.
    Store::syncAll();
    return readPurchase(productId, owned[productId]);
}

void BillingSandbox::consume(const std::string& productId)
{
    record("consume", {{"productId", productId}});
    post({this, [this, productId] {
              // The exchange stands first so that the next consumption uses up the flag, even one
              // that would fail anyway.
              if (std::exchange(failsNextConsumption_, false) || isFailing() || !state("owned").has(productId)) {
                  consumeFailed.emitGuarded(productId, "failed");
                  return;
              }
              Value owned = state("owned");
              owned.remove(productId);
              keep("owned", std::move(owned));
              consumeSucceeded.emitGuarded(productId);
          }});
}

} // namespace platform
