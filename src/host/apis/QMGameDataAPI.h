#pragma once

#include "host/apis/APIClient.h"

#include <optional>

namespace host {

/// Sends statistics and e-mail subscriptions to the game-data server. Under a combo picker it also keeps
/// track of the game that is running, whose id the statistics then carry.
class QMGameDataAPI {
public:
    using Callback = APICall::Callback;

    static constexpr int STAT_APP_STARTED = 1;
    static constexpr int STAT_APP_ERROR = 2;
    static constexpr int STAT_MOREGAMES_OPEN = 3;
    static constexpr int STAT_MOREGAMES_FOLLOW_LINK = 4;
    static constexpr int STAT_ADVERT_FOLLOW = 5;
    static constexpr int STAT_HANDLE_URL = 6;
    static constexpr int STAT_OPEN_APP_PURCHASE_PAGE = 7;
    static constexpr int STAT_GAME_PLAY = 8;
    static constexpr int STAT_ADVERT_VIEW = 9;
    static constexpr int STAT_COMBOGAME_LOAD = 31;
    static constexpr int STAT_COMBOGAME_UNLOAD = 32;
    static constexpr int STAT_DEVICE_IDENTIFIER = 36;

    enum class Mode { SingleGame, ComboGame };

    explicit QMGameDataAPI(platform::Runtime& runtime);

    void init(std::string gameId, std::string deviceId, std::string context, Mode mode = Mode::SingleGame);

    // These throw a `common::Error` before `init`. An empty name, or empty data, is not sent.
    void subscribe(const std::string& email, const std::string& name = "", Callback onSuccess = {},
                   Callback onError = {});
    void logStat(int stat, const std::string& data = "", Callback onSuccess = {}, Callback onError = {});

    // These do nothing for a single game.
    void comboGameLoaded(const std::string& childGameId);
    /// Reports how long the game ran, if one does.
    void unloadComboGame();

    const std::string& gameId() const { return gameId_; }
    const std::string& deviceId() const { return deviceId_; }
    const std::string& context() const { return context_; }
    bool comboGame() const { return mode_ == Mode::ComboGame; }

private:
    /// The keys that every call carries.
    common::UrlFields identity() const;

    platform::Runtime& runtime_;
    APIClient server_;
    std::string gameId_;
    std::string deviceId_;
    std::string context_;
    Mode mode_ = Mode::SingleGame;
    bool initialized_ = false;
    std::string mainGameId_;
    std::optional<double> childStartTime_;
};

} // namespace host
