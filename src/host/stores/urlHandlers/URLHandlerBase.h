#pragma once

#include "host/stores/IURLHandler.h"

namespace host {

class QMGameDataAPI;
struct Environment;

/// What the link handlers share: every link goes to the system, except those of a store's own protocol.
class URLHandlerBase : public IURLHandler {
public:
    void handleURL(const SimpleURL& link) final;
    bool isStoreLink(const SimpleURL& link) const final;

protected:
    /// Whether each link is reported as a statistic.
    enum class Counting { On, Off };

    URLHandlerBase(Environment& environment, QMGameDataAPI& gameData, Counting counting,
                   std::optional<std::string> storeProtocol = std::nullopt);

    /// Takes the place of the system for a link of the store's protocol.
    virtual void openInStore(const SimpleURL& /*link*/) {}

    void textDebug(const std::string& text) const;

private:
    Environment& environment_;
    QMGameDataAPI& gameData_;
    Counting counting_;
    std::optional<std::string> storeProtocol_;
};

} // namespace host
